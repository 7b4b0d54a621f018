/*
 * Works out from progress and level how much of an area the map page may show.
 */
#include "game/lobby/map/area_view.h"

#include "game/data/tables/levels.h"

namespace tessaloom::game {

AreaView viewOf(GameType map, int area, const Progress& progress, int level)
{
    const MapPosition reached = progress.position(map);
    const bool isOpen = map == GameType::Area || level >= dungeonUnlockLevel;
    const bool isReached = isOpen && area <= reached.area && area <= sizeOf(map).areas;
    // With area 4 reached, area 2 gets one more than its stages, so stateOf calls them all
    // cleared.
    if (area < reached.area) return {isReached, sizeOf(map).stages + 1};
    return {isReached, isReached ? reached.stage : 0};
}

} // namespace tessaloom::game
