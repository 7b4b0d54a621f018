#include "game/firstrun/first_run.h"
#include "game/firstrun/intro.h"

namespace tessaloom::game {

clip::Symbol firstRunLook()
{
    clip::Symbol look(introFrame);
    look.stopAt(1).stopAt(introFrame).label(introFrame, "인트로");
    look.add(introLook()).frame(introFrame);
    return look;
}

} // namespace tessaloom::game
