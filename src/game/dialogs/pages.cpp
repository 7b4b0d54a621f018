/*
 * Holds the fixed table behind the message dialog: for each page its kind, text, button number and
 * prices. The dialog hooks its frames by walking the whole table, and looks up single rows by
 * page.
 */
#include "game/dialogs/pages.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

using enum DialogPage;
using enum PageKind;

// The two price columns are gold, then zizod: Drawing costs 200 gold on `btn_yes8_1` or 10 zizod
// on `btn_yes8_2`. Waits leave the button number at 0, as they have no buttons.
constexpr PageInfo catalogue[] = {
    {ItemBuy, "아이템구입", Question, "79", 1},
    {ItemBuyWait, "아이템구입중", Wait},
    {ItemBought, "아이템구입완료", Done, "80", 2},
    {ShortOfGold, "골드부족", Question, "81", 3},
    {ShortOfZizod, "드림부족", Question, "82", 4},
    {GoldBuy, "골드구입", Question, "83", 6},
    {GoldBuyWait, "골드구입중", Wait},
    {GoldBought, "골드구입완료", Done, "86", 7},
    {Drawing, "뽑기", Prices, "87", 8, {200, "88"}, {10, "89"}},
    {DrawingWait, "뽑기준비중", Shield},
    {DrawingRuns, "뽑기진행중", Shield},
    {Learn, "스킬배우기", Prices, "90", 9, {600, "91"}, {30, "92"}},
    {LearnWait, "스킬배우는중", Wait},
    {Learned, "스킬배우기완료", Done, "93", 10},
    {Train, "스킬수련", Prices, "94", 11, {400, "95"}, {20, "96"}},
    {TrainWait, "스킬수련중", Wait},
    {Trained, "스킬수련완료", Done, "97", 12},
    {SpecialTrain, "스페셜스킬수련", Prices, "99", 13, {600, "100"}, {30, "101"}},
    {SpecialTrainWait, "스페셜스킬수련중", Wait},
    {SpecialTrained, "스페셜스킬수련완료", Done, "102", 14},
    {GemBuy, "젬구입", Question, "104", 15},
    {GemBuyWait, "젬구입중", Wait},
    {GemBought, "젬구입완료", Done, "105", 16},
    {ShortOfGems, "젬부족", Question, "106", 17},
    {UseReward, "업적보상", Done, "107", 18},
    {DailyBonus, "데일리보너스", Done, "108", 19},
    {DailyBonusWait, "데일리보너스받는중", Wait},
    {ShortOfLife, "라이프부족", Question, "109", 20},
    {LifeBuyWait, "라이프구매중", Wait},
    {LevelUp, "레벨업", Notice, "110", 21}, // its opener plays a fanfare of its own
    {MissionRewardWait, "미션보상받는중", Wait},
    {MissionReward, "미션보상받기", Done, "", 22},
    {CouponEntry, "쿠폰입력", Question, "114", 23},
    {CouponWait, "쿠폰처리중", Wait},
    {CouponNotFound, "없는쿠폰번호", Notice, "115", 24},
    {CouponUsed, "사용한쿠폰번호", Notice, "116", 25},
    {CouponAlreadyReceived, "쿠폰아이템받음", Notice, "117", 26},
    {CouponRewarded, "쿠폰아이템받기완료", Done, "118", 27},
    {BattleWait, "Vexmire준비", Wait},
    {Loading, "로딩", Wait},
    {LeaveBattle, "Vexmire종료", Question, "120", 31},
    {Update, "버전업데이트", Question, "121", 32},
};

// Counting on from ItemBuy at 2, Loading comes out at 41. A page put in or taken out between them
// shifts the later frames and stops the build here.
static_assert(static_cast<int>(Loading) == 41, "the pages' frames are fixed");

} // namespace

std::span<const PageInfo> dialogPages()
{
    return catalogue;
}

const PageInfo& infoOf(DialogPage page)
{
    // Searches by page and not by position, since frames 42 to 45 are left out. The page must have
    // a row, for the result is used unchecked.
    return *std::ranges::find(catalogue, page, &PageInfo::page);
}

} // namespace tessaloom::game
