/*
 * Fills the rows of the mission page from the game's state and carries a claimed reward from the
 * button to the player. A press opens the wait page and asks the server to add the currency; the
 * reply saves the slot as done and shows the reward, and the player's yes redraws the page and
 * closes the dialog. The claim's slot, currency and amount travel between these steps in the
 * state's `missionClaim`, because the later handlers are given only the game.
 */
#include "game/progression/mission_page.h"

#include "game/progression/mission_look.h"
#include "game/progression/missions.h"
#include "game/ui/progress_bar.h"
#include "game/ui/widgets.h"

namespace tessaloom::game {
namespace {

std::string rewardText(Currency currency, int amount)
{
    return std::string(wordOf(currency)) + " " + std::to_string(amount);
}

void showMission(Clip& row, const MissionSlot& mission, Language language)
{
    const MissionType type = mission.missionTypeNum;
    row.setVisible(type != MissionType::None);
    // A slot without a mission has no name, goal or reward to look up, so its hidden row is left
    // as it was.
    if (type == MissionType::None) return;

    // A slot that stores no reward currency shows the one that belongs to its type.
    const Currency currency = mission.missionRewardTyp.value_or(rewardTyp(type));
    row["txt_name"].setText(missionName(type)[language]);
    row["txt_endnum"].setText(std::to_string(mission.missionEndNum));
    row["txt_progress"].setText(std::to_string(mission.missionProgressNum));
    row["txt_reward"].setText(rewardText(currency, mission.missionRewardNum));
    row["mc_guidetext"].gotoAndStop(numberOf(type));
    row["mc_icon"].gotoAndStop(numberOf(type));
    row["mc_prize"].gotoAndStop(wordOf(currency));
    row["mc_gauge"].gotoAndStop(progressFrame(mission.missionProgressNum, mission.missionEndNum));

    // One of three parts shows at a time: at 4 of 5 the prize, at 5 of 5 the button with the lit
    // card, and once claimed the done tag.
    row["mc_prize"].setVisible(mission.isMissionNum && !isClaimable(mission));
    row["btn_receive"].setVisible(isClaimable(mission));
    row["mc_effect"].setVisible(isClaimable(mission));
    row["mc_endtext"].setVisible(!mission.isMissionNum);
}

void missionViewSet(Game& game)
{
    if (!game.menu.shows(MenuType::Mission)) return;
    for (int slot = 1; const MissionSlot& mission : game.state.missions.slots)
        showMission(game.menu.panel().child("mc_missionclip", slot++), mission, game.language());
}

/// The slot stays active in the store until the server has paid, so a lost reply costs the player nothing.
void missionRewardPopUp(Game& game, int slot)
{
    MissionSlot& mission = game.state.missions.slots[slot];
    // This also stops a second press, since the first one has already made the slot inactive in
    // memory.
    if (!isClaimable(mission)) return;
    game.dialog.open(DialogPage::MissionRewardWait);
    game.state.missionClaim = {slot, mission.missionRewardTyp, mission.missionRewardNum};
    mission.isMissionNum = false;
    game.server.tessaloomAdd(*mission.missionRewardTyp, mission.missionRewardNum, "missionrewardadd");
}

void showReward(Game& game)
{
    constexpr Localized earned{"획득!", "earned!", "獲得!"};
    const auto& [slot, currency, amount] = game.state.missionClaim;
    game.dialog.moveTo(DialogPage::MissionReward);
    game.save.saveIsMissionNum(slot, false);
    // The currency's word serves as the frame label, so it must match the labels that
    // `missionPrize` sets.
    game.dialog["mc_missionrewardendclip"].gotoAndStop(wordOf(currency.value()));
    game.dialog["txt_missionrewardtext"].setText(rewardText(*currency, amount) + std::string(earned[game.language()]));
    goldZizodSet(game);
}

void missionRewardPopUpEnd(Game& game)
{
    goldZizodSet(game);
    missionViewSet(game);
    isMissionCheck(game);
    // The rows were refreshed above, so the tag is already visible when it is stamped; if the
    // panel has no such row, the animation is skipped.
    if (Clip* row = game.menu.panel().find(numbered("mc_missionclip", game.state.missionClaim.endMissionTypNum)))
        (*row)["mc_endtext"].animate(stampDown());
    game.dialog.close();
}

void enterPage(Game& game)
{
    for (int slot = 1; slot <= missionSlotCount; ++slot)
        game.menu.panel().child("mc_missionclip", slot)["btn_receive"].onPress([&game, slot] {
            game.screen.focus0();
            missionRewardPopUp(game, slot);
        });
    missionViewSet(game);
}

} // namespace

void installMissionPage(Game& game)
{
    game.menu.setHandlers(MenuType::Mission, {.onEnter = [&game] { enterPage(game); }});
    game.dialog.setHandlers(DialogPage::MissionReward, {.onYes = [&game] { missionRewardPopUpEnd(game); }});
    // Gold and gems come back as separate replies, but one handler serves both, as the claim
    // remembers which was asked for.
    for (const Currency currency : {Currency::Gold, Currency::Gem})
        game.server.continueOn({Direction::Add, currency}, DialogPage::MissionRewardWait,
                               [&game] { showReward(game); });
}

} // namespace tessaloom::game
