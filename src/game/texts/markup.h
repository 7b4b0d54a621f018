#pragma once

#include "clip/text.h"

namespace tessaloom::game {

/// The colour of what the player is to notice.
inline constexpr clip::Color textHighlight = clip::rgb(0xffffcc);

/// Turns a catalogue text into lines of runs.
///
///     \n                a line break
///     [[words]]         words in the highlight colour; they may span lines
///     {icons/gem:   }   a picture over the given blanks, which stay part of the text
std::vector<clip::TextLine> parseMarkup(std::string_view text, clip::Color highlightColor = textHighlight);

} // namespace tessaloom::game
