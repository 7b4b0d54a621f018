/*
 * Draws the intro: a night sky, the OK, and between them the story as a clip of its own, which
 * rests on frame 1 until it is played and stops at its end.
 */
#include "game/firstrun/intro.h"
#include "game/texts/intro_story.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {
namespace {

/// The three scenes of the story, dealt one after the other like cards.
void addScenes(Symbol& story)
{
    struct Scene {
        Point centre;
        float scale, tilt;
    };
    constexpr Scene scenes[] = {{{128, 100}, 0.56F, -4}, {{352, 108}, 0.56F, 4}, {{240, 272}, 0.86F, -1}};
    for (int number = 1; const Scene& scene : scenes) {
        // The scenes start at frames 2, 8 and 14 and take 10 frames each, so the last lies still
        // at 24, before the story ends at 26.
        const int start = 6 * number - 4;
        story.add(picture(numbered("scenes/story", number++), {400, 240}))
            .at(scene.centre)
            .posed({.scale = scene.scale, .rotation = scene.tilt})
            .timeline({{start, {.y = 30, .scale = 0.8F, .opacity = 0}}, {start + 10, {}, Ease::Back}});
    }
}

} // namespace

Symbol introLook()
{
    TextStyle style = outlined(20);
    style.lineHeight = 1.12F;

    Symbol story(storyEndFrame);
    story.stopAt(1).stopAt(storyEndFrame);
    addScenes(story);
    // The text is fully there just as the story stops and the OK appears.
    story.add("mc_languagetext", textClip(introStory, {452, 316}, style))
        .at(240, 556)
        .timeline({{12, {.y = 16, .opacity = 0}}, {storyEndFrame, {}, Ease::Out}});

    Symbol intro;
    intro.add(picture("scenes/night", stageSize)).at(stageCentre);
    intro.add("mc_intro", std::move(story));
    intro.add("btn_ok", labelButton("OK", {170, 62})).at(240, 734);
    return intro;
}

} // namespace tessaloom::game
