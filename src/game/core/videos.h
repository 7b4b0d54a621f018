#pragma once

// Video adverts: an interstitial after every fifth battle, and a rewarded one that the player starts in the lobby.

namespace tessaloom::game {

struct Game;

/// Sets the video service up. From then on it reports which zones have a video ready, and the rewards earned.
void videoAdInit(Game& game);
/// Shows the lobby's video button only while a reward can be earned; does nothing on any other step.
void VideoAdButtonSet(Game& game);
void playRewardVideo(Game& game);
/// Leaves a result page: for the lobby, or every fifth time for the advert step.
void playVideo(Game& game);

} // namespace tessaloom::game
