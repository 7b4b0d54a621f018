#pragma once

#include "desktop/storage/data_folder.h"
#include "desktop/storage/file_store.h"

namespace tessaloom::desktop {

/// Secrets sealed under a random key of this install, which lies beside them in a file that only the user can read.
/// That keeps them out of a save that is passed around; it cannot keep them from a program running as the user.
///
/// A sealed entry is lost to one wrong bit, and the account with it, so the key and the entries are kept twice.
class EncryptedStore final : public platform::SecretStore {
public:
    /// Mends either copy from the other. Throws std::runtime_error when the system has no randomness to offer.
    explicit EncryptedStore(const DataFolder& folder);

    /// Nothing for an entry that is missing, was tampered with or was sealed under another key.
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;

private:
    /// A key and the entries sealed under it.
    class Vault {
    public:
        explicit Vault(const std::string& stem) : _keyPath(stem + ".key"), _entries(stem + ".json") {}

        const FileStore::Values& entries() const { return _entries.values(); }
        std::optional<std::string> read(std::string_view name) const;
        bool write(std::string_view name, std::string_view bytes);

    private:
        std::optional<std::string> storedKey() const;
        std::optional<std::string> makeKey() const;

        std::string _keyPath;
        FileStore _entries;
    };

    Vault _main, _spare;
};

} // namespace tessaloom::desktop
