#pragma once

#include "platform/stores.h"

#include <map>

namespace tessaloom::platform {

/// A plain store whose device is a map that a test can fill, read and break.
class MemoryStore final : public KeyValueStore {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    Values device;
    bool failsToFlush = false;

    /// Starts a new run: what was not flushed is lost.
    void reopen(bool isDamaged = false)
    {
        _memory = device;
        _isFresh = device.empty() && !isDamaged;
    }

    bool isFresh() const override { return _isFresh; }
    const Value* find(std::string_view key) const override
    {
        const auto found = _memory.find(key);
        return found == _memory.end() ? nullptr : &found->second;
    }
    void put(std::string_view key, Value value) override { _memory[std::string(key)] = std::move(value); }
    void erase(std::string_view key) override { _memory.erase(std::string(key)); }
    bool flush() override
    {
        if (!failsToFlush) device = _memory;
        return !failsToFlush;
    }

private:
    Values _memory;
    bool _isFresh = true;
};

/// An encrypted store that a test can fill, read and break.
class MemorySecrets final : public SecretStore {
public:
    std::map<std::string, std::string, std::less<>> device;
    bool failsToWrite = false;

    std::optional<std::string> read(std::string_view name) const override
    {
        const auto found = device.find(name);
        if (found == device.end()) return std::nullopt;
        return found->second;
    }
    bool write(std::string_view name, std::string_view bytes) override
    {
        if (!failsToWrite) device[std::string(name)] = bytes;
        return !failsToWrite;
    }
};

} // namespace tessaloom::platform
