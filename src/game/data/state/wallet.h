/*
 * Holds four totals that can be reached by field name or by Currency, with both ways using the
 * same storage.
 */
#pragma once

#include "game/data/currency.h"

namespace tessaloom::game {

/// The device's copy of the server's totals.
struct Wallet {
    int tqZizodNum = 0;
    int tqGoldNum = 0;
    int tqJewelNum = 0;
    int tqMyLifeNum = fullLifeStock;

    constexpr int& operator[](Currency currency) { return this->*total(currency); }
    constexpr int operator[](Currency currency) const { return this->*total(currency); }

    bool operator==(const Wallet&) const = default;

private:
    // Gives a pointer to member, so one table serves both operators. Its entries must follow the
    // numbering of Currency.
    static constexpr int Wallet::*total(Currency currency)
    {
        return Numbered<int Wallet::*, currencyCount>{&Wallet::tqZizodNum, &Wallet::tqGoldNum, &Wallet::tqJewelNum,
                                                      &Wallet::tqMyLifeNum}[currency];
    }
};

} // namespace tessaloom::game
