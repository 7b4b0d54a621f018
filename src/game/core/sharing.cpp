/*
 * Puts a subject and a line of text together in the player's language and hands them, with the
 * store link, to the platform's share service.
 */
#include "game/core/sharing.h"

#include "game/core/game.h"
#include "game/data/settings.h"

namespace tessaloom::game {
namespace {

constexpr Localized subject{"Tessaloom: Vexmire", "Tessaloom: Vexmire ", "Tessaloom "};
constexpr Localized invitation{"짜릿한 퍼즐게임의 손맛을 느껴보세요!!", "Feel the thrill of handmade puzzle game!",
                               "爽快なパズルゲームの手応えを感じてください!"};
constexpr Localized victory{"Vexmire 승리!!", "Vexmire victory!!", "Vexmireの勝利!!"};

} // namespace

void sendGenericMessage(Game& game, ShareKind kind)
{
    if (!game.platform.sharing.isAvailable()) return;
    // Defeat and MyInfo share the invitation; only Victory gets the boast.
    const Localized& line = kind == ShareKind::Victory ? victory : invitation;
    // The texts are views, so they are copied into strings before they are joined and passed on.
    game.platform.sharing.share(std::string(subject[game.language()]),
                                std::string(line[game.language()]) + " " + std::string(buildSettings.storeLinkURL));
}

} // namespace tessaloom::game
