/*
 * Lets the player fill the deck and keeps the drawing in step with it. Entering the page wires the
 * presses of slots, tabs and book; a press changes game.state.deck first, then equipSkillSet and
 * fillBook redraw both halves from it, so that they agree on what is equipped. Animations start
 * after the redraw. Both ways out call putPositionBack, but only leaving resets the whole battle
 * choice.
 */
#include "game/skills/loadout.h"

#include "game/skills/battle_start.h"
#include "game/skills/book.h"
#include "game/skills/deck_rules.h"
#include "game/skills/loadout_look.h"
#include "game/ui/motions.h"

#include <utility>

namespace tessaloom::game {
namespace {

Clip& deckSlot(Game& game, int slot)
{
    return game.menu.panel().child("mc_equipskill", slot);
}

DeckEntry& deckEntry(Game& game, int slot)
{
    // Slots count from 1 and the deck from 0: slot 6 is entry 5.
    return game.state.deck.at(static_cast<std::size_t>(slot - 1));
}

/// Draws the six slots from the deck.
void equipSkillSet(Game& game)
{
    for (int number = 1; number <= deckSlotCount; ++number) {
        const DeckEntry& entry = deckEntry(game, number);
        Clip& slot = deckSlot(game, number);
        showSkillPicture(slot, entry.skill);
        // A dismount clears only the skill and leaves the entry's level behind, so the number goes
        // by the skill.
        slot["txt_num"].setText(entry.skill ? std::to_string(entry.level) : "");
    }
}

/// Draws the book's page: the skills that the player knows, of which those outside the deck can be pressed.
void fillBook(Game& game)
{
    const SkillBook book(game, loadoutBookNames);
    for (const Skill skill : book.skills()) {
        const int level = game.state.skills.level(skill);
        const bool equipped = isEquipped(game.state.deck, skill);
        book.showSlot(skill, level > 0, equipped ? SlotFrame::Equipped : SlotFrame::Plain);
        book.showLevel(skill, level);
        book.button(skill).setVisible(level > 0 && !equipped);
    }
}

void equipSkillClipMove(Game& game, Element element)
{
    // This book object is a temporary, yet the one that fillBook makes finds the page turned to,
    // so the page is kept outside of it.
    SkillBook(game, loadoutBookNames).turnTo(element);
    fillBook(game);
}

void rskillSet(Game& game)
{
    equipSkillClipMove(game, Element::Fire);
}

void equipSkill(Game& game, Skill skill)
{
    // Asked before equip changes the deck, or a deck that this very skill completes would already
    // count as full.
    const bool movesUp = isComplete(game.state.deck);
    const int slot = equip(game.state.deck, DeckEntry::of(skill, game.state.skills.level(skill)));
    equipSkillSet(game);
    fillBook(game);
    game.gameEffectSound(Sound::SkillEquipped);

    if (movesUp)
        for (int moved = 1; moved < slot; ++moved) deckSlot(game, moved).animate(bump(0.8F));
    // The redraw has already put the skill in its slot; landingInDeck hides it there while
    // mc_flight is on its way.
    game.menu["mc_flight"].gotoAndStop(skill.code());
    game.menu["mc_flight"].animate(flightToDeck(skill, slot));
    deckSlot(game, slot).animate(landingInDeck());
}

void skillDismount(Game& game, int slot)
{
    game.screen.focus0();
    // One step empties the entry and tells what was in it. Pressing an empty slot ends here,
    // without a redraw.
    const std::optional<Skill> skill = std::exchange(deckEntry(game, slot).skill, std::nullopt);
    if (!skill) return;
    equipSkillSet(game);
    fillBook(game);

    deckSlot(game, slot).animate(popIn());
    // The book may lie open at another element, which has no slot for this skill.
    if (const SkillBook book(game, loadoutBookNames); book.element() == skill->element)
        book.slot(*skill).animate(bump());
}

void enterPage(Game& game)
{
    setUpStartButton(game);
    for (int slot = 1; slot <= deckSlotCount; ++slot)
        deckSlot(game, slot)["btn_blank"].onPress([&game, slot] { skillDismount(game, slot); });
    const SkillBook book(game, loadoutBookNames);
    book.onTab([&game](Element element) { equipSkillClipMove(game, element); });
    book.onSkill([&game](Skill skill) { equipSkill(game, skill); });
    equipSkillSet(game);
    rskillSet(game);
}

void finishOpening(Game& game)
{
    game.menu["btn_start"].setVisible(true);
    game.menu["btn_start"].animate(popIn());
    rskillSet(game);
}

void closePage(Game& game, ClosedBy closer)
{
    putPositionBack(game);
    if (closer == ClosedBy::Button)
        game.menu.showBlankPage();
    else
        game.state.battleChoice.isGameMode = GameMode::None;
}

void leavePage(Game& game)
{
    putPositionBack(game);
    game.state.battleChoice = {};
}

} // namespace

void installLoadout(Game& game)
{
    game.menu.setHandlers(MenuType::GameReady, {.onEnter = [&game] { enterPage(game); },
                                                .onOpened = [&game] { finishOpening(game); },
                                                .onClose = [&game](ClosedBy closer) { closePage(game, closer); },
                                                .onLeave = [&game] { leavePage(game); }});
}

} // namespace tessaloom::game
