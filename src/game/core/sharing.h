#pragma once

namespace tessaloom::game {

struct Game;

/// The pages that have a share button.
enum class ShareKind { MyInfo = 1, Victory, Defeat };

/// Offers a line about the game and its store link to the share service: a boast after a win, else an invitation.
void sendGenericMessage(Game& game, ShareKind kind);

} // namespace tessaloom::game
