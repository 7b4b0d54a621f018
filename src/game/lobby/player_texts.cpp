#include "game/lobby/player_texts.h"

namespace tessaloom::game {
namespace {

/// Whether a byte of UTF-8 is the first of a character.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

/// A text with blanks for its control characters, cut where no field could show more of it.
std::string shortLine(std::string_view text)
{
    constexpr int mostCharacters = 24;
    std::string line;
    for (int characters = 0; const char byte : text) {
        if (startsCharacter(byte) && ++characters > mostCharacters) return line + "…";
        line += static_cast<unsigned char>(byte) < ' ' ? ' ' : byte;
    }
    return line;
}

} // namespace

std::string playerTag(std::string_view userId, std::string_view userNumber)
{
    return shortLine(userId) + shortLine(userNumber);
}

std::string recordText(std::string_view battles, std::string_view wins, std::string_view losses, Language language)
{
    constexpr Localized played{"전 ", "Around ", "戦 "}, won{"승 ", "Win ", "勝 "}, lost{"패", "Lose", "敗"};
    return shortLine(battles).append(played[language]) + shortLine(wins).append(won[language]) +
           shortLine(losses).append(lost[language]);
}

std::string maskedKey(std::string_view key)
{
    constexpr int shownCharacters = 4;
    std::size_t start = key.size();
    for (int characters = 0; start > 0 && characters < shownCharacters;) characters += startsCharacter(key[--start]);
    return "********" + shortLine(key.substr(start));
}

} // namespace tessaloom::game
