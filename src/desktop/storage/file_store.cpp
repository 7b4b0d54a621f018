#include "desktop/storage/file_store.h"

#include "desktop/storage/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tessaloom::desktop {
namespace {

using nlohmann::json;

/// Up to here a double holds every whole number exactly.
constexpr double largestExactWhole = 0x1p53;

std::optional<FileStore::Value> valueOf(const json& stored)
{
    if (stored.is_number()) return stored.get<double>();
    if (stored.is_string()) return stored.get<std::string>();
    if (stored.is_array() && std::all_of(stored.begin(), stored.end(), std::mem_fn(&json::is_string)))
        return stored.get<std::vector<std::string>>();
    return std::nullopt;
}

FileStore::Values valuesOf(const json& object)
{
    FileStore::Values values;
    for (const auto& [key, stored] : object.items())
        if (auto value = valueOf(stored)) values.emplace(key, std::move(*value));
    return values;
}

json jsonOf(const FileStore::Value& value)
{
    const double* number = std::get_if<double>(&value);
    if (number && std::trunc(*number) == *number && std::abs(*number) <= largestExactWhole)
        return static_cast<std::int64_t>(*number);
    return std::visit([](const auto& held) { return json(held); }, value);
}

/// One key a line, for whoever has to read a save in a bug report.
std::string textOf(const FileStore::Values& values)
{
    const auto dump = [](const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); };
    std::string lines;
    for (const auto& [key, value] : values)
        lines += (lines.empty() ? "\n  " : ",\n  ") + dump(key) + ": " + dump(jsonOf(value));
    return "{" + lines + "\n}\n";
}

json parse(const std::string& text)
{
    return json::parse(text, nullptr, /*allow_exceptions=*/false);
}

} // namespace

FileStore::FileStore(std::string path) : _path(std::move(path))
{
    const std::string text = isAbsent(_path) ? "{}" : readFile(_path).value_or("");
    const json object = parse(text);
    if (!object.is_object()) {
        recover();
    } else if (!object.empty()) {
        _fresh = false;
        _values = _written = valuesOf(object);
        if (readFile(goodCopyPath()) != text) keepGoodCopy(text);
    } else {
        resumeFromGoodCopy();
    }
}

const FileStore::Value* FileStore::find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void FileStore::put(std::string_view key, Value value)
{
    _values.insert_or_assign(std::string(key), std::move(value));
}

void FileStore::erase(std::string_view key)
{
    _values.erase(std::string(key));
}

bool FileStore::flush()
{
    if (_values == _written) return true;
    const std::string text = textOf(_values);
    if (!replaceFile(_path, text)) return false;
    _written = _values;
    keepGoodCopy(text);
    return true;
}

/// The store itself is safely on the disk by now, and the next start mends the copy, so nothing waits for this write.
void FileStore::keepGoodCopy(const std::string& text) const
{
    replaceFile(goodCopyPath(), text, Sync::No);
}

/// A store with no keys beside a good copy that has some has lost them, since the game never empties its store: it
/// goes on from the copy rather than as a new install.
void FileStore::resumeFromGoodCopy()
{
    const json copy = parse(readFile(goodCopyPath()).value_or(""));
    if (!copy.is_object() || copy.empty()) return;
    _fresh = false;
    _values = valuesOf(copy);
    std::fprintf(stderr, "tessaloom: %s has no keys; going on with its last good copy\n", _path.c_str());
    flush();
}

/// The damaged file stays in its place until there are keys to replace it with. Were it removed, a start that ended
/// before its first flush would leave what looks like a fresh install.
void FileStore::recover()
{
    _fresh = false;
    setAside(_path);
    if (const json copy = parse(readFile(goodCopyPath()).value_or("")); copy.is_object()) _values = valuesOf(copy);
    std::fprintf(stderr, "tessaloom: %s is damaged; going on %s\n", _path.c_str(),
                 _values.empty() ? "without it" : "with its last good copy");
    flush();
}

} // namespace tessaloom::desktop
