/*
 * Builds the speech bubble of a tutorial step, with the hero, the words, an illustration and an
 * OK. addGuideCard() measures the text first, sizes the bubble by it and then sets the text's box
 * inside the bubble. The helpers place their parts by these two rectangles, in the coordinates of
 * the stage. Only the words have an origin of their own, the centre of the box.
 */
#include "game/battle/battle_layout.h"
#include "game/firstrun/tutorial_look.h"
#include "game/texts/catalogue.h"
#include "game/ui/buttons.h"
#include "game/ui/element_emblem.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

using clip::Rect;

constexpr float sideMargin = 17, margin = 13;
constexpr float letterSize = 19, lineHeight = 24;
constexpr float chainHeight = 50;
constexpr Size okSize{116, 48};
constexpr clip::Color vitalCaptionColor = clip::rgb(0x990000), strongHighlight = clip::rgb(0xffff99);

/// The lines of the language that has most.
int lineCount(const Localized& markup)
{
    // Taking the longest language gives a step's card the same height in all of them. Two breaks
    // make three lines, and a text without breaks still counts as one.
    std::ptrdiff_t breaks = 0;
    for (const Language language : allLanguages) breaks = std::max(breaks, std::ranges::count(markup[language], '\n'));
    return static_cast<int>(breaks) + 1;
}

void strengthenHighlight(std::vector<clip::TextLine>& lines)
{
    // Runs without a colour of their own are left to the style's white.
    for (clip::TextLine& line : lines)
        for (clip::TextRun& run : line.runs)
            if (run.color) run.color = strongHighlight;
}

/// Adds a gauge's name on a plate.
void addCaption(Symbol& words, const std::string& key, Point centre, bool isVital)
{
    constexpr Size plate{124, 34};
    words.add(kit(isVital ? "plate" : "bubble", plate)).at(centre);
    words
        .add(textClip(languageText(key), {plate.width - 16, 26},
                      plain(17, isVital ? vitalCaptionColor : palette::white)))
        .at(centre);
}

/// A step's text with its captions, centred on the text's own box.
Symbol wordsLook(const TutorialStep& step, const Rect& box)
{
    using namespace battleLayout;
    const std::string key(step.textKey);
    const bool isMonsterLesson = step.extra == Extra::MonsterCaption;
    TextStyle style = plain(letterSize, palette::white, Align::Start);
    // The style wants a factor of the letter size, here 24 / 19, so that a line is as high as
    // addGuideCard() reckons.
    style.lineHeight = lineHeight / letterSize;
    style.wraps = isMonsterLesson;
    Symbol words = textClip(languageText(key), box.size(), style, isMonsterLesson ? strengthenHighlight : nullptr);

    if (step.extra == Extra::HeroCaptions) {
        // The gauges lie in stage coordinates, so the box's centre is taken off to place the
        // captions from the words' origin.
        addCaption(words, key + ".2", vitalGauge.centre() + Point{124, -7} - box.centre(), true);
        addCaption(words, key + ".3", actionPointGauge.centre() + Point{124, 7} - box.centre(), false);
    }
    if (isMonsterLesson)
        addCaption(words, key + ".2", monsterGauge(1, 1).centre() + Point{46, 38} - box.centre(), true);
    return words;
}

/// The elements' emblems from the weaker to the stronger, as the player will meet them in battle.
Symbol elementChain(float width)
{
    constexpr float side = 32;
    // The outer emblems touch both ends of the width. Four emblems on a width of 332, for example,
    // would stand 100 apart, at 16, 116, 216 and 316.
    const float step = (width - side) / (elementCount - 1);
    Symbol chain;
    for (int place = 0; const Element element : allElements) {
        const float x = side / 2 + step * static_cast<float>(place);
        // The sign stands halfway back to the emblem before, so the first has none. The count
        // rises only in the emblem's delay below, which makes them pop in two frames apart.
        if (place > 0) chain.add(text({14, side}, plain(14, palette::gold), "<")).at(x - step / 2, 0);
        chain.add(elementEmblem(element, side)).at(x, 0).motion(popIn(4 + 2 * place++));
    }
    return chain;
}

