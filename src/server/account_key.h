#pragma once

#include <string>
#include <string_view>

namespace tessaloom::server {

/// 128 random bits as hexadecimal text.
std::string newAccountKey();
/// What is stored in a key's place, so that a stolen database opens no account.
std::string hashAccountKey(std::string_view key);

} // namespace tessaloom::server
