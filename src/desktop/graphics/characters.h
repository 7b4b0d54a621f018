#pragma once

#include <string_view>

namespace tessaloom::desktop {

/// Takes the first character off a text that is not empty. A byte that is not sound UTF-8 gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

bool isBlank(char32_t character);
/// Control and formatting characters, which take no room.
bool isInvisible(char32_t character);
/// Whether a line may wrap between two characters: after blanks, and in Japanese wherever no punctuation is stranded.
bool mayWrapBetween(char32_t before, char32_t after);

} // namespace tessaloom::desktop
