/*
 * Carries the game's state between memory and the device. Single values pass through a table of
 * keys bound to fields of the state, the deck and skill lists through their own load and put
 * calls, and the account key through the encrypted store. A load sets defaults, takes what is
 * stored, reconciles it and writes the result back. A save assigns its fields, puts the keys bound
 * to them and flushes. Lists join a flush only after a load or a reset has given them valid
 * contents.
 */
#include "game/data/save_record.h"

#include "game/data/store/list_keys.h"
#include "game/data/store/scalar_keys.h"

namespace tessaloom::game {

namespace {

constexpr std::string_view accountKeyName = "tqMySkey";
/// The life of a new game until the server's total arrives.
constexpr int newGameLifeStock = 900;

} // namespace

SaveRecord::SaveRecord(GameState& state, platform::KeyValueStore& store, platform::SecretStore& secrets,
                       std::string deviceLanguage)
    : _state(state), _store(store), _secrets(secrets), _deviceLanguage(std::move(deviceLanguage))
{
}

void SaveRecord::tqGameDataAllLoad()
{
    _state.account = {};
    if (_store.isFresh()) {
        resetFields(fullLifeStock);
        // The account key decides: a device that lost its store but kept the key goes on with that account, and
        // only what the device alone held starts anew.
        const std::string key = _secrets.read(accountKeyName).value_or("");
        // With neither a store nor a key, the defaults stay in memory only, with a full 3000 units
        // of life, and nothing is put into the store.
        if (key.empty()) return;
        // The key is assigned directly after the reset, without a save, since it was just read
        // from the encrypted store.
        initSavdData();
        _state.account.tqMySkey = key;
        return;
    }
    // Defaults go in first, so a key that is missing from the store leaves its field at the
    // default.
    resetFields(newGameLifeStock);

    const auto keys = scalarKeys(_state);
    for (const ScalarKey& key : keys)
        if (const auto* stored = _store.find(key.name)) key.take(*stored);
    // Reconciling precedes the puts, so that the store receives the adjusted values and not the
    // ones just read.
    reconcileScalars(_state);
    for (const ScalarKey& key : keys) _store.put(key.name, key.value());

    loadLists(_state, _store);
    _keepsLists = true;
    loadAccountKey();
}

void SaveRecord::initSavdData()
{
    resetFields(newGameLifeStock);
    for (const ScalarKey& key : scalarKeys(_state))
        if (!key.survivesReset) _store.put(key.name, key.value());
    // Must be set before the flush, or the default deck and skills would not be written and older
    // lists could remain in the store.
    _keepsLists = true;
    flush();
}

void SaveRecord::flush()
{
    // An account key still waiting is written first, because success also erases its plain copy,
    // and the flush below then carries that erasure to the device.
    if (_isAccountKeyUnwritten) writeAccountKey();
    if (_keepsLists) putLists(_state, _store);
    _store.flush();
}

void SaveRecord::resetFields(int lifeStock)
{
    GameState defaults;
    defaults.settings.tqLanguageString = _deviceLanguage;
    defaults.wallet.tqMyLifeNum = lifeStock;

    // Key by key, because some groups also hold fields that are not stored, and those stay as they are.
    const auto keys = scalarKeys(_state);
    // Both tables come from the same function, so one index names the same key in each.
    const auto defaultKeys = scalarKeys(defaults);
    for (std::size_t index = 0; index < keys.size(); ++index)
        if (!keys[index].survivesReset) keys[index].take(defaultKeys[index].value());
    _state.deck = defaults.deck;
    _state.skills = defaults.skills;
}

/// The key belongs in the encrypted store; one that is found in the plain store moves there.
void SaveRecord::loadAccountKey()
{
    const auto* plain = _store.find(accountKeyName);
    // std::get_if returns null for a null pointer and for a value of another type, so a missing,
    // non-text or empty entry falls through to the encrypted store.
    const auto* plainKey = std::get_if<std::string>(plain);
    if (plainKey && !plainKey->empty()) {
        saveFncMySkey(*plainKey);
        return;
    }
    _state.account.tqMySkey = _secrets.read(accountKeyName).value_or("");
    if (plain) {
        _store.erase(accountKeyName);
        flush();
    }
}

void SaveRecord::writeAccountKey()
{
    // On failure the flag stays set and the plain copy is kept, so the next flush tries again.
    // Erasing first could destroy the only stored copy.
    if (!_secrets.write(accountKeyName, _state.account.tqMySkey)) return;
    _isAccountKeyUnwritten = false;
    _store.erase(accountKeyName);
}

// Finds keys by the address of each argument, so callers must pass the state's own fields. A copy
// or a temporary would match no key, and its value would not be put.
void SaveRecord::save(const auto&... fields)
{
    for (const ScalarKey& key : scalarKeys(_state))
        if ((key.isBoundTo(&fields) || ...)) _store.put(key.name, key.value());
    flush();
}

void SaveRecord::saveFncMySkey(std::string key)
{
    _state.account.tqMySkey = std::move(key);
    _isAccountKeyUnwritten = true;
    flush();
}

void SaveRecord::saveFncMyNumID(int userNumber, std::string userId)
{
    // An assignment yields the assigned field itself, so both fields are set before the call and
    // their addresses match their keys.
    save(_state.account.tqMyGameNum = userNumber, _state.account.tqMyGameID = std::move(userId));
}

void SaveRecord::saveFncMyLanguage(std::string code)
{
    save(_state.settings.tqLanguageString = std::move(code));
}

void SaveRecord::saveFncIsSound(bool on)
{
    save(_state.settings.tqIsSound = on);
}

void SaveRecord::saveLocalGameLastTime(std::string time)
{
    save(_state.clock.tqLocalGameLastTime = std::move(time));
}

void SaveRecord::saveTotal(Currency currency, int total)
{
    save(_state.wallet[currency] = total);
}

void SaveRecord::saveGameItemNum(Item item, int count)
{
    save(_state.items[item] = count);
}

void SaveRecord::saveMyOldLevelNum(int level)
{
    save(_state.progress.oldTqMyLevelNum = level);
}

void SaveRecord::saveIsGameTutorial(bool done)
{
    save(_state.progress.istqGameTutorial = done);
}

void SaveRecord::saveIsReviewNum(bool taken)
{
    save(_state.progress.isReviewNum = taken);
}

void SaveRecord::saveIsDairyBonus(bool flag)
{
    save(_state.daily.tqIsDairyBonus = flag);
}

void SaveRecord::saveIsTqGetMdData(std::string dayKey)
{
    save(_state.daily.isTqGetMdData = std::move(dayKey));
}

void SaveRecord::saveisRewardVideoNum(int watched)
{
    save(_state.videos.isRewardVideoNum = watched);
}

void SaveRecord::saveGameAreaStageNum(MapPosition position)
{
    // Sets area and stage together; both are then named in one save, so a single flush stores the
    // pair.
    _state.progress.setPosition(GameType::Area, position);
    save(_state.progress.tqGameAreaNum, _state.progress.tqGameStageNum);
}

void SaveRecord::saveDragonDungonAreaStageNum(MapPosition position)
{
    _state.progress.setPosition(GameType::Dungeon, position);
    save(_state.progress.tqGameDragonAreaNum, _state.progress.tqGameDragonStageNum);
}

void SaveRecord::saveMission(int slot, const MissionSlot& mission)
{
    // Refers to the slot inside the state, not to the argument, because no key is bound to the
    // addresses of the caller's mission.
    const MissionSlot& held = _state.missions.slots[slot] = mission;
    save(held.isMissionNum, held.missionTypeNum, held.missionEndNum, held.missionProgressNum, held.missionRewardTyp,
         held.missionRewardNum);
}

void SaveRecord::saveIsMissionNum(int slot, bool active)
{
    // A claim names slot 0 once the lobby has cleared it, and its reply may come later than that.
    if (_state.missions.slots.has(slot))
        save(_state.missions.slots[slot].isMissionNum = active);
    else
        flush();
}

void SaveRecord::saveIsMissionProgressNum(int slot, int progress)
{
    save(_state.missions.slots[slot].missionProgressNum = progress);
}

} // namespace tessaloom::game
