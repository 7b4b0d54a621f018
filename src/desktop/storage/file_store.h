#pragma once

#include "platform/stores.h"

#include <map>

namespace tessaloom::desktop {

/// The name of the game's plain store in the data folder.
constexpr std::string_view plainStoreName = "qvtessaloomPlaySData.json";

/// A key-value store in one JSON file, with its last good copy beside it.
///
/// The file is only ever replaced whole, so it is absent only when the player never had one or removed it. That, and an
/// object with no keys, is a fresh store, unless the last good copy holds keys. Whatever else is not a JSON object,
/// a file of no length too, is damage.
class FileStore final : public platform::KeyValueStore {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    explicit FileStore(std::string path);

    bool isFresh() const override { return _fresh; }
    const Value* find(std::string_view key) const override;
    void put(std::string_view key, Value value) override;
    void erase(std::string_view key) override;
    bool flush() override;

    const Values& values() const { return _values; }

private:
    std::string goodCopyPath() const { return _path + ".good"; }
    void keepGoodCopy(const std::string& text) const;
    void resumeFromGoodCopy();
    void recover();

    std::string _path;
    Values _values;
    Values _written; ///< what the file holds
    bool _fresh = true;
};

} // namespace tessaloom::desktop
