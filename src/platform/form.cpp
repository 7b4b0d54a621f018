/*
 * Turns ordered name and value pairs into URL-encoded text and back. Encoding escapes both halves
 * of a pair before joining them, so decoding first splits at the bare '&' and '=' and unescapes
 * the pieces afterwards. One malformed field voids the whole text.
 */
#include "platform/form.h"

#include <algorithm>
#include <charconv>

namespace tessaloom::platform {
namespace {

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string escape(std::string_view text)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A plain char may be negative and would then index before the digits. As unsigned, 0xEA
        // gives 14 and 10, so "%EA".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            out += c;
        else
            out += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        if (text.size() - i < 3) return std::nullopt;
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Parsing stops at the first character that is no hex digit, so "%4G" ends one short and
        // is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

} // namespace

std::string encodeForm(const Form& form)
{
    std::string out;
    for (const auto& [name, value] : form) out += (out.empty() ? "" : "&") + escape(name) + "=" + escape(value);
    return out;
}

std::optional<Form> decodeForm(std::string_view text)
{
    Form form;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no '&' behind it, hence the cap. "a=1&" therefore passes, but
        // "a=1&&b=2" yields an empty field, which is refused below.
        text.remove_prefix(std::min(text.size(), field.size() + 1));
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = unescape(field.substr(0, equals));
        auto value = unescape(field.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        form.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

} // namespace tessaloom::platform
