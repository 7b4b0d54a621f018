#pragma once

#include "clip/geometry.h"
#include "game/data/state/choices.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::game {

/// The tutorial's frames in the first-run clip. Between a step and the next, the clip may play through a passage.
inline constexpr int firstStepFrame = 4, firstGuideFrame = 93, fightFrame = 101;
inline constexpr int rewardFrame = 102, rewardWaitFrame = 103;
inline constexpr std::string_view firstStepLabel = "inittuto_1";

/// What a step's button does besides moving on. Each is what the player's own press would do there.
enum class Deed { Nothing, LeaveTitle, OpenPage, ClosePage, ShowOptions, PickSkill, PrepareBattle, StartBattle };

/// Where the arrow that points at a spotlight stands.
enum class Arrow { Absent, Above, Below, Corner };

/// A part of the screen that a step speaks of.
struct Spotlight {
    clip::Rect area;
    Arrow arrow = Arrow::Absent;
};

/// What a step shows besides its spotlights and its card.
enum class Extra {
    None,
    TitleHero,
    Elements,
    Marker,
    Drag,
    ResetButton,
    RandomBox,
    Cross,
    HeroCaptions,
    MonsterCaption
};

/// One step that waits for its button.
struct TutorialStep {
    std::string_view name;
    int frame;
    std::string_view textKey; ///< empty when it has no card
    float cardTop = 0;
    std::vector<Spotlight> lights;
    /// The game's own control that the step's button lies over. Without one, the button is the card's OK.
    std::optional<clip::Rect> control;
    Deed deed = Deed::Nothing;
    MenuType page = MenuType::None; ///< the page that the deed opens or works on
    Extra extra = Extra::None;
    int delay = 0; ///< the frames for which the screen beneath is still arriving

    std::string button() const { return "btn_tuto" + std::string(name); }
};

/// All the steps up to the first battle's fight, in order.
std::span<const TutorialStep> tutorialSteps();

} // namespace tessaloom::game
