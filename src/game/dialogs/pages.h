#pragma once

#include "game/data/currency.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessaloom::game {

/// The pages of the message dialog, by frame.
enum class DialogPage {
    ItemBuy = 2,
    ItemBuyWait,
    ItemBought,
    ShortOfGold,
    ShortOfZizod,
    GoldBuy,
    GoldBuyWait,
    GoldBought,
    Drawing,
    DrawingWait,
    DrawingRuns,
    Learn,
    LearnWait,
    Learned,
    Train,
    TrainWait,
    Trained,
    SpecialTrain,
    SpecialTrainWait,
    SpecialTrained,
    GemBuy,
    GemBuyWait,
    GemBought,
    ShortOfGems,
    UseReward,
    DailyBonus,
    DailyBonusWait,
    ShortOfLife,
    LifeBuyWait,
    LevelUp,
    MissionRewardWait,
    MissionReward,
    CouponEntry,
    CouponWait,
    CouponNotFound,
    CouponUsed,
    CouponAlreadyReceived,
    CouponRewarded,
    BattleWait,
    Loading,
    LeaveBattle = 46,
    Update,
};

enum class PageKind {
    Question, ///< YES and NO
    Prices,   ///< a gold price, a zizod price and NO
    Notice,   ///< OK
    Done,     ///< OK, and a fanfare
    Wait,     ///< no button: a reply moves it on
    Shield,   ///< an unseen wait, while something worth watching goes on behind it
};

/// One of the two ways to pay on a page.
struct PriceChoice {
    int amount = 0;
    std::string_view captionKey;
};

/// One row of the page catalogue.
struct PageInfo {
    DialogPage page;
    std::string_view label;
    PageKind kind;
    std::string_view textKey; ///< empty when the page has no fixed text
    int buttonNumber = 0;     ///< the n of btn_yes<n> and btn_no<n>
    PriceChoice gold, zizod;

    bool isWait() const { return kind == PageKind::Wait || kind == PageKind::Shield; }
    bool hasNo() const { return kind == PageKind::Question || kind == PageKind::Prices; }
    const PriceChoice& price(Currency currency) const { return currency == Currency::Gold ? gold : zizod; }

    std::string yesName() const { return "btn_yes" + std::to_string(buttonNumber); }
    std::string noName() const { return "btn_no" + std::to_string(buttonNumber); }
    std::string priceName(Currency currency) const { return yesName() + (currency == Currency::Gold ? "_1" : "_2"); }
};

std::span<const PageInfo> dialogPages();
const PageInfo& infoOf(DialogPage page);

} // namespace tessaloom::game
