/*
 * Decides at the start between loading an account and making one. Without a key the story plays,
 * and its OK asks the server for an id; a good reply saves the key, hides the clip and runs
 * userIDCheck() again.
 */
#include "game/firstrun/intro.h"

#include "game/core/account_load.h"
#include "game/firstrun/first_run.h"

namespace tessaloom::game {
namespace {

void tessaloomIDMake(Game& game, Clip& okButton)
{
    const platform::Form form{{"userGameName", "tessaloom"}, {"language", game.state.settings.tqLanguageString}};
    game.server.post("/tessaloom/make_id/", form, okButton.whileAlive([&game, &okButton](const Json& reply) {
        const std::string result = reply.field("result").text(), key = reply.field("key").text();
        if (result == "ok" && !key.empty()) {
            game.save.saveFncMySkey(key);
            hideFirstRun(game);
            // An "ok" without a key counts as a failure, and the button comes back for another
            // try.
            userIDCheck(game);
        } else if (result == "ok" || result == "Exist" || result == "error") {
            okButton.setVisible(true);
        }
    }));
}

void btnOk(Game& game, Clip& okButton)
{
    game.screen.focus0();
    // Hidden while the request runs, so that a second press cannot ask for a second account.
    okButton.setVisible(false);
    game.save.initSavdData();
    applyLanguage(game);
    tessaloomIDMake(game, okButton);
}

void introPlay(Game& game)
{
    showFirstRun(game, "인트로");
    Clip& okButton = firstRunClip(game)["btn_ok"];
    Clip& story = firstRunClip(game)["mc_intro"];
    okButton.setVisible(false);
    okButton.onPress([&game, &okButton] { btnOk(game, okButton); });
    // The button stays away until the story has reached its last frame.
    story.onFrame(storyEndFrame, [&okButton] { okButton.setVisible(true); });
    story.gotoAndPlay(2);
}

} // namespace

void userIDCheck(Game& game)
{
    if (game.state.account.tqMySkey.empty())
        introPlay(game);
    else
        tessaloomDataLoad(game);
}

} // namespace tessaloom::game
