#include "server/account_key.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tessaloom::server {
namespace {

constexpr std::size_t keyBytes = 16;

void startSodium()
{
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

template <std::size_t size>
std::string hexadecimal(const std::array<unsigned char, size>& bytes)
{
    std::array<char, 2 * size + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), size);
}

} // namespace

std::string newAccountKey()
{
    startSodium();
    std::array<unsigned char, keyBytes> key{};
    randombytes_buf(key.data(), key.size());
    return hexadecimal(key);
}

std::string hashAccountKey(std::string_view key)
{
    // A key is too random to be guessed, so unlike a password it needs neither salt nor a slow hash.
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                       nullptr, 0);
    return hexadecimal(hash);
}

} // namespace tessaloom::server
