#pragma once

#include "game/data/state.h"
#include "platform/stores.h"

namespace tessaloom::game {

/// Keeps the game's state on the device.
///
/// Each save sets its fields, stores them and flushes. A number or a text that is changed without its save is not
/// stored, which is what keeps a replayed stage's position off the device. The deck and the skills' lists are changed
/// in place instead, and go with every flush.
class SaveRecord {
public:
    SaveRecord(GameState& state, platform::KeyValueStore& store, platform::SecretStore& secrets,
               std::string deviceLanguage);

    /// Gives every stored field its stored value, or its default where that is missing or unusable. A fresh store
    /// beside an account key is reset and stored, and keeps the key.
    void tqGameDataAllLoad();
    /// Starts a new game: every stored field but the account's takes its default, and is stored.
    void initSavdData();
    /// Writes the store to the device. A failure is made up for by the next flush.
    void flush();

    void saveFncMySkey(std::string key);
    void saveFncMyNumID(int userNumber, std::string userId);
    void saveFncMyLanguage(std::string code);
    void saveFncIsSound(bool on);
    void saveLocalGameLastTime(std::string time);

    void saveTotal(Currency currency, int total);
    void saveMyZizodNum(int total) { saveTotal(Currency::Zizod, total); }
    void saveMyGoldNum(int total) { saveTotal(Currency::Gold, total); }
    void saveMyGemNum(int total) { saveTotal(Currency::Gem, total); }
    void saveMyLifeNum(int total) { saveTotal(Currency::Life, total); }
    void saveGameItemNum(Item item, int count);

    void saveMyOldLevelNum(int level);
    void saveGameAreaStageNum(MapPosition position);
    void saveDragonDungonAreaStageNum(MapPosition position);
    void saveIsGameTutorial(bool done);
    void saveIsReviewNum(bool taken);

    void saveIsDairyBonus(bool flag);
    void saveIsTqGetMdData(std::string dayKey);
    void saveisRewardVideoNum(int watched);

    /// Saves all six fields of slot 1 to 3.
    void saveMission(int slot, const MissionSlot& mission);
    void saveIsMissionNum(int slot, bool active);
    void saveIsMissionProgressNum(int slot, int progress);

    /// Each of these follows a change in place, and covers both kinds of skill and all elements.
    void saveSkillHaveArray() { flush(); }
    void saveSkillUsedArray() { flush(); }
    void saveSkillReceiveArray() { flush(); }

private:
    /// Stores the present values of some fields, and flushes.
    void save(const auto&... fields);
    void resetFields(int lifeStock);
    void loadAccountKey();
    void writeAccountKey();

    GameState& _state;
    platform::KeyValueStore& _store;
    platform::SecretStore& _secrets;
    std::string _deviceLanguage;
    bool _keepsLists = false; ///< not before the load, nor in a fresh store, which stays empty until the reset
    bool _isAccountKeyUnwritten = false;
};

} // namespace tessaloom::game
