#pragma once

#include "game/data/numbered.h"

#include <string_view>

namespace tessaloom::game {

/// The display languages. The number is the frame on which a text clip shows the language.
enum class Language { Korean = 1, English, Japanese };

inline constexpr auto allLanguages = enumerators<Language, 3>();

/// The language that a code selects: English for every code but "ko" and "ja".
constexpr Language languageOf(std::string_view code)
{
    if (code == "ko") return Language::Korean;
    if (code == "ja") return Language::Japanese;
    return Language::English;
}

/// One text in the three languages. It only views its texts, so make it of literals.
struct Localized {
    std::string_view ko, en, ja;

    constexpr std::string_view operator[](Language language) const
    {
        if (language == Language::Korean) return ko;
        if (language == Language::Japanese) return ja;
        return en;
    }

    bool operator==(const Localized&) const = default;
};

inline constexpr Localized languageCodes{"ko", "en", "ja"};

} // namespace tessaloom::game
