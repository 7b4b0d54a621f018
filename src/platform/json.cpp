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
    const auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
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
