#include "game/data/store/list_keys.h"

#include "game/data/whole_number.h"

#include <algorithm>

namespace tessaloom::game {

namespace {

using platform::KeyValueStore;
using List = std::vector<std::string>;

constexpr std::string_view codesKey = "vexmireSkillCodeArray";
constexpr std::string_view levelsKey = "vexmireSkillLevelArray";
constexpr std::string_view typesKey = "vexmireSkillTypeArray";
constexpr std::string_view minDamagesKey = "vexmireSkillMinDamageArray";
constexpr std::string_view maxDamagesKey = "vexmireSkillMaxDamageArray";

/// The six slots, and the extra entry of a battle that was cut short.
constexpr std::size_t longestDeck = deckSlotCount + 1;
/// Leaves room for every bonus on a whole cross of cells.
constexpr int largestDamage = 1'000'000;

/// The list under a key; empty when the key holds anything else.
std::span<const std::string> listAt(const KeyValueStore& store, std::string_view key)
{
    const List* list = std::get_if<List>(store.find(key));
    if (!list) return {};
    return *list;
}

std::optional<int> numberAt(std::span<const std::string> list, std::size_t index, int least, int most)
{
    const auto number = index < list.size() ? parseDigits(list[index]) : std::nullopt;
    if (!number || *number < least || *number > most) return std::nullopt;
    return number;
}

DeckEntry loadDeckEntry(const KeyValueStore& store, std::size_t index, Skill skill)
{
    // The extra entry of a battle counts its level from 0.
    const int leastLevel = index < deckSlotCount ? 1 : 0;
    const int level = numberAt(listAt(store, levelsKey), index, leastLevel, maxSkillLevel).value_or(1);
    const auto min = numberAt(listAt(store, minDamagesKey), index, 0, largestDamage);
    const auto max = numberAt(listAt(store, maxDamagesKey), index, min.value_or(0), largestDamage);
    return {skill, level, min && max ? DamageRange{*min, *max} : skill.damage(std::max(level, 1))};
}

/// The codes decide what the deck holds, elements included; the other lists only add to them.
BattleDeck loadDeck(const KeyValueStore& store)
{
    const auto codes = listAt(store, codesKey);
    if (codes.size() < deckSlotCount) return startingDeck();

    BattleDeck deck(std::min(codes.size(), longestDeck));
    for (std::size_t index = 0; index < deck.size(); ++index) {
        if (const auto skill = Skill::fromCode(codes[index]))
            deck[index] = loadDeckEntry(store, index, *skill);
        else if (index < deckSlotCount && !codes[index].empty()) // the extra entry is about to be dropped anyway
            return startingDeck();
    }
    return deck;
}

void putDeck(const BattleDeck& deck, KeyValueStore& store)
{
    List codes, levels, types, minDamages, maxDamages;
    for (std::size_t index = 0; index < deck.size(); ++index) {
        const auto& [skill, level, damage] = deck[index];
        // An empty slot has no code and no level, and keeps the other figures of the skill it last held.
        const auto figure = [&, isEmpty = !skill](std::string_view key, int number) {
            return std::to_string(isEmpty ? numberAt(listAt(store, key), index, 0, largestDamage).value_or(0) : number);
        };
        codes.push_back(skill ? skill->code() : "");
        levels.push_back(skill ? std::to_string(level) : "");
        types.push_back(figure(typesKey, numberOf(skill ? skill->element : Element::None)));
        minDamages.push_back(figure(minDamagesKey, damage.min));
        maxDamages.push_back(figure(maxDamagesKey, damage.max));
    }
    store.put(codesKey, std::move(codes));
    store.put(levelsKey, std::move(levels));
    store.put(typesKey, std::move(types));
    store.put(minDamagesKey, std::move(minDamages));
    store.put(maxDamagesKey, std::move(maxDamages));
}

/// A special skill is won already learned.
bool isSpecialHaveState(int number)
{
    return number == skillLocked || isLearned(number);
}

bool isNormalHaveState(int number)
{
    return number == skillLearnable || isSpecialHaveState(number);
}

bool isUseCount(int number)
{
    return number <= largestAmount;
}

bool isMilestone(int number)
{
    using enum UseMilestone;
    const auto milestone = static_cast<UseMilestone>(number);
    return milestone == None || milestone == Uses100 || milestone == Uses500 || milestone == Uses1000;
}

/// Calls visit(key, the skills that the list covers, their values, the test of a usable entry) for each skill list.
void forEachSkillList(auto& skills, const auto& visit)
{
    for (const Element element : allElements) {
        for (const SkillKind kind : allSkillKinds) {
            const std::string family = std::string(wordOf(element)).append(wordOf(kind));
            const auto covered = skillsOf(element, kind);
            visit(family + "SkillHaveArray", covered, skills.skillHaveArray,
                  kind == SkillKind::Normal ? isNormalHaveState : isSpecialHaveState);
            visit(family + "SkillUsedArray", covered, skills.skillUsedArray, isUseCount);
            visit(family + "SkillReceiveArray", covered, skills.skillReceiveArray, isMilestone);
        }
    }
}

} // namespace

void loadLists(GameState& state, const KeyValueStore& store)
{
    state.deck = loadDeck(store);
    state.skills = {};
    forEachSkillList(state.skills,
                     [&]<class T>(const std::string& key, auto covered, PerSkill<T>& values, auto isUsable) {
                         const auto list = listAt(store, key);
                         for (std::size_t index = 0; index < std::min(list.size(), covered.size()); ++index) {
                             const auto number = parseDigits(list[index]);
                             if (number && isUsable(*number)) values[covered[index]] = static_cast<T>(*number);
                         }
                     });
}

void putLists(const GameState& state, KeyValueStore& store)
{
    putDeck(state.deck, store);
    forEachSkillList(state.skills, [&](const std::string& key, auto covered, const auto& values, auto) {
        List list;
        for (const Skill skill : covered) list.push_back(std::to_string(static_cast<int>(values[skill])));
        store.put(key, std::move(list));
    });
}

} // namespace tessaloom::game
