#pragma once

#include "game/data/currency.h"
#include "game/data/map_position.h"
#include "game/data/skill.h"

#include <optional>
#include <string>

namespace tessaloom::game {

enum class MenuType { None, MyInfo, Skill, Shop, Ranking, Achievements, GameReady, Map, Mission };

/// The open page of the main menu.
struct MenuChoice {
    MenuType menuTypNum = MenuType::None;
};

/// Whether a battle is the player's next stage or an earlier one.
enum class GameMode { None, Progress, Replay };

/// The battle that is being prepared or fought.
struct BattleChoice {
    GameType isGameTypNum = GameType::None;
    GameMode isGameMode = GameMode::None;
    int oldAreaNum = 0, oldStageNum = 0; ///< the position to go back to after a replay

    constexpr MapPosition oldPosition() const { return {oldAreaNum, oldStageNum}; }
};

/// The skill chosen in a skill book.
struct SkillSelection {
    std::optional<SkillKind> isSkillTyp;
    Element isSkillFrameNum = Element::Fire; ///< the book's page
    std::optional<Skill> isSkillCode;
    int isSkillLevel = 0;
};

/// The prize of the running drawing, from its payment until it is shown.
struct DrawingPrize {
    std::string itemGachaCode; ///< the prize's frame label, which for a skill is its code
    int itemGachaNum = 0;      ///< the amount of a currency prize
    std::string itemGachaName;
    int itemGachaLevel = 0; ///< the level that a training reaches; 0 for a new skill
};

/// The shop entry chosen, and the outcome of the running drawing.
struct ShopSelection {
    std::string itemName;
    std::string itemExp; ///< the explanation
    std::optional<Currency> itemPriceTyp;
    int itemBuyNum = 0;    ///< the price
    int itemSelcetNum = 0; ///< the entry's number
    DrawingPrize prize;
};

} // namespace tessaloom::game
