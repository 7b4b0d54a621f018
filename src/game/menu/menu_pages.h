#pragma once

#include "game/data/state/choices.h"

#include <algorithm>
#include <string_view>

namespace tessaloom::game {

/// Where a page lies in the menu's panel, and the lobby button that is lit while it is open.
struct MenuPageInfo {
    MenuType type;
    int frame;
    std::string_view label;
    std::string_view lobbyButton; ///< empty when it has none
};

inline constexpr MenuPageInfo menuPages[] = {
    {MenuType::MyInfo, 1, "myinfo", "mc_btn_info"},
    {MenuType::Skill, 2, "skill", "mc_btn_skill"},
    {MenuType::Shop, 3, "shop", "mc_btn_shop"},
    {MenuType::Ranking, 4, "rank", "mc_btn_rank"},
    {MenuType::GameReady, 6, "gameready", ""},
    {MenuType::Achievements, 7, "achievements", "mc_btn_achievement"},
    {MenuType::Map, 8, "map", ""},
    {MenuType::Mission, 9, "mission", ""},
};

constexpr const MenuPageInfo& infoOf(MenuType type)
{
    return *std::ranges::find(menuPages, type, &MenuPageInfo::type);
}

/// The panel's empty page.
inline constexpr int blankPageFrame = 10;

/// The popup's frames: it opens from 2 to `menuOpenFrame`, and closes from there to `menuClosedFrame`.
inline constexpr int menuOpenFrame = 15, menuClosedFrame = 25;

} // namespace tessaloom::game
