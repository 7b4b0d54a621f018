/*
 * Builds the splash: a loading sign on the first frame, then a picture and a name that arrive in
 * turn, hold until frame 30 and fade out together.
 */
#include "game/root/start_up.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {

Symbol splashLook()
{
    constexpr clip::Pose gone{.opacity = 0};
    Symbol splash(splashEndFrame);
    // The first stop keeps the loading sign up until the clip is played, and the last keeps it
    // from looping.
    splash.stopAt(1).stopAt(splashEndFrame);
    splash.add(loadingSign()).at(stageCentre).frame(1);
    splash.add(picture("scenes/maker", 200))
        .at(240, 350)
        .frames(2, splashEndFrame)
        .timeline({{2, {.scale = 0.5F, .rotation = -40, .opacity = 0}},
                   {13, {}, Ease::Back},
                   {30, {}},
                   {splashEndFrame, gone}});
    splash.add(text({360, 56}, outlined(38, palette::gold), "Quorvane"))
        .at(240, 490)
        .frames(2, splashEndFrame)
        .timeline({{6, {.y = 16, .opacity = 0}}, {15, {}, Ease::Out}, {30, {}}, {splashEndFrame, gone}});
    return splash;
}

} // namespace tessaloom::game
