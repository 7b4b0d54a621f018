/*
 * Tests how the game's state is saved and loaded, against a plain store and a store of secrets
 * that both live in memory. A test fills the stores, starts the record, changes or saves
 * something, and starts again to see what comes back. The account key belongs in the secrets and
 * everything else in the plain store. Scalars are written by their own save call, while the lists
 * of skills and the deck go with every flush. Values that cannot be used are replaced by defaults,
 * one by one.
 */
#include "game/data/save_record.h"
#include "support/memory_stores.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaloom::game {
namespace {

using Value = platform::KeyValueStore::Value;
using Values = platform::MemoryStore::Values;
using List = std::vector<std::string>;

const List startingCodes{"TQSSKILLF0001", "TQSSKILLW0001", "TQSSKILLT0001",
                         "TQSSKILLN0001", "TQSSKILLA0001", "TQSSKILLD0001"};
constexpr Skill tsunami{Element::Water, SkillKind::Special, 5};

class SaveRecordTest : public testing::Test {
protected:
    /// Starts the game anew on what the device holds.
    void start(bool isDamaged = false)
    {
        // Acts as a restart: the store is opened again, the state goes back to its defaults and a
        // new record takes the place of the old one. What a test reads afterwards can only come
        // from the stores, and "fr" is the language when none is saved.
        store.reopen(isDamaged);
        state = {};
        save.emplace(state, store, secrets, "fr");
        save->tqGameDataAllLoad();
    }

    // Replaces the plain store as a whole but leaves the secrets alone, so an account key set
    // earlier in a test is still there.
    void startWith(Values values)
    {
        store.device = std::move(values);
        start();
    }

    // Loading an empty store writes nothing, so the reset is what fills it with a new game.
    void startNewGame()
    {
        startWith({});
        save->initSavdData();
    }

