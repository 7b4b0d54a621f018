/*
 * Builds the dialog bodies that present a prize: the daily bonus, a mission's reward and the
 * refill of lives. The first two share a window of rays and the leaping entrance, and the refill
 * uses the entrance for its row of lives. Texts and frames that depend on the outcome are left as
 * named children for the dialog's code to set.
 */
#include "game/progression/reward_look.h"

#include "game/progression/daily_rules.h"
#include "game/progression/life_rules.h"
#include "game/ui/row.h"

namespace tessaloom::game {
namespace {

constexpr Size showcaseSize{dialogWidth - 12, 216};

/// A prize leaps up out of nothing, shining.
clip::Motion leapIn(int delay)
{
    // With a delay of 3 the prize appears on frame 3, peaks 14 units above its place on frame 12
    // and lands on frame 20.
    return {{{delay, {.y = 30, .scale = 0.2F, .opacity = 0, .flash = 1}},
             {delay + 9, {.y = -14, .scale = 1.15F, .flash = 0.3F}, Ease::Out},
             {delay + 17, {}, Ease::Back}}};
}

/// A dark window full of rays, for a prize to stand in.
Symbol showcase(float prizeY)
{
    // The rays are wider than the window is tall, so they sit in a symbol of their own, whose mask
    // cuts them 5 units inside the edge without cutting the window.
    Symbol light;
    light.mask(clip::Rect::around({}, {showcaseSize.width - 10, showcaseSize.height - 10}));
    light.add(prizeRays(380)).at(0, prizeY);
    Symbol window;
    window.add(kit("well", showcaseSize));
    window.add(std::move(light)).untouchable();
    return window;
}

std::string bonusPicture(const DailyBonus& bonus)
{
    if (const Item* item = std::get_if<Item>(&bonus.prize)) return numbered("items/item", numberOf(*item));
    const Currency currency = std::get<Currency>(bonus.prize);
    return currency == Currency::Gold ? "items/gold2" : currency == Currency::Gem ? "items/gem2" : "icons/zizod";
}

Symbol dailyBonusClip()
{
    constexpr float captionY = 72;
    // The last bonus sets the number of frames, so the list must end with the highest frame.
    Symbol outcomes(dailyBonuses().back().frame);
    outcomes.stopEverywhere();
    for (const DailyBonus& bonus : dailyBonuses()) {
        outcomes.add(picture(bonusPicture(bonus), 124)).at(0, -24).frame(bonus.frame).motion(leapIn(3));
        if (const Item* item = std::get_if<Item>(&bonus.prize)) {
            // The first text has no suffix and the others count from one less than the item's
            // number, so item number 3 takes suffix 2.
            const std::string key = *item == Item::DoubleExp ? "155" : numbered("155_", numberOf(*item) - 1);
            addLanguageText(outcomes, key, {320, 40}, outlined(27, palette::white)).at(0, captionY).frame(bonus.frame);
        } else {
            // A currency shows its amount where an item shows its name.
            outcomes.add(text({200, 52}, outlined(40, palette::gold), std::to_string(bonus.amount)))
                .at(0, captionY)
                .frame(bonus.frame);
        }
    }
    return outcomes;
}

} // namespace

DialogBody dailyBonusBody()
{
    Symbol body;
    body.add(showcase(-24)).at(0, -24);
    body.add("mc_dairybonusclip", dailyBonusClip()).at(0, -24);
    addFlavourField(body, DialogPage::DailyBonus).at(0, 112);
    return {DialogPage::DailyBonus, 264, std::move(body)};
}

DialogBody missionRewardBody()
{
    Symbol body;
    body.add(showcase(-24));
    body.add("mc_missionrewardendclip", missionPrize(124)).at(0, -24).motion(leapIn(3));
    body.add("txt_missionrewardtext", text({320, 42}, outlined(29, palette::gold))).at(0, 72);
    return {DialogPage::MissionReward, showcaseSize.height + 4, std::move(body)};
}

DialogBody lifeRefillBody()
{
    // The stock is counted in units, so the number of icons follows from the units that make one
    // life.
    constexpr int lives = fullLifeStock / unitsPerLife;
    constexpr float pitch = 62;
    Symbol body;
    body.add(kit("well", {showcaseSize.width, 132}));
    // Each icon starts 2 frames after the one before it, so the lives leap up one after another.
    for (int life = 0; life < lives; ++life)
        body.add(currencyIcon(Currency::Life, 56)).at(inRow(life, lives, pitch), -24).motion(leapIn(2 + 2 * life));
    body.add(kit("gauge", {104, 36})).at(4, 36);
    body.add(currencyIcon(Currency::Zizod, 42)).at(-38, 36);
    body.add(text({56, 30}, outlined(23), std::to_string(lifeRefillPrice))).at(14, 36);
    return {DialogPage::ShortOfLife, 140, std::move(body)};
}

Symbol missionPrize(float side)
{
    Symbol prize = pictureFrames({"items/gem2", "items/gold2"}, side);
    // The labels must follow the order of the pictures above, because callers choose the frame by
    // the currency's word.
    prize.label(1, "Gem").label(2, "Gold");
    return prize;
}

} // namespace tessaloom::game
