#include "game/shop/prizes.h"

namespace tessaloom::game {
namespace {

// Chances are in tenths.
constexpr int trainingChance = 3;
constexpr int normalTrainingChance = 8; ///< of a training; the others are for special skills
constexpr int commonUrnChance = 7;
constexpr int gemChance = 4; ///< of a currency prize; the others are gold

/// One lot for each special skill of some elements, among blanks. Zizod draws from fewer blanks.
struct Urn {
    Element first, last;
    int blanksForGold, blanksForZizod;
};

constexpr Urn commonUrn{Element::Fire, Element::Dark, 30, 10};
constexpr Urn rareUrn{Element::Blessing, Element::Poison, 30, 10};

struct Purse {
    int chance, gems, gold;
};

/// From the richest, which zizod always wins, to the poorest.
constexpr Purse purses[] = {{1, 10, 100}, {3, 5, 50}, {6, 3, 30}};

int rollTenths(Random& random)
{
    return random.between(1, 10);
}

const Purse& rollPurse(Random& random)
{
    const Purse* purse = purses;
    for (int roll = rollTenths(random); roll > purse->chance; ++purse) roll -= purse->chance;
    return *purse;
}

Prize gachaBuyProcGoldReceive(Currency paidWith, Random& random)
{
    const bool isGems = rollTenths(random) <= gemChance;
    const Purse& purse = paidWith == Currency::Zizod ? purses[0] : rollPurse(random);
    return isGems ? CurrencyPrize{Currency::Gem, purse.gems} : CurrencyPrize{Currency::Gold, purse.gold};
}

/// Trains the first skill of a random element that can still grow. Where none can, the richest purse makes up for it.
Prize gachaSkillTrainingCheck(const Skills& skills, Random& random)
{
    const SkillKind kind = rollTenths(random) <= normalTrainingChance ? SkillKind::Normal : SkillKind::Special;
    for (const Skill skill : skillsOf(random.pick(allElements), kind))
        if (const int level = skills.level(skill); level > 0 && level < maxSkillLevel)
            return SkillPrize{skill, level + 1};
    return gachaBuyProcGoldReceive(Currency::Zizod, random);
}

/// An element's special skills are won in order, each of them once.
bool isNextToWin(Skill skill, const Skills& skills)
{
    const Skill before{skill.element, skill.kind, skill.number - 1};
    return skills.skillHaveArray[skill] == skillLocked &&
           (skill.number == 1 || skills.skillHaveArray[before] != skillLocked);
}

Prize gachaSkillProc(Currency paidWith, const Skills& skills, Random& random)
{
    const Urn& urn = rollTenths(random) <= commonUrnChance ? commonUrn : rareUrn;
    const int skillLots = (numberOf(urn.last) - numberOf(urn.first) + 1) * specialSkillCount;
    const int lot = random.below(skillLots + (paidWith == Currency::Gold ? urn.blanksForGold : urn.blanksForZizod));
    if (lot < skillLots) {
        const auto element = static_cast<Element>(numberOf(urn.first) + lot / specialSkillCount);
        const Skill skill{element, SkillKind::Special, lot % specialSkillCount + 1};
        if (isNextToWin(skill, skills)) return SkillPrize{skill, 1};
    }
    return gachaBuyProcGoldReceive(paidWith, random);
}

} // namespace

Prize rollPrize(Currency paidWith, const Skills& skills, Random& random)
{
    return rollTenths(random) <= trainingChance ? gachaSkillTrainingCheck(skills, random)
                                                : gachaSkillProc(paidWith, skills, random);
}

} // namespace tessaloom::game
