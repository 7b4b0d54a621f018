#pragma once

#include "game/data/language.h"

#include <span>

namespace tessaloom::game {

/// One key of the catalogue: a text of its own, or a repeat of another key's.
struct TextEntry {
    std::string_view key;
    Localized text;
    std::string_view repeats;
    bool isHighlighted = false;
};

/// A key that reads as another one, which has a text of its own.
constexpr TextEntry alias(std::string_view key, std::string_view original)
{
    return {.key = key, .repeats = original};
}

/// The caption of a selected button or tab: its normal caption in the highlight colour.
constexpr TextEntry selected(std::string_view key, std::string_view normal)
{
    return {.key = key, .repeats = normal, .isHighlighted = true};
}

using TextTable = std::span<const TextEntry>;

// Each of these has its file in tables/, and catalogue.cpp lists them all.
TextTable lobbyTexts();
TextTable optionsTexts();
TextTable skillTexts();
TextTable shopTexts();
TextTable loadoutTexts();
TextTable missionTexts();
TextTable shopDialogTexts();
TextTable skillDialogTexts();
TextTable noticeDialogTexts();
TextTable guideCardTexts();
TextTable tourTexts();
TextTable firstBattleTexts();

} // namespace tessaloom::game