    platform::MemoryStore store;
    platform::MemorySecrets secrets;
    GameState state;
    // Declared last and therefore destroyed first, while the state and the stores it works on
    // still exist.
    std::optional<SaveRecord> save;
};

TEST_F(SaveRecordTest, AFreshInstallStaysEmptyUntilTheReset)
{
    start();
    EXPECT_EQ(state.account.tqMySkey, "");
    // Before the reset the state holds 3000 lives, and the reset writes 900. The two figures tell
    // a store that was never filled from a new game.
    EXPECT_EQ(state.wallet.tqMyLifeNum, 3000);
    EXPECT_EQ(state.settings.tqLanguageString, "fr");
    save->flush();
    EXPECT_TRUE(store.device.empty());

    save->initSavdData();
    EXPECT_EQ(store.device.size(), 101U);
    // A sample of the 101 keys, one or more of each kind: numbers, texts, flags as 1.0 or 0.0, and
    // lists whose numbers are written as text.
    const Values expected{
        {"tqMyLifeNum", 900.0},
        {"tqLanguageString", "fr"},
        {"tqIsSound", 1.0},
        {"missionRewardTyp3", ""},
        {"tqGameItemNum8", 0.0},
        {"vexmireSkillCodeArray", startingCodes},
        {"vexmireSkillLevelArray", List(6, "1")},
        {"vexmireSkillTypeArray", List{"1", "2", "3", "4", "5", "6"}},
        {"vexmireSkillMinDamageArray", List(6, "5")},
        {"vexmireSkillMaxDamageArray", List(6, "8")},
        {"darkNormalSkillHaveArray", List{"1", "0", "0", "0", "0", "0", "0"}},
        {"blessingNormalSkillHaveArray", List(7, "0")},
        {"poisonSpecialSkillReceiveArray", List(5, "0")},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(store.device[key], value) << key;
}

TEST_F(SaveRecordTest, AnEmptyStoreBesideAnAccountKeyKeepsTheAccountAndStartsTheRestAnew)
{
    startNewGame();
    const Values newGame = store.device;
    // The account key alone makes the difference to a fresh install: with it, loading an empty
    // store performs the reset by itself.
    secrets.device["tqMySkey"] = "kept";
    startWith({});
    EXPECT_EQ(state.account.tqMySkey, "kept");
    EXPECT_EQ(store.device, newGame);
    EXPECT_EQ(secrets.device["tqMySkey"], "kept");
}

TEST_F(SaveRecordTest, TheResetClearsTheGameButNotTheAccount)
{
    startNewGame();
    const Values newGame = store.device;
    save->saveFncMySkey("key");
    save->saveFncMyNumID(7, "seven");
    // Touches a skill, the deck, a mission and the language, so that the reset has something to
    // put back in each of them.
    state.skills.skillHaveArray[tsunami] = 3;
    state.deck[0] = {};
    save->saveMission(1, {true, MissionType::Gems, 5, 2, Currency::Gold, 25});
    save->saveFncMyLanguage("ja");

    save->initSavdData();
    EXPECT_EQ(state.account, (Account{"key", 7, "seven"}));
    // The game's number and id stay in the plain store after the reset. The key is not expected
    // there, as it belongs to the secrets.
    Values expected = newGame;
    expected.insert({{"tqMyGameNum", 7.0}, {"tqMyGameID", "seven"}});
    EXPECT_EQ(store.device, expected);
}

TEST_F(SaveRecordTest, WhatIsSavedComesBackAfterARestart)
{
    startNewGame();
    save->saveFncMySkey("key");
    save->saveFncMyNumID(7, "seven");
    save->saveFncMyLanguage("ja");
    save->saveFncIsSound(false);
    save->saveLocalGameLastTime("2026-03-07 01:02:03");
    // The currencies are numbered from 1 to 4, so they get -1, 0, 1 and 2. The negative number and
    // the zero have to come back like the others.
    for (const Currency currency : allCurrencies) save->saveTotal(currency, numberOf(currency) - 2);
    for (const Item item : allItems) save->saveGameItemNum(item, numberOf(item));
    save->saveMyOldLevelNum(70);
    save->saveGameAreaStageNum({16, 1});
    save->saveDragonDungonAreaStageNum({5, 16});
    save->saveIsGameTutorial(true);
    save->saveIsReviewNum(true);
    save->saveIsDairyBonus(false);
    save->saveIsTqGetMdData("202637");
    save->saveisRewardVideoNum(4);
    save->saveMission(2, {true, MissionType::Trainings, 2, 0, Currency::Gem, 20});
    save->saveMission(3, {true, MissionType::Gems, 5, 0, Currency::Gold, 25});
    // Single fields are changed after the whole missions were saved, to show that such a change is
    // stored as well.
    save->saveIsMissionProgressNum(2, 1);
    save->saveIsMissionNum(3, false);
    save->saveIsMissionNum(0, false);
    // A copy, because the restart clears the state in place. No flush is called, so each save has
    // to reach the store on its own.
    const GameState before = state;

    start();
    EXPECT_EQ(state.account, before.account);
    EXPECT_EQ(state.settings, (Settings{"ja", false}));
    EXPECT_EQ(state.wallet, (Wallet{-1, 0, 1, 2}));
    EXPECT_EQ(state.progress, (Progress{0, 70, 16, 1, 5, 16, true, true}));
    EXPECT_EQ(state.items, before.items);
    EXPECT_EQ(state.missions, before.missions);
    EXPECT_EQ(state.clock.tqLocalGameLastTime, "2026-03-07 01:02:03");
    EXPECT_EQ(state.daily.isTqGetMdData, "202637");
    EXPECT_FALSE(state.daily.tqIsDairyBonus);
    EXPECT_EQ(state.videos.isRewardVideoNum, 4);
}

TEST_F(SaveRecordTest, ListsGoWithEveryFlushAndScalarsOnlyWithTheirSave)
{
    startNewGame();
    // Changed in memory only and never saved, so the restart is expected to bring back the default
    // position.
    state.progress.setPosition(GameType::Area, {3, 4});
    state.skills.skillHaveArray[tsunami] = 10;
    state.skills.skillUsedArray[tsunami] = 512;
    state.skills.skillReceiveArray[tsunami] = UseMilestone::Uses500;
    // The deck gets an empty second slot and a seventh entry, and both have to survive the restart
    // in their places.
    state.deck[1] = {};
    state.deck.push_back({tsunami, 0, tsunami.damage(1)});
    const GameState before = state;

    // The gold is saved while the store refuses to flush. The value has to wait and go with the
    // next flush that works.
    store.failsToFlush = true;
    save->saveMyGoldNum(50);
    store.failsToFlush = false;
    save->flush();

    start();
    EXPECT_EQ(state.progress, Progress{});
    EXPECT_EQ(state.wallet.tqGoldNum, 50);
    EXPECT_EQ(state.skills, before.skills);
    EXPECT_EQ(state.deck, before.deck);
    // A milestone is stored as its number, 5 for 500 uses. The skill is the fifth of its element,
    // so it fills the last place.
    EXPECT_EQ(store.device["waterSpecialSkillReceiveArray"], Value(List{"0", "0", "0", "0", "5"}));
}

TEST_F(SaveRecordTest, AnUnusableValueCountsAsMissing)
{
    // One good value keeps the store from being empty, since an empty one without an account key
    // would not be filled on a flush.
    startWith({{"tqJewelNum", 3.0}});
    save->flush();
    const Values defaults = store.device;
    EXPECT_EQ(defaults.size(), 103U);
    EXPECT_EQ(state.wallet, (Wallet{0, 0, 3, 900}));

    // Each entry breaks one rule: the wrong type, a fraction, a number out of range, a code for an
    // eighth normal skill where there are seven, or a least damage above the greatest. The long
    // fire list has a bad value in each of its seven places, and its eighth entry lies beyond the
    // end.
    const std::pair<std::string, Value> cases[] = {
        {"tqGoldNum", "12"},
        {"tqGoldNum", 1.5},
        {"tqGoldNum", 2147483647.0},
        {"tqMyLifeNum", -1e300},
        {"tqMyExpNum", std::nan("")},
        {"tqLanguageString", 1.0},
        {"tqIsSound", 2.0},
        {"oldTqMyLevelNum", 0.0},
        {"tqGameAreaNum", 17.0},
        {"tqGameStageNum", 0.0},
        {"tqGameDragonAreaNum", 7.0},
        {"tqGameDragonStageNum", 17.0},
        {"missionTypeNum1", 8.0},
        {"isMissionNum2", 1.0}, // active without a type
        {"missionRewardTyp3", "Zizod"},
        {"tqGameItemNum4", -1.0},
        {"fireNormalSkillHaveArray", 3.0},
        {"fireNormalSkillHaveArray", List{}},
        {"fireNormalSkillHaveArray", List{"11", "-1", "x", "", "98", "100", "1.0", "1"}},
        {"treeSpecialSkillHaveArray", List{"99"}},
        {"treeSpecialSkillUsedArray", List{"2147483647", "99999999999"}},
        {"treeSpecialSkillReceiveArray", List{"2"}},
        {"vexmireSkillCodeArray", List{"TQSSKILLP0001"}},
        {"vexmireSkillCodeArray", List(6, "TQSSKILLF0008")},
        {"vexmireSkillLevelArray", List{"0", "11"}},
        {"vexmireSkillTypeArray", List{"9"}},
        {"vexmireSkillMinDamageArray", List{"9", "-1"}},
        {"vexmireSkillMaxDamageArray", List{"2147483647", "4"}},
    };
    for (const auto& [key, value] : cases) {
        // The good gem count stands beside the bad value. Comparing the whole store shows that the
        // bad value gave way to its default and spoiled nothing else.
        startWith({{"tqJewelNum", 3.0}, {key, value}});
        save->flush();
        EXPECT_TRUE(store.device == defaults) << key << " = " << testing::PrintToString(value);
    }
}

TEST_F(SaveRecordTest, TheUsablePartOfAnOddSaveIsKept)
{
    // Nine codes are stored, the last three being the same special skill. The deck keeps seven of
    // them, and the seventh gets level 1 because no level was saved.
    List codes = startingCodes;
    codes.resize(9, tsunami.code());
    startWith({{"vexmireSkillCodeArray", codes},
               {"poisonNormalSkillHaveArray", List{"4", "junk", "99"}},
               {"tqGameAreaNum", 16.0},
               {"tqGameStageNum", 5.0},
               {"isMissionNum1", 1.0},
               {"missionTypeNum1", 2.0}});

    ASSERT_EQ(state.deck.size(), 7U);
    EXPECT_EQ(state.deck.back(), DeckEntry::of(tsunami, 1));
    // The unreadable middle entry becomes 0 and the 99 after it keeps its place, so one bad entry
    // does not shift the others.
    EXPECT_EQ(state.skills.skillHaveArray.normal[Element::Poison], (Numbered<int, 7>{4, 0, 99}));
    // Area 16 lies past the last one. It counts as the end of the map even with a stage of 5.
    EXPECT_TRUE(state.progress.position(GameType::Area).isEndOf(GameType::Area));
    // No reward was stored with this mission, so its currency is filled in on loading.
    EXPECT_EQ(state.missions.slots[1].missionRewardTyp, Currency::Gold);
}

TEST_F(SaveRecordTest, AChosenDeckSurvivesAnySeventhEntryAndAnEmptySlotKeepsItsFigures)
{
    List codes = startingCodes;
    // Puts a chosen skill first and an unknown code seventh. The bad seventh must not cost the
    // player the six chosen ones.
    codes[0] = tsunami.code();
    codes.push_back("junk");
    startWith({{"vexmireSkillCodeArray", codes}});
    ASSERT_EQ(state.deck.size(), 7U);
    EXPECT_EQ(state.deck[0].skill, tsunami);

    // The figures of the third slot have to be in the store before the slot is emptied. The second
    // flush then blanks its code and level but leaves type 3 and damage 5 to 8.
    save->flush();
    state.deck[2] = {};
    save->flush();
    const auto third = [&](const char* key) { return std::get<List>(store.device.at(key)).at(2); };
    EXPECT_EQ((List{third("vexmireSkillCodeArray"), third("vexmireSkillLevelArray"), third("vexmireSkillTypeArray"),
                    third("vexmireSkillMinDamageArray"), third("vexmireSkillMaxDamageArray")}),
              (List{"", "", "3", "5", "8"}));
}

TEST_F(SaveRecordTest, ADamagedStoreKeepsTheAccountKey)
{
    secrets.device["tqMySkey"] = "key";
    // The plain store is reported as damaged. The key comes from the secrets, and the deck falls
    // back to the starting one.
    start(true);
    EXPECT_EQ(state.account.tqMySkey, "key");
    EXPECT_EQ(state.deck, startingDeck());
}

TEST_F(SaveRecordTest, APlainAccountKeyLeavesThePlainStoreOnlyOnceItIsSafe)
{
    secrets.device["tqMySkey"] = "old";
    // The plain key wins over the older secret one, but it cannot be moved while the secrets
    // refuse to write. It has to stay in the plain store, or it would be lost.
    secrets.failsToWrite = true;
    startWith({{"tqMySkey", "plain"}});
    EXPECT_EQ(state.account.tqMySkey, "plain");
    EXPECT_TRUE(store.device.contains("tqMySkey"));

    secrets.failsToWrite = false;
    // The next start tries the move again. The plain copy goes only now that the secret one is
    // written.
    start();
    EXPECT_FALSE(store.device.contains("tqMySkey"));
    EXPECT_EQ(secrets.device["tqMySkey"], "plain");

    // An empty plain key is removed too, but it must not replace the key that the step above put
    // into the secrets.
    startWith({{"tqMySkey", ""}});
    EXPECT_FALSE(store.device.contains("tqMySkey"));
    EXPECT_EQ(state.account.tqMySkey, "plain");
}

TEST_F(SaveRecordTest, AFailedWriteOfTheAccountKeyIsTriedAgainWithEachFlush)
{
    startNewGame();
    secrets.failsToWrite = true;
    save->saveFncMySkey("key");
    save->flush();
    // Even while the secrets fail, the key is not put into the plain store as a way out.
    EXPECT_FALSE(store.device.contains("tqMySkey"));

    secrets.failsToWrite = false;
    // Saving something unrelated flushes, and that flush writes the waiting key. The restart
    // proves it, as nothing is left in memory.
    save->saveMyGemNum(1);
    start();
    EXPECT_EQ(state.account.tqMySkey, "key");
}

} // namespace
} // namespace tessaloom::game
