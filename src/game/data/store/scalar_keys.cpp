/*
 * Binds the plain store's number and text keys to fields of a GameState. scalarKeys builds the
 * list, each entry pairing a stored name with a pointer into the state; value turns the field into
 * a double or a string, and take checks such a value and writes it back. A refused value leaves
 * the field as it was, so the state should hold its defaults before loading. Once the keys are
 * taken, reconcileScalars repairs combinations that the per-key checks can't see.
 */
#include "game/data/store/scalar_keys.h"

#include <cmath>
#include <limits>

namespace tessaloom::game {

namespace {

using Value = ScalarKey::Value;

/// Far above what a day's play can reach, and low enough to be turned into a percentage.
constexpr int largestMissionCount = 10'000'000;

// Merges several lambdas into one visitor, so that std::visit picks the handler by the pointer
// type a key holds.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// Stored numbers are doubles, so a fraction such as 2.5 is refused, as is a text. NaN fails the
// floor comparison and infinity the range check; the cast to int is reached only by values that
// fit.
std::optional<int> wholeNumber(const Value& stored, int least, int most)
{
    const double* number = std::get_if<double>(&stored);
    if (!number || *number != std::floor(*number) || *number < least || *number > most) return std::nullopt;
    return static_cast<int>(*number);
}

// The slot number ends each name and keeps the slots apart: slot 2 stores its progress under
// "missionProgressNum2".
void addMissionKeys(std::vector<ScalarKey>& keys, const std::string& slot, MissionSlot& mission)
{
    keys.push_back({"isMissionNum" + slot, &mission.isMissionNum});
    keys.push_back({"missionTypeNum" + slot, &mission.missionTypeNum});
    // Even the largest count times 100 is 1,000,000,000, which a 32-bit int still holds.
    keys.push_back({"missionEndNum" + slot, &mission.missionEndNum, 0, largestMissionCount});
    keys.push_back({"missionProgressNum" + slot, &mission.missionProgressNum, 0, largestMissionCount});
    keys.push_back({"missionRewardTyp" + slot, &mission.missionRewardTyp});
    keys.push_back({"missionRewardNum" + slot, &mission.missionRewardNum});
}

} // namespace

Value ScalarKey::value() const
{
    // The generic last handler serves int, bool and MissionType; for the text and reward pointers,
    // overload resolution prefers the exact non-template handlers.
    return std::visit(
        Overloaded{
            [](std::string* text) { return Value(*text); },
            [](std::optional<Currency>* reward) { return Value(std::string(*reward ? wordOf(**reward) : "")); },
            [](auto* number) { return Value(static_cast<double>(static_cast<int>(*number))); },
        },
        field);
}

// Each handler falls back to the field's present value when the stored one is unusable, so a bad
// entry can't disturb a default.
void ScalarKey::take(const Value& stored) const
{
    const std::string* storedText = std::get_if<std::string>(&stored);
    std::visit(Overloaded{
                   [&](int* number) { *number = wholeNumber(stored, least, most).value_or(*number); },
                   [&](bool* flag) { *flag = wholeNumber(stored, 0, 1).value_or(*flag) == 1; },
                   [&](MissionType* type) {
                       // The numbers run from 0 for None to 7 for Trainings, so a stored 8 never
                       // becomes an enumerator that doesn't exist.
                       if (const auto number = wholeNumber(stored, 0, missionTypeCount))
                           *type = static_cast<MissionType>(*number);
                   },
                   [&](std::string* text) {
                       if (storedText) *text = *storedText;
                   },
                   [&](std::optional<Currency>* reward) {
                       // A number leaves the reward alone, but a text replaces it: one that is
                       // neither currency's word clears the reward.
                       if (!storedText) return;
                       reward->reset();
                       for (const Currency currency : {Currency::Gem, Currency::Gold})
                           if (*storedText == wordOf(currency)) *reward = currency;
                   },
               },
               field);
}

bool ScalarKey::isBoundTo(const void* address) const
{
    // Every pointer kind converts to const void*, so one handler compares them all by address.
    return std::visit([&](const void* bound) { return bound == address; }, field);
}

// The keys point into the given state, which must outlive them and stay where it is. An entry
// without limits of its own gets the range 0 to largestAmount.
std::vector<ScalarKey> scalarKeys(GameState& state)
{
    Progress& progress = state.progress;
    // A total can be negative: the server allows it, and the next start repairs it.
    std::vector<ScalarKey> keys{
        {.name = "tqMyGameNum",
         .field = &state.account.tqMyGameNum,
         .most = std::numeric_limits<int>::max(),
         .survivesReset = true},
        {.name = "tqMyGameID", .field = &state.account.tqMyGameID, .survivesReset = true},
        {"tqLanguageString", &state.settings.tqLanguageString},
        {"tqIsSound", &state.settings.tqIsSound},
        {"tqLocalGameLastTime", &state.clock.tqLocalGameLastTime},
        {"tqZizodNum", &state.wallet.tqZizodNum, -largestAmount},
        {"tqGoldNum", &state.wallet.tqGoldNum, -largestAmount},
        {"tqJewelNum", &state.wallet.tqJewelNum, -largestAmount},
        {"tqMyLifeNum", &state.wallet.tqMyLifeNum, -largestAmount},
        {"tqMyExpNum", &progress.tqMyExpNum},
        {"oldTqMyLevelNum", &progress.oldTqMyLevelNum, 1},
        {"tqGameAreaNum", &progress.tqGameAreaNum, 1, areaMap.areas + 1},
        {"tqGameStageNum", &progress.tqGameStageNum, 1, areaMap.stages},
        {"tqGameDragonAreaNum", &progress.tqGameDragonAreaNum, 1, dungeonMap.areas + 1},
        {"tqGameDragonStageNum", &progress.tqGameDragonStageNum, 1, dungeonMap.stages},
        {"istqGameTutorial", &progress.istqGameTutorial},
        {"isReviewNum", &progress.isReviewNum},
        {"tqGameAroundNum", &state.record.tqGameAroundNum},
        {"tqGameWinNum", &state.record.tqGameWinNum},
        {"tqGameLoseNum", &state.record.tqGameLoseNum},
        {"tqIsDairyBonus", &state.daily.tqIsDairyBonus},
        {"isTqGetMdData", &state.daily.isTqGetMdData},
        {"isRewardVideoNum", &state.videos.isRewardVideoNum},
        {"isAdverView", &state.videos.isAdverView},
    };
    for (int slot = 1; slot <= missionSlotCount; ++slot)
        addMissionKeys(keys, std::to_string(slot), state.missions.slots[slot]);
    for (const Item item : allItems)
        keys.push_back({"tqGameItemNum" + std::to_string(numberOf(item)), &state.items[item]});
    return keys;
}

void reconcileScalars(GameState& state)
{
    for (const GameType map : {GameType::Area, GameType::Dungeon}) {
        const MapPosition position = state.progress.position(map);
        // Area and stage passed their ranges separately, but the pair may still not be on the map;
        // the area is kept and the stage returns to 1.
        if (!position.isOn(map)) state.progress.setPosition(map, {position.area, 1});
    }
    for (MissionSlot& mission : state.missions.slots) {
        // A slot without a type can't be active. Testing this first also keeps None away from
        // rewardTyp, which has no row for it.
        if (mission.missionTypeNum == MissionType::None)
            mission.isMissionNum = false;
        else if (mission.isMissionNum && !mission.missionRewardTyp)
            mission.missionRewardTyp = rewardTyp(mission.missionTypeNum);
    }
}

} // namespace tessaloom::game
