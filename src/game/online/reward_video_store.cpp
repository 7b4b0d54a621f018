/*
 * Packs a name and an amount into byte strings for the secret store and unpacks them again,
 * checking the length before reading. A three-byte name is stored as 00 03 and then its bytes.
 */
#include "game/online/reward_video_store.h"

namespace tessaloom::game {
namespace {

constexpr std::string_view nameItem = "rewardvideo_name", amountItem = "rewardvideo_amount";
constexpr std::size_t countWidth = 2, amountWidth = 4, longestName = 0xffff;

// Writes the highest byte first: 300 in two bytes becomes 01 2C.
std::string toBigEndian(std::uint32_t number, std::size_t width)
{
    std::string bytes;
    while (width-- > 0) bytes += static_cast<char>(number >> (8 * width));
    return bytes;
}

std::optional<std::uint32_t> fromBigEndian(std::string_view bytes, std::size_t width)
{
    if (bytes.size() < width) return {};
    std::uint32_t number = 0;
    // Without the cast, a byte from 80 up could be sign-extended where char is signed and spoil
    // the higher bits.
    for (const char byte : bytes.substr(0, width)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

} // namespace

std::optional<std::string> RewardVideoStore::name() const
{
    const std::string bytes = _secrets.read(nameItem).value_or("");
    const auto count = fromBigEndian(bytes, countWidth);
    if (!count || bytes.size() < countWidth + *count) return {};
    return bytes.substr(countWidth, *count);
}

std::int32_t RewardVideoStore::amount() const
{
    return static_cast<std::int32_t>(fromBigEndian(_secrets.read(amountItem).value_or(""), amountWidth).value_or(0));
}

void RewardVideoStore::saveName(std::string_view name)
{
    // Caps the length at 65535 bytes, the most a two-byte count can hold.
    name = name.substr(0, longestName);
    _secrets.write(nameItem, toBigEndian(static_cast<std::uint32_t>(name.size()), countWidth).append(name));
}

void RewardVideoStore::saveAmount(std::int32_t amount)
{
    _secrets.write(amountItem, toBigEndian(static_cast<std::uint32_t>(amount), amountWidth));
}

} // namespace tessaloom::game
