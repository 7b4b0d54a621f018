#pragma once

#include "game/data/state/account.h"
#include "game/data/state/app.h"
#include "game/data/state/choices.h"
#include "game/data/state/deck.h"
#include "game/data/state/items.h"
#include "game/data/state/lineup.h"
#include "game/data/state/missions.h"
#include "game/data/state/player.h"
#include "game/data/state/progress.h"
#include "game/data/state/settings.h"
#include "game/data/state/skills.h"
#include "game/data/state/time.h"
#include "game/data/state/videos.h"
#include "game/data/state/wallet.h"

namespace tessaloom::game {

/// Everything that more than one feature reads or writes. Assigning {} to a group gives it its start values.
struct GameState {
    // Kept from run to run by SaveRecord.
    Account account;
    Settings settings;
    Wallet wallet;
    Progress progress;
    BattleRecord record;
    Items items;
    BattleDeck deck = startingDeck();
    Skills skills;
    Missions missions;

    // Kept in part.
    Daily daily;
    ServerClock clock;
    Videos videos;

    // Made anew in every run.
    App app;
    Lives lives;
    Player player;
    Hero hero;
    SkillSelection skillSelection;
    std::string sMessageText; ///< the flavour line drawn last

    // Cleared on every entry into the lobby.
    MenuChoice menuChoice;
    BattleChoice battleChoice;
    ShopSelection shopSelection;
    MissionClaim missionClaim;
    Lineup lineup;

    Language language() const { return languageOf(settings.tqLanguageString); }
};

} // namespace tessaloom::game
