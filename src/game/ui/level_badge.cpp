/*
 * Builds a skill's level as a number on a gauge plate, all scaled from one height: at 24 the plate
 * is 32.4 wide and the letters 14.88.
 */
#include "game/ui/level_badge.h"

namespace tessaloom::game {

clip::Picture levelPlate(float height)
{
    return kit("gauge", {height * 1.35F, height});
}

clip::TextBlock levelNumber(float height)
{
    return text({height, height}, plain(height * 0.62F, palette::gold));
}

Symbol levelBadge(float height)
{
    Symbol badge;
    badge.add(levelPlate(height));
    badge.add("txt_num", levelNumber(height));
    return badge;
}

} // namespace tessaloom::game
