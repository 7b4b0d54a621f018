/*
 * Decodes a form once into a map, then checks each field as a request handler asks for it.
 * Failures leave as a Refusal, so a handler needs no error paths of its own.
 */
#include "server/fields.h"

#include "platform/form.h"

#include <charconv>

namespace tessaloom::server {
namespace {

Refusal badField(std::string_view name)
{
    return {"Bad field " + std::string(name)};
}

} // namespace

Fields::Fields(std::string_view form)
{
    const auto fields = platform::decodeForm(form);
    if (!fields) throw Refusal{"Malformed form"};
    _values.insert(fields->begin(), fields->end());
    // Inserting skips a name that is already there, so "a=1&a=2" leaves one entry for two fields.
    if (_values.size() != fields->size()) throw Refusal{"Repeated field"};
}

const std::string& Fields::text(std::string_view name) const
{
    require(name);
    return _values.find(name)->second;
}

int Fields::number(std::string_view name, int least, int greatest) const
{
    const std::string& digits = text(name);
    const char* last = digits.data() + digits.size();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // "12x" parses as 12 but stops before the end; empty text and numbers too big for an int set
    // the error.
    if (error != std::errc() || end != last || value < least || value > greatest) throw badField(name);
    return value;
}

void Fields::require(std::string_view name) const
{
    if (!_values.contains(name)) throw badField(name);
}

void Fields::require(std::string_view name, std::string_view value) const
{
    if (text(name) != value) throw badField(name);
}

} // namespace tessaloom::server
