#pragma once

#include "game/ui/widgets.h"

namespace tessaloom::game {

enum class ButtonColor { Gold, Green, Red, Blue, Wood, Grey };

/// A button's face is a little above its middle, because of the lip along its bottom.
inline constexpr float captionLift = -2.5F;

/// A push button with nothing on it yet.
Symbol buttonFace(ButtonColor color, Size size);
/// A push button with one fixed word, the same in every language: "OK", "YES", "NO", "BUY" or "SHARE".
Symbol labelButton(std::string_view word, Size size = {150, 56});
/// A push button whose caption is the catalogue's text of a key.
Symbol captionButton(std::string_view key, ButtonColor color, Size size);
Symbol iconButton(std::string icon, ButtonColor color, Size size);

/// Adds the unseen press area `btn_blank`, on which the owner of a clip listens.
Placement& addBlankButton(Symbol& owner, Size size);

/// The frames of a tab or menu button.
inline constexpr int normalFrame = 1, selectedFrame = 2;
/// A two-state tab with a caption key for each state.
Symbol tabButton(std::string_view normalKey, std::string_view selectedKey, Size size);

} // namespace tessaloom::game
