#include "game/battle/overlay/tile_wipe.h"

#include "clip/clip.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int tilesAcross = 10, tileCount = tilesAcross * tilesAcross, tilesPerWave = 10;
constexpr Size tileSize{stageSize.width / tilesAcross, stageSize.height / tilesAcross};
/// When each wave starts, counted from the first.
constexpr std::array waveDelays{0, 2, 5, 8, 11, 14, 17, 20, 23, 26};
/// The frames from the last wave's start to the wipe's end, which is all the time that a tile has to turn.
constexpr int turnLength = 3;

Symbol tile(clip::Color color, const clip::Pose& before, const clip::Pose& after)
{
    constexpr int last = 2 + turnLength;
    Symbol tile(last);
    tile.stopAt(1).stopAt(last);
    // A little too big, so that no seam opens at any window size.
    tile.add(picture("effects/tile", {tileSize.width + 1, tileSize.height + 1}))
        .posed({.tint = color})
        .timeline({{1, before}, {last, after}});
    return tile;
}

std::vector<Point> placesInOrderOfTurning()
{
    std::vector<Point> places;
    for (float y = tileSize.height / 2; y < stageSize.height; y += tileSize.height)
        for (float x = tileSize.width / 2; x < stageSize.width; x += tileSize.width) places.push_back({x, y});
    std::ranges::stable_sort(places, {}, [](Point place) { return place.x + place.y; });
    return places;
}

Symbol tileWipe(int frameCount, const clip::Content& tile)
{
    Symbol wipe(frameCount);
    wipe.stopAt(frameCount);
    for (int number = 1; const Point place : placesInOrderOfTurning())
        wipe.add(numbered("mc_", number++), tile).at(place);

    static_assert(waveDelays.size() * tilesPerWave == tileCount);
    const int firstWave = frameCount - turnLength - waveDelays.back();
    for (int first = 1; const int delay : waveDelays) {
        wipe.script(firstWave + delay, [first](clip::Clip& clip) {
            for (int number = first; number < first + tilesPerWave; ++number) clip.child("mc_", number).gotoAndPlay(2);
        });
        first += tilesPerWave;
    }
    return wipe;
}

constexpr clip::Pose edgeOn{.scaleX = 0.05F, .scaleY = 0.8F, .opacity = 0, .flash = 0.6F};

} // namespace

Symbol tileWipeLong(clip::Color color)
{
    return tileWipe(40, tile(color, {}, edgeOn));
}

Symbol tileWipeShort(clip::Color color)
{
    return tileWipe(36, tile(color, edgeOn, {}));
}

} // namespace tessaloom::game
