/*
 * Builds the achievements page: a skill book whose places each get a progress clip, a use count
 * and a button to collect the gems. The pieces are added under the names from useProgressNames,
 * useCountNames and usageBookNames, by which the page's logic later finds them. The progress clip
 * has one frame more than there are milestones, so that its first frame can show none claimed.
 */
#include "game/skills/use_rewards_look.h"

#include "game/menu/menu_look.h"
#include "game/skills/book_look.h"
#include "game/skills/skill_rules.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"
#include "game/ui/progress_bar.h"

namespace tessaloom::game {
namespace {

constexpr Size gaugeSize{74, 24};
/// How far the gauge and the row of gems lie under the middle of their slot.
constexpr float gaugeY = 44, gemsY = 68;

Symbol progressLook()
{
    constexpr int gemCount = std::size(useMilestones);
    constexpr float pitch = 23;
    Symbol progress(gemCount + 1);
    // The frames stand for a state and not for an animation, so the clip must rest on whichever
    // one it is sent to.
    progress.stopEverywhere();
    progress.add(kit("gauge", gaugeSize)).at(0, gaugeY);
    // The bar is 66 by 16 inside a gauge of 74 by 24, which leaves a rim of 4 on each side.
    progress.add("mc_fill", progressBar({gaugeSize.width - 8, gaugeSize.height - 8}, clip::rgb(0x3fa9f0)))
        .at(0, gaugeY);
    for (int gem = 1; gem <= gemCount; ++gem) {
        // Centres the row for an odd or even count; the float division matters for the even one.
        // Four gems would stand at -34.5, -11.5, 11.5 and 34.5.
        const Point place{(static_cast<float>(gem) - (gemCount + 1) / 2.F) * pitch, gemsY};
        progress.add(currencyIcon(Currency::Gem, 22)).at(place).posed({.opacity = 0.75F, .tint = clip::rgb(0x504050)});
        // The bright gem covers the dim one from frame gem + 1 to the last, so gem 2 appears on
        // frame 3 and stays lit on later frames.
        progress.add(currencyIcon(Currency::Gem, 22)).at(place).frames(gem + 1, gemCount + 1).motion(bump(1.5F));
    }
    return progress;
}

/// It stands over the row of gems, and takes a press on the skill's picture too.
Symbol receiveButton()
{
    constexpr Size size{76, 32};
    constexpr float ringSide = BookLayout::slotSide + 8;
    Symbol face;
    face.add(kit("button_green", size));
    face.add(currencyIcon(Currency::Gem, 24)).at(-18, captionLift);
    face.add(text({36, 24}, outlined(18), "OK")).at(13, captionLift);

    Symbol button;
    button.button();
    button.add(kit("selection", {ringSide, ringSide - 6})).at(0, -3).untouchable();
    button.add(std::move(face)).at(0, gemsY + 1).motion(times(4, pulse(1.1F, 24))).untouchable();
    // The ring and the face are untouchable, so this area alone decides where a press counts, and
    // the pulsing face does not change it.
    button.add(clip::HitArea{{BookLayout::pitch, usageBookLayout.rowHeight() - 4}}).at(0, usageBookLayout.slotLift);
    return button;
}

} // namespace

Symbol useRewardsLook()
{
    Symbol book = bookLook(usageBookLayout);
    addToEachPlace(book, usageBookLayout, useProgressNames, progressLook());
    addToEachPlace(book, usageBookLayout, useCountNames, text({gaugeSize.width - 10, 22}, outlined(15)), {0, gaugeY});
    addToEachPlace(book, usageBookLayout, usageBookNames.buttons, receiveButton());

    Symbol page;
    addMenuTitle(page, "63_1");
    addLanguageText(page, "63", {menuPageArea.width, 28}, plain(20, palette::gold))
        .at(stageCentre.x, usageBookLayout.area.top - 16);
    addBook(page, usageBookLayout, usageBookNames, std::move(book));
    addLanguageText(page, "64", usageNoteArea.size(), plain(14, palette::tan)).at(usageNoteArea.centre());
    return page;
}

} // namespace tessaloom::game
