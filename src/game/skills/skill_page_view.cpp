/*
 * Draws the book's open page and the card from the game's state, and changes that state in one
 * place only: fillSkillBook first makes learnable what the player's level has reached, and saves
 * if that changed anything. Each function that draws checks first that the skill page is showing,
 * because its clips are looked up by name in the current menu.
 */
#include "game/skills/skill_page_view.h"

#include "game/skills/book.h"
#include "game/skills/skill_page_look.h"
#include "game/skills/skill_rules.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr Localized baseDamageWords{"기본공격력 ", "Base damage ", "基本攻撃力 "};

SlotFrame slotFrameOf(const GameState& state, Skill skill)
{
    // Special skills come first because isUnlocked says no to a skill without an unlock level,
    // which would draw it as locked.
    if (skill.isSpecial()) return SlotFrame::Plain;
    if (!isUnlocked(skill, state.player.tqMyLevelNum)) return SlotFrame::Locked;
    return state.skills.level(skill) > 0 ? SlotFrame::Plain : SlotFrame::Learnable;
}

void setTrainButton(Game& game, TrainFrame frame)
{
    game.menu["mc_skillbuttonclip"].gotoAndStop(numberOf(frame));
}

} // namespace

void fillSkillBook(Game& game)
{
    if (!game.menu.shows(MenuType::Skill)) return;
    const SkillBook book(game, skillBookNames);
    GameState& state = game.state;
    // Done before the loop, so that a skill reached just now is already drawn as learnable.
    // Without a change nothing is saved.
    if (catchUp(state.skills, book.element(), state.player.tqMyLevelNum)) game.save.saveSkillHaveArray();

    // An element keeps its normal skills a secret until the first of them is reached.
    const bool revealed = isUnlocked({book.element(), SkillKind::Normal, 1}, state.player.tqMyLevelNum);
    for (const Skill skill : book.skills()) {
        const bool drawn = revealed || skill.isSpecial();
        // A secret skill is treated as locked whatever its entry holds, and gets the plain frame,
        // so that not even its unlock level shows.
        const int haveState = drawn ? state.skills.skillHaveArray[skill] : skillLocked;
        const SlotFrame frame = drawn ? slotFrameOf(state, skill) : SlotFrame::Plain;
        book.showSlot(skill, haveState != skillLocked, frame);
        book.showLevel(skill, haveState);
        // Learnable skills can be pressed as well as learned ones, since the press is what opens
        // the offer to learn.
        book.button(skill).setVisible(haveState != skillLocked);
        if (frame == SlotFrame::Locked) book.slot(skill)["txt_num"].setText(std::to_string(*skill.unlockLevel()));
    }
}

void celebrate(Game& game, Skill skill)
{
    if (!game.menu.shows(MenuType::Skill)) return;
    const SkillBook book(game, skillBookNames);
    // The book may have been turned since, and another element's page has no slot for this skill.
    if (book.element() != skill.element) return;
    book.slot(skill).animate(bump());
    book[levelBadgeNames(skill)].animate(bump(2));
}

void showSelection(Game& game, Skill skill)
{
    if (!game.menu.shows(MenuType::Skill)) return;
    const int level = game.state.skills.level(skill);
    game.menu["txt_skillname"].setText(skill.name()[game.language()]);
    game.menu["txt_skillnum"].setText(std::string(baseDamageWords[game.language()]) +
                                      std::to_string(skill.damage(level).min));
    game.menu["mc_skillpicture"].gotoAndStop(skill.code());
    game.menu["mc_skillpicture"].animate(bump(1.2F));
    // Frame 1 is the empty state, so level 3 is on frame 4.
    game.menu["mc_skillpips"].gotoAndStop(level + 1);
    setTrainButton(game, level < maxSkillLevel ? TrainFrame::Enabled : TrainFrame::Disabled);
}

void clearSelection(Game& game)
{
    if (!game.menu.shows(MenuType::Skill)) return;
    for (const char* field : {"txt_skillname", "txt_skillnum"}) game.menu[field].setText("");
    // Frame 1 shows no picture, and pips that ask for a choice.
    for (const char* display : {"mc_skillpicture", "mc_skillpips"}) game.menu[display].gotoAndStop(1);
    setTrainButton(game, TrainFrame::Disabled);
    for (const SkillKind kind : allSkillKinds) SkillBook(game, skillBookNames)[highlightName(kind)].gotoAndStop(1);
}

} // namespace tessaloom::game
