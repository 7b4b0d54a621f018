/*
 * Fills the view of the player's account and progress from the game's state and wires its copy
 * button. showInfoView calls myInfoSet each time it turns to this view, so the texts are as fresh
 * as the last turn and do not follow later changes by themselves. The panel must already be on the
 * info's frame.
 */
#include "game/lobby/info/my_info.h"

#include "game/data/tables/areas.h"
#include "game/data/tables/levels.h"
#include "game/lobby/player_texts.h"
#include "game/ui/motions.h"
#include "game/ui/progress_bar.h"

namespace tessaloom::game {
namespace {

using std::to_string;

std::string locationText(const GameState& state, GameType map)
{
    constexpr Localized allCleared{"CLEAR! 다음 업데이트를 기다려주세요!", "CLEAR! Please wait for the next update!",
                                   "CLEAR！次の更新をお待ちください！"};
    constexpr Localized dungeonClosed{"드래곤던전 : Lv10부터 이용 가능", "Dragon Dungeon: available from Lv10",
                                      "ドラゴンダンジョン：Lv10から利用可能"};
    const Language language = state.language();
    const MapPosition position = state.progress.position(map);
    // The lock is tested first, so a player below the level sees the notice whatever position is
    // stored for the dungeon.
    if (map == GameType::Dungeon && state.player.tqMyLevelNum < dungeonUnlockLevel)
        return std::string(dungeonClosed[language]);
    // Areas count from 1, so a position past the last one means that the map is cleared. This must
    // come before areaName, which would otherwise be asked for an area beyond the map's count.
    if (position.area > sizeOf(map).areas) return std::string(allCleared[language]);
    return std::string(areaName(map, position.area)[language]) + " - " + to_string(position.stage);
}

/// The bar shows the way from this level to the next, and is full at the last level.
void showExperience(Clip& panel, const Player& player, int experience)
{
    // The text shows total experience, while the bar counts from the level's start. With a start
    // of 100, a next of 250 and 160 gained, the text reads 160 / 250 and the bar gets 60 of 150.
    // Without a next level the bar's span is 0.
    const int start = levelMaxExp(player.tqMyLevelNum - 1).value_or(0);
    const std::optional<int> next = player.maxExpNum;
    panel["txt_expnum"].setText(to_string(experience) + " / " + (next ? to_string(*next) : "MAX"));
    panel["mc_expbar"].gotoAndStop(progressFrame(experience - start, next.value_or(start) - start));
}

void mcCopy(Game& game, Clip& button)
{
    game.screen.focus0();
    // Copies the whole key, although the panel shows it masked.
    game.platform.device.copyText(game.state.account.tqMySkey);
    button.animate(bump(1.15F));
}

} // namespace

void myInfoSet(Game& game, Clip& panel)
{
    const GameState& state = game.state;
    const BattleRecord& record = state.record;
    panel["txt_levelnum"].setText(to_string(state.player.tqMyLevelNum));
    showExperience(panel, state.player, state.progress.tqMyExpNum);
    panel["txt_1"].setText(playerTag(state.account.tqMyGameID, to_string(state.account.tqMyGameNum)));
    panel["txt_2"].setText(maskedKey(state.account.tqMySkey));
    panel["txt_3"].setText(to_string(state.hero.tqMyVitalNum));
    panel["txt_4"].setText(locationText(state, GameType::Area));
    panel["txt_5"].setText(locationText(state, GameType::Dungeon));
    // The record is written in English whatever the player's language, unlike the two locations
    // above.
    panel["txt_6"].setText(recordText(to_string(record.tqGameAroundNum), to_string(record.tqGameWinNum),
                                      to_string(record.tqGameLoseNum), Language::English));

    Clip& copy = panel["mc_copy"];
    copy["btn_blank"].onPress([&game, &copy] { mcCopy(game, copy); });
}

} // namespace tessaloom::game
