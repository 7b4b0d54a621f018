#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaloom::platform {

/// The named fields of a request, in the order they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The form as URL-encoded text.
std::string encodeForm(const Form& form);
/// The fields of URL-encoded text, or nothing when it is malformed.
std::optional<Form> decodeForm(std::string_view text);

} // namespace tessaloom::platform
