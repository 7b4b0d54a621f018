/*
 * Builds the level-up page: a medal with the new level, a flavour line and a clip with one frame
 * per level. The frames from level 2 up are filled in advance with that level's gains and its new
 * or coming skills. When the page opens, levelUpView writes the number into txt_level and sends
 * mc_levelupclip to the level's label, so these names must match there.
 */
#include "game/progression/level_up_look.h"

#include "game/data/tables/levels.h"
#include "game/progression/level_rules.h"
#include "game/ui/motions.h"
#include "game/ui/row.h"

namespace tessaloom::game {
namespace {

constexpr float gainsY = -48, skillsY = 72, skillGap = 3;
constexpr Size wellSize{dialogWidth - 4, 76};

Symbol gain(std::string icon, const std::string& amount)
{
    Symbol look;
    look.add(picture(std::move(icon), 48)).at(-30, 0);
    look.add(text({62, 36}, outlined(26, palette::white, Align::Start), amount)).at(28, 0);
    return look;
}

void addGains(Symbol& levels, int level)
{
    // Compares with the level below, so level must be at least 2. For resets, level 21 gives 4 - 3
    // = 1, while level 22 gives 0 and gets no reset icon.
    const auto rise = [level](auto valueAt) { return valueAt(level) - valueAt(level - 1); };
    std::vector<Symbol> gains;
    gains.push_back(gain("icons/gold", std::to_string(levelUpGold(level))));
    gains.push_back(gain("icons/vital", numbered("+", rise(myVitalNum))));
    if (rise(skillResetCount) > 0) gains.push_back(gain("icons/reset", numbered("+", rise(skillResetCount))));

    const float pitch = gains.size() > 2 ? 120 : 150;
    // The popIn argument grows by 3 with each gain: 8, 11, then 14 if there is a reset.
    for (std::size_t i = 0; i < gains.size(); ++i)
        levels.add(std::move(gains[i]))
            .at(inRow(i, gains.size(), pitch), gainsY)
            .frame(level)
            .motion(popIn(8 + 3 * static_cast<int>(i)));
}

Symbol skillRow(const std::vector<Skill>& skills, float side)
{
    Symbol row;
    for (std::size_t i = 0; i < skills.size(); ++i)
        row.add(picture(skills[i].picture(), side)).at(inRow(i, skills.size(), side + skillGap), 0);
    return row;
}

/// The skills of this very level, with the name of one that comes alone.
Symbol newSkills(const std::vector<Skill>& skills)
{
    // Needs at least one skill, since front() on an empty vector is undefined; addSkills checks
    // that before the call.
    if (skills.size() > 1) return skillRow(skills, 55);
    const Skill skill = skills.front();
    Symbol look;
    look.add(picture(skill.picture(), 58)).at(-76, 0);
    look.add(textClip(skill.name(), {200, 56}, wrapping(plain(22, palette::of(skill.element), Align::Start))))
        .at(66, 0);
    return look;
}

/// A level that brings no skill shows the next ones, still locked, as something to look forward to.
Symbol comingSkills(int level)
{
    constexpr float signWidth = 100;
    const std::vector<Skill> skills = skillsUnlockedAt(level);
    const float side = skills.size() > 1 ? 39 : 54;
    // Half the row's width, and also the centre of the sign, because the row is moved left by half
    // the sign's width. With two skills the row spans -92 to -8 and the sign -8 to 92, which
    // centres the pair on 0.
    const float signX = (side + skillGap) * static_cast<float>(skills.size()) / 2;
    Symbol look;
    look.add(skillRow(skills, side)).at(-signWidth / 2, 0).posed({.tint = clip::rgb(0x8c8496)});
    look.add(picture("icons/lock", 28)).at(signX - 30, 0);
    look.add(text({64, 30}, plain(20, palette::grey, Align::Start), numbered("LV.", level))).at(signX + 18, 0);
    return look;
}

Symbol allSkillsOpen()
{
    Symbol look;
    look.add(picture("icons/crown", 44)).at(-38, 0);
    look.add(text({84, 32}, outlined(23, palette::gold, Align::Start), "MAX")).at(32, 0);
    return look;
}

// Goes from the highest level down, so that ahead holds the nearest skills above the level at
// hand. If skills came at levels 5 and 8 alone, levels 6 and 7 would show those of 8 as locked,
// and the levels above 8 the MAX sign.
void addSkills(Symbol& levels)
{
    clip::Content ahead = allSkillsOpen();
    for (int level = maxPlayerLevel; level > 1; --level) {
        const std::vector<Skill> skills = skillsUnlockedAt(level);
        levels.add(skills.empty() ? ahead : newSkills(skills)).at(0, skillsY).frame(level).motion(popIn(16));
        if (!skills.empty()) ahead = comingSkills(level);
    }
}

Symbol levelUpClip()
{
    constexpr Size heading{dialogWidth, 28};
    Symbol levels(maxPlayerLevel);
    levels.stopEverywhere();
    for (const auto& [key, y] : {std::pair{"111", gainsY}, {"112", skillsY}}) {
        levels.add(kit("well", wellSize)).at(0, y);
        addLanguageText(levels, key, heading, plain(19, palette::gold)).at(0, y - 55);
    }
    // Starts at 2 because the gains are differences from the level below.
    for (int level = 2; level <= maxPlayerLevel; ++level) {
        levels.label(level, levelLabel(level));
        addGains(levels, level);
    }
    addSkills(levels);
    addLanguageText(levels, "156", heading, plain(18, palette::white))
        .at(0, skillsY + 56)
        .frame(dungeonUnlockLevel)
        .motion(times(3, pulse(1.06F, 24)));
    return levels;
}

/// The hero cheers beside the new level's medal.
Symbol celebration()
{
    Symbol medal;
    medal.add(picture("icons/level_medal", 132));
    medal.add(text({60, 20}, outlined(16, palette::highlight), "LV.")).at(0, -30);
    // Gets no text here; levelUpView fills it by name.
    medal.add("txt_level", text({76, 56}, outlined(46))).at(0, -1);

    Symbol look;
    look.add(prizeRays(190)).at(56, -4);
    look.add(picture("hero/cheer", {132, 144})).at(-80, 0).motion(times(3, bob(9, 16)));
    look.add(std::move(medal)).at(56, 2).motion(bump(1.8F));
    return look;
}

} // namespace

DialogBody levelUpBody()
{
    Symbol body;
    body.add(celebration()).at(0, -148);
    addFlavourField(body, DialogPage::LevelUp).at(0, -58);
    body.add("mc_levelupclip", levelUpClip()).at(0, 84);
    return {DialogPage::LevelUp, 448, std::move(body)};
}

} // namespace tessaloom::game
