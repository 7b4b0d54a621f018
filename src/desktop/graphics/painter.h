#pragma once

#include "desktop/graphics/rasteriser.h"
#include "desktop/graphics/sprite_cache.h"
#include "desktop/graphics/viewport.h"

#include <future>
#include <map>
#include <set>
#include <span>

namespace tessaloom::desktop {

/// Draws a stage on an SDL renderer, which must outlive it. Graphics are rasterised on first use, at their real size.
class Painter {
public:
    /// Throws when a font is missing.
    Painter(SDL_Renderer& renderer, Assets assets);

    /// Clears the renderer to black and draws; presenting is the caller's. Throws when a picture is missing.
    void paint(const clip::Drawing& drawing, const Viewport& viewport);
    /// The items from the frontmost one that is known to cover the whole stage. Those behind it cannot be seen.
    std::span<const clip::DrawItem> unhidden(const clip::Drawing& drawing) const;
    /// Keeps pictures that take longer than a frame to draw ready from now on, drawing them on another thread.
    void keepReady(std::vector<clip::Picture> pictures);
    /// Forgets all textures, as is needed after the graphics device was reset.
    void dropTextures() { _sprites.clear(); }

private:
    /// An item of the current frame, measured in the renderer's pixels.
    struct VisibleItem {
        const clip::DrawItem* item;
        SDL_Rect scissor;
        std::optional<SDL_Rect> rectangle; ///< of an upright fill, which needs no sprite
        SpriteKey sprite;
        clip::Matrix placing;
        std::optional<SDL_Point> stretchedOver; ///< the box that the graphics card stretches the sprite over
    };

    /// A picture that is drawn ahead of need, at the viewport's scale.
    struct Prepared {
        SpriteKey key;
        std::shared_future<Patch> patch;
    };

    void prepare(Prepared& prepared);
    Patch patchOf(const SpriteKey& key);
    void keepIfVisible(const clip::DrawItem& item);
    void shareKitSprite(VisibleItem& visible, const clip::Picture& picture);
    void makeMissingSprites();
    void addSprite(const SpriteKey& key, Patch patch);
    void paintItem(const VisibleItem& visible);
    void paintRectangle(const SDL_Rect& pixels, const clip::DrawItem& item);
    void paintSprite(const Sprite& sprite, const VisibleItem& visible, SDL_Color color, SDL_BlendMode blendMode);
    void setScissor(const SDL_Rect& scissor);
    SdlPointer<SDL_Texture> upload(const Bitmap& bitmap);

    SDL_Renderer* _renderer;
    bool _isSoftware = false;
    Rasteriser _rasteriser;
    std::vector<Prepared> _prepared;
    SpriteCache _sprites;
    std::set<std::string> _opaquePictures;
    std::map<std::string, std::shared_ptr<const clip::Graphic>> _kitPictures; ///< each at its own size
    Viewport _viewport;
    std::vector<VisibleItem> _visible;
    SDL_Rect _scissor{};
};

} // namespace tessaloom::desktop
