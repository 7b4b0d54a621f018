#pragma once

#include "clip/drawing.h"
#include "desktop/graphics/bitmap.h"

#include <list>
#include <unordered_map>

namespace tessaloom::desktop {

/// What a sprite shows. Graphics count as the same by their content, so a screen that is entered again draws at once.
struct SpriteKey {
    std::shared_ptr<const clip::Graphic> graphic;
    float density = 1;       ///< pixels a unit
    bool silhouette = false; ///< its shape in plain white

    SpriteKey asSilhouette() const { return {graphic, density, true}; }
    bool operator==(const SpriteKey& other) const;
};

/// A rasterised graphic.
struct Sprite {
    SdlPointer<SDL_Texture> texture; ///< none when the graphic has no ink
    SDL_Rect area{};                 ///< where the texture lies in the graphic's box
    Bitmap pixels;                   ///< kept only for a renderer that cannot filter by itself
};

/// Keeps the sprites that were drawn most recently.
class SpriteCache {
public:
    /// Marks the sprite as drawn in this frame, if there is one.
    const Sprite* find(const SpriteKey& key);
    /// Makes room within `budget` bytes first. Sprites of this frame always stay, or each frame would make them anew.
    void add(const SpriteKey& key, Sprite sprite, std::size_t budget);
    void beginFrame() { ++_frame; }
    void clear();

private:
    struct Entry {
        SpriteKey key;
        Sprite sprite;
        std::size_t bytes;
        std::uint64_t frame;
    };
    struct Hash {
        std::size_t operator()(const SpriteKey& key) const;
    };

    std::list<Entry> _entries; ///< the most recent first
    std::unordered_map<SpriteKey, std::list<Entry>::iterator, Hash> _index;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

} // namespace tessaloom::desktop
