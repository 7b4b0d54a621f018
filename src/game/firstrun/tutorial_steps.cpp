/*
 * Builds the table that drives the tutorial up to the first fight: each row ties a frame of the
 * first-run clip to a text, the areas to light, the control to press and what that press does.
 * Many areas come from the layouts of the pages, so a light moves along with the part it shows.
 * installTutorial hooks each row to its frame, enterStep wires its button, and stepLook draws it.
 */
#include "game/firstrun/tutorial_steps.h"

#include "game/battle/battle_layout.h"
#include "game/lobby/info/info_layout.h"
#include "game/lobby/lobby_layout.h"
#include "game/lobby/map/map_layout.h"
#include "game/lobby/ranking/ranking_layout.h"
#include "game/lobby/title/title.h"
#include "game/menu/menu_look.h"
#include "game/skills/layout.h"

namespace tessaloom::game {
namespace {

using clip::Rect;

/// A menu page from its top down to a line.
constexpr Rect pageDownTo(float bottom)
{
    // The bottom is a line on the stage, not a height: 498 gives a height of 498 less the page's
    // top.
    return {menuPageArea.left, menuPageArea.top, menuPageArea.width, bottom - menuPageArea.top};
}

/// A row of the skill page's normal skills.
Rect normalSkills(int first, int last)
{
    const auto slot = [](int number) {
        return Rect::around(skillBookLayout.slot(SkillKind::Normal, number), {86, 86});
    };
    // The box around the two end slots takes in those between them only while they all lie in one
    // row. normalSkills(5, 7) covers slot 6 in this way, and slots 1 to 4 need a box of their own.
    return slot(first).united(slot(last));
}

// Rows are filled by position in the order of TutorialStep's fields, so an empty pair of braces
// keeps the place of a control or page when a later field is set. Extra is spelled out, as its
// None would clash with the one from MenuType. After a press the clip plays on from frame + 1: 42
// leads straight to the step at 43, 64 leads into the passage before 93, and 100 leads to
// fightFrame. A new step therefore needs a frame that fits this run.
std::vector<TutorialStep> makeSteps()
{
    using enum Arrow;
    using enum Deed;
    using enum MenuType;
    using namespace battleLayout;
    using namespace lobbyLayout;

    const Rect close = menuCloseButton;
    const Rect optionsTab = Rect::around(rightTabCentre, menuTabSize);
    const Rect myInfo = infoLayout::levelRow.united(infoLayout::recordRow);
    const Rect links = infoLayout::communityRow.united(infoLayout::mailRow);
    const Rect specialSkills = skillBookLayout.rows(SkillKind::Special);
    const Rect heroGauges = vitalGauge.united(actionPointGauge);
    // This band and the next are one cell thick and cross at the board's centre, where addCross
    // puts its lights and its block for the same step.
    const Rect middleRow = Rect::around(board.centre(), {board.width, cellSide});
    const Rect middleColumn = Rect::around(board.centre(), {cellSide, board.height});
    const Rect monsters{vitalGauge.right() + 10, 46, 338, 180};
    const Rect reset = resetButton.united(resetCount);
    // A union is a single rectangle, so the gaps between board, tray and reset button are lit as
    // well.
    const Rect table = board.united(tray).united(reset);

    // clang-format off
    return {
        // step  frame text  card  spotlights                                 control, deed and page
        {"1",    4,   "128", 296, {},                                         readyButtonArea, LeaveTitle, {}, Extra::TitleHero},
        {"2",    42,  "129", 126, {{totals, Below}},                          menuButton(1), OpenPage, MyInfo},
        {"3",    43,  "130", 600, {{myInfo, Below}},                          optionsTab, ShowOptions, MyInfo},
        {"4",    44,  "131", 600, {{infoLayout::soundRow, Below}, {links, Below}}, close, ClosePage, MyInfo},
        {"5",    45,  "",    0,   {},                                         menuButton(2), OpenPage, Skill},
        {"6",    46,  "132", 276, {{skillBookLayout.tabs(), Below}},          {}, Nothing, {}, Extra::Elements},
        {"7",    47,  "133", 590, {{specialSkills, Below}}},
        {"8",    48,  "134", 480, {{normalSkills(1, 4)}, {normalSkills(5, 7), Below}}, {}, PickSkill, Skill},
        {"9",    49,  "135", 336, {{skillCardArea, Above}},                   close, ClosePage, Skill},
        {"10",   50,  "",    0,   {},                                         menuButton(3), OpenPage, Shop},
        {"11",   51,  "136", 570, {{pageDownTo(498), Below}},                 close, ClosePage, Shop},
        {"12",   52,  "",    0,   {},                                         menuButton(4), OpenPage, Ranking},
        {"13",   53,  "137", 694, {{pageDownTo(rankingLayout::list.bottom()), Corner}}, close, ClosePage, Ranking},
        {"14",   54,  "",    0,   {},                                         menuButton(5), OpenPage, Achievements},
        {"15",   55,  "139", 660, {{pageDownTo(usageBookLayout.area.bottom()), Corner}}, close, ClosePage, Achievements},
        {"16",   56,  "",    0,   {},                                         mapButton, OpenPage, Map},
        {"17",   57,  "140", 677, {{pageDownTo(mapLayout::stages.bottom()), Corner}}, close, ClosePage, Map},
        {"18",   58,  "",    0,   {},                                         missionButton, OpenPage, Mission},
        {"19",   59,  "141", 680, {{pageDownTo(636), Corner}},                close, ClosePage, Mission},
        {"20",   60,  "142", 410, {},                                         firstArea, PrepareBattle, GameReady, Extra::Marker},
        {"21",   61,  "143", 290, {{loadoutDeckArea, Below}}},
        {"22",   62,  "144", 616, {{loadoutBookLayout.area, Above}}},
        {"23",   63,  "145", 346, {{livesArea, Above}}},
        {"24",   64,  "",    0,   {},                                         startButtonArea, StartBattle, GameReady},

        {"25",   93,  "146", 26,  {{table}},                                  {}, Nothing, {}, Extra::Drag, 22},
        {"26",   94,  "147", 370, {{tray, Above}, {vitalGauge, Below}}},
        {"27",   95,  "148", 466, {{reset, Above}},                           {}, Nothing, {}, Extra::ResetButton},
        {"27_1", 96,  "149", 394, {{reset, Above}},                           {}, Nothing, {}, Extra::RandomBox},
        {"28",   97,  "150", 62,  {{middleRow}, {middleColumn}},              {}, Nothing, {}, Extra::Cross},
        {"29",   98,  "151", 304, {{heroGauges, Below}},                      {}, Nothing, {}, Extra::HeroCaptions},
        {"30",   99,  "152", 304, {{monsters, Below}},                        {}, Nothing, {}, Extra::MonsterCaption},
        {"31",   100, "153", 50,  {{table}},                                  {}, Nothing, {}, Extra::Drag},
    };
    // clang-format on
}

} // namespace

std::span<const TutorialStep> tutorialSteps()
{
    // Made at the first call and not changed afterwards. The handlers of installTutorial and
    // enterStep keep references to single steps, so the vector must neither be rebuilt nor grow.
    static const std::vector<TutorialStep> steps = makeSteps();
    return steps;
}

} // namespace tessaloom::game