/// Adds the picture for which a card leaves room, beside its text's first lines or under its last.
void addIllustration(Symbol& card, Extra extra, const Rect& box)
{
    constexpr float side = 58;
    const float x = box.left + side / 2;
    // The chain starts at its own left edge, hence box.left. It lies in the extra 50 that
    // addGuideCard() puts under the text.
    if (extra == Extra::Elements) card.add(elementChain(box.width)).at(box.left, box.bottom() + chainHeight / 2 - 2);
    // It is only a picture of the button, and must not take touches.
    if (extra == Extra::ResetButton)
        card.add(iconButton("icons/reset", ButtonColor::Gold, {side, side})).at(x, box.centre().y).untouchable();
    if (extra == Extra::RandomBox) card.add(picture("board/random_box", side)).at(x, box.top + 2.2F * lineHeight);
}

/// A card over the battle's scene is spoken by the hero who stands there.
bool isOverScene(const TutorialStep& step)
{
    return step.frame >= firstGuideFrame && step.cardTop < battleLayout::scene.bottom();
}

/// The bubble takes the width that its speaker leaves.
Rect bubbleOf(const TutorialStep& step, float height)
{
    // The title's bubble keeps 52 free on both sides. The others end 6 from the right edge and
    // leave 120 or 98 on the left for the hero.
    if (step.extra == Extra::TitleHero) return {52, step.cardTop, stageSize.width - 104, height};
    const float left = isOverScene(step) ? 120 : 98;
    return {left, step.cardTop, stageSize.width - 6 - left, height};
}

void addHero(Symbol& card, const TutorialStep& step, const Rect& bubble)
{
    const clip::Picture tail = picture("kit/bubble_tail", {20, 24});
    if (step.extra == Extra::TitleHero) {
        // He stands on the title already, and speaks from there.
        card.add(tail).at(bubble.left + 60, bubble.bottom() + 4).posed({.rotation = -90});
        return;
    }
    const bool inScene = isOverScene(step);
    // At scale 0.86 the hero is about 103 high, so a centre 54 above the stage's lower edge keeps
    // his feet in view beside a low bubble.
    const Point beside{48, std::min(bubble.centre().y + 6, stageSize.height - 54)};
    // The hero cheers on the last step before the fight, and hops once by 10 as each card comes.
    card.add(picture(step.frame == fightFrame - 1 ? "hero/cheer" : "hero/idle", {110, 120}))
        .at(inScene ? battleLayout::hero : beside)
        .posed({.scale = inScene ? 1 : 0.86F})
        .motion({{{0, {}}, {4, {.y = -10}, Ease::Out}, {9, {}, Ease::In}}});
    card.add(tail).at(bubble.left - 4, bubble.centre().y + 6);
}

} // namespace

void addGuideCard(Symbol& look, const TutorialStep& step)
{
    // Three lines with an OK and no picture give 72 of text, 26 of margins and 18 of foot: a
    // bubble 116 high.
    const float textHeight = lineHeight * static_cast<float>(lineCount(languageText(step.textKey)));
    // The OK sits astride the bubble's lower edge.
    const float foot = step.control ? 0 : okSize.height / 2 - 6;
    const float pictureHeight = step.extra == Extra::Elements ? chainHeight : 0;
    const Rect bubble = bubbleOf(step, textHeight + pictureHeight + 2 * margin + foot);
    const Rect box{bubble.left + sideMargin, bubble.top + margin - 1, bubble.width - 2 * sideMargin, textHeight + 2};

    Symbol card;
    card.add("mc_bubble", kit("bubble", bubble.size())).at(bubble.centre());
    addHero(card, step, bubble);
    card.add("mc_languagetext" + std::string(step.textKey), wordsLook(step, box)).at(box.centre());
    addIllustration(card, step.extra, box);
    // A step with a control has no OK, and its bubble no foot.
    if (!step.control)
        card.add(step.button(), labelButton("OK", okSize))
            .at(bubble.right() - okSize.width / 2 - 18, bubble.bottom())
            .motion(times(10, pulse(1.07F, 30)));
    look.add(std::move(card)).motion({{{0, {.y = 14, .opacity = 0}}, {7, {}, Ease::Out}}});
}

} // namespace tessaloom::game
