#pragma once

#include "game/data/currency.h"
#include "game/data/item.h"
#include "game/data/language.h"
#include "game/dialogs/pages.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the shop sells, and for how much.

namespace tessaloom::game {

/// The shop's tabs. The number is the tab's frame of `mc_shopclip`.
enum class ShopTab { Items = 1, Drawing, Gold, Gems };

inline constexpr auto allShopTabs = enumerators<ShopTab, 4>();

/// The entry after the eight items, which holds one of each.
inline constexpr int packageEntry = itemCount + 1;

/// One thing on sale.
struct ShopEntry {
    int price;
    int amount; ///< how many of its item, or how much gold or how many gems, a purchase grants
    Localized name, explanation;
};

/// One tab of things on sale, and the dialog pages that a purchase from it walks through.
struct Shelf {
    ShopTab tab;
    std::string_view word; ///< "item", "gold" or "gem", of which its instance names, pictures and reason tags are made
    std::string_view detailBox;
    Currency paidWith;
    std::optional<Currency> packsOf; ///< nothing for the battle items
    DialogPage question, wait, done;
    std::span<const ShopEntry> entries;

    int size() const { return static_cast<int>(entries.size()); }
    /// Entries count from 1.
    const ShopEntry& entry(int number) const { return entries[static_cast<std::size_t>(number) - 1]; }
    std::string picture(int number) const;

    std::string entryButton(int number) const { return spell("btn_", std::to_string(number)); }
    std::string highlight() const { return spell("mc_", "select"); }
    std::string buyButton() const { return spell("btn_", "buy"); }
    std::string questionPicture() const { return spell("mc_", "buyclip"); }
    std::string donePicture() const { return spell("mc_", "buyendclip"); }
    std::string paymentTag() const { return spell("", "buy"); }
    std::string creditTag() const { return spell("", "buyadd"); }

private:
    std::string spell(std::string before, std::string_view after) const { return before.append(word).append(after); }
};

/// The items, the gold packs and the gem packs.
std::span<const Shelf> shelves();

/// The frame of `mc_priceicon` that shows gold or zizod.
constexpr int priceIconFrame(Currency currency)
{
    return currency == Currency::Gold ? 1 : 2;
}

} // namespace tessaloom::game
