#pragma once

#include "game/data/tables/flavour.h"
#include "game/dialogs/pages.h"

#include <string_view>

namespace tessaloom::game {

/// A dialog page that shows a skill, and the instances that it shows it in.
struct LessonPage {
    DialogPage page;
    std::string_view picture;
    std::string_view levelView; ///< empty when the page shows no level
};

/// One of the three ways to pay for a skill's next level. The gold and zizod prices are those of its first page.
struct Lesson {
    LessonPage confirm;
    DialogPage wait;
    LessonPage done;
    std::string_view gainKey; ///< the text under the headline of its last page, if any
    FlavourGroup flavour;
    int gems;
    std::string_view reasonTag, goldReasonTag;

    /// Learning gives a skill its first level; everything after that is training.
    constexpr bool isTraining() const { return confirm.page != DialogPage::Learn; }
};

inline constexpr Lesson learning{.confirm = {DialogPage::Learn, "mc_skillbuydp"},
                                 .wait = DialogPage::LearnWait,
                                 .done = {DialogPage::Learned, "mc_skillbuyenddp"},
                                 .flavour = FlavourGroup::SkillLearned,
                                 .gems = 50,
                                 .reasonTag = "skilllearninguse",
                                 .goldReasonTag = "skilllearninguse"};

inline constexpr Lesson training{.confirm = {DialogPage::Train, "mc_skilltrainingbuydp", "mc_skilllevelview11"},
                                 .wait = DialogPage::TrainWait,
                                 .done = {DialogPage::Trained, "mc_skilltrainingbuyenddp", "mc_skilllevelview12"},
                                 .gainKey = "98",
                                 .flavour = FlavourGroup::SkillTrained,
                                 .gems = 30,
                                 .reasonTag = "skillltraininguse", // so the server's books spell it
                                 .goldReasonTag = "skilltraininguse"};

inline constexpr Lesson specialTraining{
    .confirm = {DialogPage::SpecialTrain, "mc_specialskilltrainingbuydp", "mc_specialskilllevelview13"},
    .wait = DialogPage::SpecialTrainWait,
    .done = {DialogPage::SpecialTrained, "mc_specialskilltrainingbuyenddp", "mc_specialskilllevelview14"},
    .gainKey = "103",
    .flavour = FlavourGroup::SkillTrained,
    .gems = 30,
    .reasonTag = "specialskilllearninguse",
    .goldReasonTag = "specialskilllearninguse"};

inline constexpr const Lesson* allLessons[] = {&learning, &training, &specialTraining};

} // namespace tessaloom::game
