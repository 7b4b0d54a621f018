#include "platform/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace tessaloom::platform {
namespace {

/// Writing a value out recurses, so a text nested deeper than this is not taken for JSON.
constexpr int deepestNesting = 64;

bool nestsWithin(const nlohmann::json& value, int levels)
{
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(),
                                     [levels](const nlohmann::json& inner) { return nestsWithin(inner, levels - 1); });
}

/// Puts the replacement character for whatever is not UTF-8, as the library does when it writes a text.
std::string withSoundBytes(std::string_view text)
{
    const std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nlohmann::json::parse(quoted).get<std::string>();
}

constexpr std::size_t escapeLength = sizeof "\\u0000" - 1;
constexpr unsigned highSurrogates = 0xd800, lowSurrogates = 0xdc00, surrogateCount = 0x400;

/// Whether a text begins with the escape of a surrogate of the given half.
bool startsWithSurrogate(std::string_view text, unsigned half)
{
    if (text.size() < escapeLength || !text.starts_with("\\u")) return false;
    unsigned unit = 0;
    std::from_chars(text.data() + 2, text.data() + escapeLength, unit, 16);
    return unit >= half && unit < half + surrogateCount;
}

/// Puts the replacement character for each escaped half of a character whose other half is missing.
std::string withSoundEscapes(std::string text)
{
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        const std::string_view rest = std::string_view(text).substr(at);
        const bool isHigh = startsWithSurrogate(rest, highSurrogates);
        if (isHigh && startsWithSurrogate(rest.substr(escapeLength), lowSurrogates))
            at += escapeLength;
        else if (isHigh || startsWithSurrogate(rest, lowSurrogates))
            text.replace(at, escapeLength, "\\ufffd");
    }
    return text;
}

} // namespace

/// One node of a parsed document, which it keeps alive.
struct Json::Value {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json& node;

    static Json view(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& node)
    {
        Json json;
        if (!node.is_null()) json._value = std::make_shared<const Value>(Value{std::move(document), node});
        return json;
    }
};

Json Json::parse(std::string_view text)
{
    // One player's badly encoded name must not cost everybody the whole reply.
    const std::string sound = withSoundEscapes(withSoundBytes(text));
    const auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(sound, nullptr, false));
    if (document->is_discarded() || !nestsWithin(*document, deepestNesting)) return {};
    return Value::view(document, *document);
}

bool Json::isNull() const
{
    return !_value;
}

bool Json::isList() const
{
    return _value && _value->node.is_array();
}

std::size_t Json::size() const
{
    return isList() ? _value->node.size() : 0;
}

Json Json::field(std::string_view name) const
{
    if (!_value) return {};
    const auto found = _value->node.find(name);
    return found == _value->node.end() ? Json() : Value::view(_value->document, *found);
}

Json Json::element(std::size_t index) const
{
    return index < size() ? Value::view(_value->document, _value->node[index]) : Json();
}

std::optional<int> Json::number() const
{
    const std::string written = text();
    std::string_view digits = written;
    if (_value && _value->node.is_number_float() && digits.ends_with(".0")) digits.remove_suffix(2);

    int number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

std::string Json::text() const
{
    if (!_value) return {};
    return _value->node.is_string() ? _value->node.get<std::string>() : _value->node.dump();
}

} // namespace tessaloom::platform
