/*
 * Connects the options' controls to the settings, the language and the device's browser. A change
 * is saved first, and then the control is redrawn from the game's state, by the same functions
 * that optionsSet uses to show the current settings at the start.
 */
#include "game/lobby/info/options.h"

#include "game/data/settings.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {
namespace {

void soundOptionSet(Game& game, Clip& panel)
{
    panel["mc_soundset"].gotoAndStop(game.state.settings.tqIsSound ? soundOnFrame : soundOffFrame);
}

void mcSoundset(Game& game, Clip& panel)
{
    game.screen.focus0();
    const bool wasOn = game.state.settings.tqIsSound;
    // Turning the sound off also silences what is already playing.
    if (wasOn) game.screen.sounds.stopAll();
    game.save.saveFncIsSound(!wasOn);
    soundOptionSet(game, panel);
}

void languageOptionSet(Game& game, Clip& panel)
{
    for (const Language language : allLanguages)
        panel.child("mc_lang", numberOf(language))
            .gotoAndStop(language == game.language() ? selectedFrame : normalFrame);
}

void languageSelect(Game& game, Clip& panel, Language language)
{
    game.save.saveFncMyLanguage(std::string(languageCodes[language]));
    applyLanguage(game);
    // Redrawn last, because the buttons are compared with game.language(), which has to follow the
    // new choice by then.
    languageOptionSet(game, panel);
}

// The handler keeps a reference to the page, so a temporary must not be passed; both callers use
// members of buildSettings.
void wireLink(Game& game, Clip& button, const PageLink& page)
{
    button.onPress([&game, &page] {
        game.screen.focus0();
        game.platform.device.openLink(std::string(page.url));
    });
}

} // namespace

void optionsSet(Game& game, Clip& panel)
{
    wireLink(game, panel["btn_blank1"], buildSettings.communityPage);
    wireLink(game, panel["btn_blank2"], buildSettings.socialPage);

    soundOptionSet(game, panel);
    panel["mc_soundset.btn_blank"].onPress([&game, &panel] { mcSoundset(game, panel); });

    languageOptionSet(game, panel);
    for (const Language language : allLanguages)
        panel.child("mc_lang", numberOf(language))["btn_blank"].onClick(
            [&game, &panel, language] { languageSelect(game, panel, language); });
}

} // namespace tessaloom::game
