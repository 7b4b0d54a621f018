#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"
#include "game/lobby/map/area_view.h"

namespace tessaloom::game {

clip::Symbol mapPageLook();

/// The menu's page that shows how far the player has come, and from which a cleared stage is played again.
class MapPage {
public:
    explicit MapPage(Game& game);
    MapPage(const MapPage&) = delete;
    MapPage& operator=(const MapPage&) = delete;

private:
    void enter();
    void onPress(Clip& button, Handler action);
    void mapMenuSet(GameType map);
    void areaBgSet(int area);
    void stagNumSet(const AreaView& view);
    AreaView view(int area) const;

    Game& _game;
    GameType _isMenuNum = GameType::None; ///< the chosen tab; none once the page closes
    int _tempAreaNum = 0;                 ///< the area or floor that shows
};

} // namespace tessaloom::game
