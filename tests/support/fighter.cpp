/*
 * Takes a prepared player from the menu into a battle, and for a `Fighter` on past its intro.
 */
#include "support/fighter.h"

namespace tessaloom::test {

void enterBattle(PreparedPlayer& player, std::string_view opener)
{
    player.openMenu(opener);
    player.press(inMenu("btn_start"));
    player.waitFor(".", "game");
}

Fighter::Fighter(const Preparation& preparation) : PreparedPlayer(preparation)
{
    enterBattle(*this);
    bot().passIntro();
}

} // namespace tessaloom::test
