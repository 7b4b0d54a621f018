#pragma once

#include "game/ui/widgets.h"

// Clips that show nothing while they rest on frame 1, and something once when they are played from frame 2.
// Those drawn in white take the tint of their pose.

namespace tessaloom::game {

/// An empty effect that lasts this many frames.
Symbol oneShot(int frames);
/// Adds a part to an effect, with keys that count from the effect's start. It is gone after its last key.
Placement& addPart(Symbol& effect, clip::Content content, std::vector<clip::Key> keys, int start = 2);
/// Adds copies of a picture that fly apart and fade.
void addSpray(Symbol& effect, const clip::Content& bit, int count, float reach, int length, int start = 2,
              clip::Point from = {});

/// A cleared cell bursts, and its power flies this far, to the hero's staff.
Symbol cellBurstLook(Point toStaff);
/// The ring around a piece that lands, or a cell that is struck.
Symbol rippleLook();
/// The light that runs along a completed row; turn it for a column.
Symbol beamLook();
/// The cross over a piece that found no place.
Symbol missLook();
/// "COMBO" and its bonus `txt_bonus`, around a point. It goes to `park` when it is over.
Symbol comboLook(Point middle, Point park);

/// The frames for which a damage number stands over a figure.
inline constexpr int damageNumberLength = 13;

Symbol monsterDamageLook();
Symbol heroDamageLook();

Symbol projectileLook(std::string name);
/// Comes to frame 2 on every second tick while it plays.
Symbol projectileDriverLook();

/// The jolt of the scene when a blow lands.
clip::Motion jolt();

} // namespace tessaloom::game
