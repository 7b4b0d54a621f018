/*
 * Builds the two clips that the overlay plays and finds by name. Nothing is placed on frame 1,
 * where they stop, so they are unseen at rest.
 */
#include "standins/overlay_look.h"

#include "game/ui/motions.h"
#include "game/ui/widgets.h"

namespace tessaloom::standins {
namespace {

using namespace game;

Symbol videoCard()
{
    constexpr int seconds = 3, last = seconds * clip::framesPerSecond + 1;
    Symbol video(last);
    video.stopAt(1);
    addScrim(video, 0.94F).frames(2, last).motion(fadeIn(5));
    video.add(picture("scenes/logo", {336, 120})).at(240, 200).frames(2, last).motion(popIn());
    video.add(picture("scenes/video", {400, 240})).at(240, 390).frames(2, last).motion(popIn(3));
    video.add(kit("gauge", {400, 24})).at(240, 540).frames(2, last);
    // The pivot is the left edge, half of 392 from the middle, so the bar grows rightwards from
    // 240 - 196 = 44. It starts about 12 wide, 0.03 of its length.
    video.add(kit("gauge_fill", {392, 16}))
        .pivot(-196, 0)
        .at(44, 540)
        .posed({.tint = palette::gold})
        .frames(2, last)
        .timeline({{2, {.scaleX = 0.03F}}, {last, {}, Ease::Linear}});
    for (int second = 0; second < seconds; ++second) {
        // Counts 3, 2, 1: the first number starts on frame 2, and the third ends exactly on the
        // last frame.
        const int first = 2 + second * clip::framesPerSecond;
        video.add(text({80, 56}, outlined(40), std::to_string(seconds - second)))
            .at(240, 596)
            .frames(first, first + clip::framesPerSecond - 1)
            .motion(bump());
    }
    return video;
}

Symbol copiedToast()
{
    constexpr Localized copied{"메시지를 클립보드에 복사했습니다.", "Message copied to the clipboard.",
                               "メッセージをクリップボードにコピーしました。"};
    constexpr int last = 66;
    Symbol bubble;
    bubble.add(kit("bubble", {440, 56}));
    bubble.add(textClip(copied, {408, 40}, plain(19)));
    Symbol toast(last);
    // Drops in from 30 higher over frames 2 to 9, rests until frame 58 and has faded out by 66.
    toast.stopAt(1)
        .add(std::move(bubble))
        .at(240, 48)
        .frames(2, last)
        .timeline({{2, {.y = -30, .opacity = 0}}, {9, {}, Ease::Back}, {last - 8, {}}, {last, {.opacity = 0}}});
    return toast;
}

} // namespace

Symbol overlayLook()
{
    Symbol overlay;
    overlay.add("mc_video", videoCard());
    overlay.add("mc_toast", copiedToast()).untouchable();
    return overlay;
}

} // namespace tessaloom::standins
