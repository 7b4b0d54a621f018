/*
 * Draws the title: a scene with the hero, monsters and logo, and the ready button over it. Both
 * clips rest on frame 1 and stop again on their end frames, which the title's code listens for, so
 * the animations here must fit within those lengths.
 */
#include "game/lobby/title/title.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr float groundY = 575;

Symbol readyButton()
{
    Symbol face = captionButton("2", ButtonColor::Gold, readyButtonArea.size());
    Symbol button(readyButtonEndFrame);
    button.stopAt(1).stopAt(readyButtonEndFrame);
    button.add(std::move(face))
        .motion(times(4, pulse(1.05F, 36)))
        .timeline({{1, {}},
                   {5, {.scale = 1.12F, .flash = 0.7F}, Ease::Out},
                   {readyButtonEndFrame, {.scale = 0.8F, .opacity = 0}, Ease::In}});
    return button;
}

/// The hero hops off down the road, and the monsters in his way take to their heels.
void addFigures(Symbol& title)
{
    addTitleHero(title, "hero/idle").frame(1);
    std::vector<clip::Key> hops;
    // Keys lie 3 frames apart, from 2 to 20, each 22 further right. Odd ones are 26 up in the air
    // and even ones on the ground, so the sixth step lands at x 132; rising slows down and falling
    // speeds up.
    for (int hop = 0; hop <= 6; ++hop)
        hops.push_back({2 + 3 * hop,
                        {.x = 22 * static_cast<float>(hop), .y = hop % 2 == 1 ? -26.F : 0.F},
                        hop % 2 == 1 ? Ease::Out : Ease::In});
    addTitleHero(title, "hero/cheer").frames(2, readyClipEndFrame).timeline(std::move(hops));

    const std::pair<int, Point> monsters[] = {{3, {352, groundY - 22}}, {1, {292, groundY}}, {4, {416, groundY + 4}}};
    for (const auto& [monster, feet] : monsters)
        title.add(picture(numbered("monsters/monster", monster), {100, 120}))
            .pivot(0, 53)
            .at(feet)
            .timeline({{4, {}}, {18, {.x = 260, .rotation = 20}, Ease::In}});
}

Symbol readyClip()
{
    Symbol title(readyClipEndFrame);
    title.stopAt(1).stopAt(readyClipEndFrame);
    title.add(picture("scenes/title", stageSize)).at(stageCentre);
    addFigures(title);

    // The drawn logo stands for the title in every language; the text is there for whoever cannot see pictures.
    Symbol logo;
    addLanguageText(logo, "1", {420, 150}, plain(60)).posed({.opacity = 0});
    logo.add(picture("scenes/logo", {420, 150}));
    title.add(std::move(logo)).at(240, 190).motion({{{0, {.y = -60, .opacity = 0}}, {16, {}, Ease::Back}}});

    // The scrim is full on frame 23, one before the end frame, so the scene is already covered
    // when the lobby takes over.
    addScrim(title, 1).frames(14, readyClipEndFrame).timeline({{14, {.opacity = 0}}, {readyClipEndFrame - 1, {}}});
    return title;
}

} // namespace

Placement& addTitleHero(Symbol& owner, std::string pose)
{
    // The pivot lies near the foot of the 120 high picture, so the hero stands on the ground line
    // whatever his scale.
    return owner.add(picture(std::move(pose), {110, 120})).pivot(-5, 53).at(110, groundY).posed({.scale = 1.35F});
}

Symbol titleLook()
{
    Symbol look;
    look.add("mc_readyclip", readyClip());
    look.add("btn_ready", readyButton()).at(readyButtonArea.centre());
    return look;
}

} // namespace tessaloom::game
