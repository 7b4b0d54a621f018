/*
 * Keeps each secret encrypted in two vaults, each with a key file and a store of its own. Reading
 * tries the main vault and falls back to the spare; writing must succeed in the main one, while
 * the spare may lag behind. The constructor reads each name and writes it back, which brings both
 * vaults level.
 */
#include "desktop/storage/encrypted_store.h"

#include "desktop/storage/files.h"

#include <sodium.h>

#include <stdexcept>

namespace tessaloom::desktop {
namespace {

constexpr std::size_t keySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* source(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* target(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string randomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

/// A nonce and the cipher text, in hexadecimal. The name is signed too, so that one entry cannot pass for another.
std::string seal(std::string_view bytes, std::string_view name, std::string_view key)
{
    // The box is nonce, cipher text, tag. A secret of 5 bytes takes 24 + 5 + 16 = 45 bytes, so 90
    // hexadecimal digits.
    std::string box = randomBytes(nonceSize) + std::string(bytes.size() + tagSize, '\0');
    // The nonce already stands at the front of the box and is read from there, while the output
    // goes behind it. Each call draws a new one, since a nonce must not repeat under one key.
    crypto_aead_xchacha20poly1305_ietf_encrypt(target(box) + nonceSize, nullptr, source(bytes), bytes.size(),
                                               source(name), name.size(), nullptr, source(box), source(key));
    // The extra byte is for the terminating zero that sodium_bin2hex writes.
    std::string hex(2 * box.size() + 1, '\0');
    return sodium_bin2hex(hex.data(), hex.size(), source(box), box.size());
}

std::optional<std::string> unseal(std::string_view hex, std::string_view name, std::string_view key)
{
    std::string box(hex.size() / 2, '\0');
    // The length test comes first, as the subtraction below would wrap for fewer than 40 bytes.
    // With no end pointer given, sodium_hex2bin also fails on an odd digit or a character that is
    // not hexadecimal.
    if (box.size() < nonceSize + tagSize ||
        sodium_hex2bin(target(box), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    std::string bytes(box.size() - nonceSize - tagSize, '\0');
    // This fails if the key, the name or a single bit of the box differs from what was sealed.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(target(bytes), nullptr, nullptr, source(box) + nonceSize,
                                                   box.size() - nonceSize, source(name), name.size(), source(box),
                                                   source(key)) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

EncryptedStore::EncryptedStore(const DataFolder& folder)
    : _main(folder.file("secrets")), _spare(folder.file("secrets-spare"))
{
    // A result of 1 means that the library was already started, so only a negative one is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot start the encryption library");

    for (const Vault* vault : {&_main, &_spare})
        for (const auto& [name, sealed] : FileStore::Values(vault->entries()))
            if (const auto bytes = read(name)) write(name, *bytes);
}

std::optional<std::string> EncryptedStore::read(std::string_view name) const
{
    const auto bytes = _main.read(name);
    return bytes ? bytes : _spare.read(name);
}

bool EncryptedStore::write(std::string_view name, std::string_view bytes)
{
    // When the main vault fails, the spare is not touched and keeps its earlier value.
    if (!_main.write(name, bytes)) return false;
    _spare.write(name, bytes); // if this fails, the next start makes up for it
    return true;
}

std::optional<std::string> EncryptedStore::Vault::read(std::string_view name) const
{
    // get_if gives null both for a missing entry and for one that is not a string.
    const auto* sealed = std::get_if<std::string>(_entries.find(name));
    const auto key = storedKey();
    return sealed && key ? unseal(*sealed, name, *key) : std::nullopt;
}

bool EncryptedStore::Vault::write(std::string_view name, std::string_view bytes)
{
    // Sealing the same bytes again would give a different text, because of the new nonce, and
    // rewrite the file for nothing. The flush below runs even so, which retries one that failed
    // before.
    if (read(name) != bytes) {
        auto key = storedKey();
        if (!key) key = makeKey();
        if (!key) return false;
        _entries.put(name, seal(bytes, name, *key));
    }
    return _entries.flush();
}

std::optional<std::string> EncryptedStore::Vault::storedKey() const
{
    const auto key = readFile(_keyPath);
    return key && key->size() == keySize ? key : std::nullopt;
}

std::optional<std::string> EncryptedStore::Vault::makeKey() const
{
    // A file found here is unreadable or of the wrong size, or storedKey would have returned it.
    if (!isAbsent(_keyPath)) setAside(_keyPath);
    const std::string key = randomBytes(keySize);
    // The key must be on the disk before anything is sealed under it, or a crash could leave
    // entries that nothing opens.
    if (!replaceFile(_keyPath, key)) return std::nullopt;
    return key;
}

} // namespace tessaloom::desktop
