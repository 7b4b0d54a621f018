#pragma once

#include "clip/symbol.h"
#include "game/data/currency.h"
#include "game/data/language.h"
#include "game/ui/palette.h"

#include <string>
#include <string_view>
#include <vector>

// The pieces that every screen is made of. Each is centred on its own origin.

namespace tessaloom::game {

using clip::Align;
using clip::Ease;
using clip::Placement;
using clip::Point;
using clip::Size;
using clip::Symbol;
using clip::TextStyle;

inline constexpr Size stageSize = clip::stageRect.size();
inline constexpr Point stageCentre = clip::stageRect.centre();

/// A member of a numbered family of names: "mc_area7", "items/item3".
std::string numbered(std::string_view family, int number);

clip::Picture picture(std::string name, Size size);
clip::Picture picture(std::string name, float side);
/// A piece of the widget kit ("panel", "well", "card", "button_gold"...), stretched to a size.
clip::Picture kit(std::string_view piece, Size size);
clip::Picture currencyIcon(Currency currency, float side);

/// Letters for a panel, where the ground is dark and calm.
TextStyle plain(float size, clip::Color color = palette::white, Align align = Align::Centre);
/// Letters with an ink rim, which read on any picture or button.
TextStyle outlined(float size, clip::Color color = palette::white, Align align = Align::Centre);
TextStyle wrapping(TextStyle style);

/// A text field, or a fixed text that reads the same in every language.
clip::TextBlock text(Size box, const TextStyle& style, std::string_view content = {});
/// Sets a stored text's lines apart from its style, in size or alignment.
using LineStyler = void (*)(std::vector<clip::TextLine>& lines);
/// A clip that shows a marked-up text in the display language.
Symbol textClip(const Localized& markup, Size box, const TextStyle& style, LineStyler styler = nullptr);
/// The same, taking a cursor on a touch and typing in any language. Nothing reads what is typed, and each time it is
/// made anew it shows its own text again.
Symbol editableTextClip(const Localized& markup, Size box, const TextStyle& style);
/// Adds the catalogue's text of a key under its instance name, `mc_languagetext` and the key.
Placement& addLanguageText(Symbol& owner, std::string_view key, Size box, const TextStyle& style,
                           LineStyler styler = nullptr);

/// A clip that shows picture n of the list on its frame n.
Symbol pictureFrames(const std::vector<std::string>& names, float side);
/// A clip that is blank on frame 1 and shows each skill on the frame labelled with its code.
Symbol skillFrames(float side, int frameCount = 0);

/// Darkens the whole stage and swallows the touches that nothing above it takes.
Placement& addScrim(Symbol& owner, float opacity = 0.62F);
/// A turning spinner over "LOADING...". It fades in late, so that a quick reply never makes it flicker.
Symbol loadingSign();
/// Rays to stand behind a prize. They turn slowly and come to rest.
Symbol prizeRays(float side, clip::Color color = palette::gold);

} // namespace tessaloom::game
