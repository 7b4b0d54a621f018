#pragma once

#include "platform/stores.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::game {

/// The rewarded videos' record in the encrypted store: the reward's name, and the sum paid under that name.
///
/// The name is kept as a 16-bit byte count and its UTF-8 bytes, the sum as a signed 32-bit number, both big-endian.
class RewardVideoStore {
public:
    explicit RewardVideoStore(platform::SecretStore& secrets) : _secrets(secrets) {}

    /// Nothing when it is missing or cut short.
    std::optional<std::string> name() const;
    /// 0 when it is missing or cut short.
    std::int32_t amount() const;

    void saveName(std::string_view name);
    void saveAmount(std::int32_t amount);

private:
    platform::SecretStore& _secrets;
};

} // namespace tessaloom::game
