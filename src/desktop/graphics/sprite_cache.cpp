#include "desktop/graphics/sprite_cache.h"

namespace tessaloom::desktop {

namespace {

/// What a sprite costs beside its pixels: its key, and the graphics driver's records.
constexpr std::size_t overheadBytes = 4096;

/// A short piece of a graphic that tells most of them apart, so that hashing a long text costs no more than a short
/// one.
std::string_view telltale(const clip::Graphic& graphic)
{
    constexpr std::size_t length = 48;
    if (const auto* picture = std::get_if<clip::Picture>(&graphic)) return picture->name;
    if (const auto* block = std::get_if<clip::TextBlock>(&graphic))
        for (const clip::TextLine& line : block->lines)
            for (const clip::TextRun& run : line.runs)
                if (!run.text.empty()) return std::string_view(run.text).substr(0, length);
    return {};
}

} // namespace

bool SpriteKey::operator==(const SpriteKey& other) const
{
    return density == other.density && silhouette == other.silhouette &&
           (graphic == other.graphic || *graphic == *other.graphic);
}

std::size_t SpriteCache::Hash::operator()(const SpriteKey& key) const
{
    return std::hash<std::string_view>()(telltale(*key.graphic)) ^
           std::hash<float>()(clip::sizeOf(*key.graphic).width * key.density);
}

const Sprite* SpriteCache::find(const SpriteKey& key)
{
    const auto found = _index.find(key);
    if (found == _index.end()) return nullptr;
    _entries.splice(_entries.begin(), _entries, found->second);
    _entries.front().frame = _frame;
    return &_entries.front().sprite;
}

void SpriteCache::add(const SpriteKey& key, Sprite sprite, std::size_t budget)
{
    const std::size_t bytes = overheadBytes + sizeof(Pixel) * sprite.area.w * sprite.area.h + sprite.pixels.bytes();
    _bytes += bytes;
    while (_bytes > budget && !_entries.empty() && _entries.back().frame != _frame) {
        _bytes -= _entries.back().bytes;
        _index.erase(_entries.back().key);
        _entries.pop_back();
    }
    _entries.push_front({key, std::move(sprite), bytes, _frame});
    _index.emplace(key, _entries.begin());
}

void SpriteCache::clear()
{
    _index.clear();
    _entries.clear();
    _bytes = 0;
}

} // namespace tessaloom::desktop
