#pragma once

#include "support/prepared_player.h"

namespace tessaloom::test {

inline std::string inShop(std::string_view path)
{
    return inMenu("mc_shopclip.") + std::string(path);
}

/// A player who has the shop open.
class Shopper : public PreparedPlayer {
public:
    Shopper(const Preparation& preparation, int tab) : PreparedPlayer(preparation)
    {
        openMenu("mc_btn_shop");
        turnTo(tab);
        forgetEvents();
    }

    void turnTo(int tab) { press(inMenu("mc_shop" + std::to_string(tab))); }
    int tab() { return frame(inMenu("mc_shopclip")); }

    /// Whether the resource bar, the device's store and the server hold the same totals.
    bool totalsAgree()
    {
        const std::pair<const char*, const char*> totals[] = {
            {"txt_gold", "tqGoldNum"}, {"txt_gem", "tqJewelNum"}, {"txt_zizod", "tqZizodNum"}};
        for (const auto& [field, key] : totals)
            if (text(field) != std::to_string(accountNumber(key)) || storedNumber(key) != accountNumber(key))
                return false;
        return true;
    }
};

} // namespace tessaloom::test
