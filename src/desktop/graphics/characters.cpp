/*
 * Decodes UTF-8 one character at a time and classifies characters for setting text. takeCharacter
 * shortens the view it is given, so a caller can repeat it until the view is empty. mayWrapBetween
 * judges a line break from two neighbouring characters, using the blank and Japanese tests and two
 * lists.
 */
#include "desktop/graphics/characters.h"

#include <array>
#include <bit>

namespace tessaloom::desktop {

namespace {

constexpr char32_t replacement = U'\ufffd';
constexpr std::u32string_view neverFirst =
    U"、。，．・：；？！）］｝」』】〕〉》’”ー～〜…‥々％ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)]}%~";
constexpr std::u32string_view neverLast = U"（［｛「『【〔〈《‘“([{";

bool within(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

/// Kana with their punctuation, kanji, and the full-width forms.
bool isJapanese(char32_t character)
{
    return within(character, 0x3000, 0x30ff) || within(character, 0x3400, 0x9fff) || within(character, 0xff00, 0xff9f);
}

} // namespace

// The text must not be empty. At least one byte is taken each time, so bad input cannot stall a
// loop.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    // Keeps the lead's payload bits: E3 81 82 starts with 3, then grows to 0xc1 and 0x3042.
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and begins the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool sound = within(character, leastOfLength[length], 0x10ffff) && !within(character, 0xd800, 0xdfff);
    return sound ? character : replacement;
}

bool isBlank(char32_t character)
{
    return character == U' ' || character == U'\t' || character == U'\u00a0' || character == U'\u3000';
}

bool isInvisible(char32_t character)
{
    return (character < U' ' && character != U'\t') || within(character, 0x7f, 0x9f) ||
           within(character, 0x200b, 0x200f) || within(character, 0xfe00, 0xfe0f) || character == 0xfeff;
}

bool mayWrapBetween(char32_t before, char32_t after)
{
    // The bans come first, so they hold even after a blank or beside kana. Refusing a break before
    // a blank keeps it on the line it follows.
    if (isBlank(after) || neverFirst.find(after) != std::u32string_view::npos) return false;
    if (neverLast.find(before) != std::u32string_view::npos) return false;
    return isBlank(before) || isJapanese(before) || isJapanese(after);
}

} // namespace tessaloom::desktop
