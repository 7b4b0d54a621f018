#include "game/firstrun/first_run.h"
#include "game/firstrun/intro.h"
#include "game/firstrun/tutorial_look.h"
#include "game/ui/motions.h"

namespace tessaloom::game {

Symbol firstRunLook()
{
    Symbol look(rewardWaitFrame);
    look.stopAt(1).stopAt(introFrame).stopAt(introFrame + 1).label(introFrame, "인트로");
    look.add(introLook()).frame(introFrame);

    // It keeps every touch from the game beneath, but while the player fights.
    look.add("mc_hit", clip::HitArea{stageSize})
        .at(stageCentre)
        .frames(firstStepFrame, fightFrame - 1)
        .frames(rewardFrame, rewardWaitFrame);
    look.label(firstStepFrame, std::string(firstStepLabel)).stopAt(fightFrame);
    for (int frameBefore = 0; const TutorialStep& step : tutorialSteps()) {
        const bool followsPassage = std::exchange(frameBefore, step.frame) != step.frame - 1;
        Placement& placed = look.stopAt(step.frame).add(stepLook(step)).frame(step.frame);
        if (followsPassage) placed.motion(fadeIn(8, step.delay));
    }

    look.stopAt(rewardFrame).label(rewardFrame, "inittuto_33");
    look.stopAt(rewardWaitFrame).label(rewardWaitFrame, "튜토리얼저장중");
    // Darker than a dialog's, as the cheering hero stands right over the title's logo.
    addScrim(look, 0.86F).frames(rewardFrame, rewardWaitFrame);
    look.add(rewardCardLook()).at(stageCentre + Point{0, 38}).frame(rewardFrame).motion(popIn());
    look.add(loadingSign()).at(stageCentre).frame(rewardWaitFrame);
    return look;
}

} // namespace tessaloom::game
