#pragma once

#include "desktop/graphics/rasteriser.h"
#include "desktop/graphics/sprite_cache.h"
#include "desktop/graphics/viewport.h"

namespace tessaloom::desktop {

/// Draws a stage on an SDL renderer, which must outlive it. Graphics are rasterised on first use, at their real size.
class Painter {
public:
    /// Throws when a font is missing.
    Painter(SDL_Renderer& renderer, Assets assets);

    /// Clears the renderer to black and draws; presenting is the caller's. Throws when a picture is missing.
    void paint(const clip::Drawing& drawing, const Viewport& viewport);
    /// Forgets all textures, as is needed after the graphics device was reset.
    void dropTextures() { _sprites.clear(); }

private:
    void paintItem(const clip::DrawItem& item);
    void paintRectangle(const clip::Rect& bounds, clip::Color color, const clip::DrawItem& item);
    /// `transform` maps the pixels of the graphic's box to the renderer's.
    void paintSprite(const Sprite& sprite, const clip::Matrix& transform, SDL_Color color, SDL_BlendMode blendMode);
    void setScissor(const SDL_Rect& scissor);
    const Sprite& spriteOf(const SpriteKey& key);
    SdlPointer<SDL_Texture> upload(const Bitmap& bitmap);

    SDL_Renderer* _renderer;
    bool _isSoftware = false;
    Rasteriser _rasteriser;
    SpriteCache _sprites;
    Viewport _viewport;
    SDL_Rect _scissor{};
};

} // namespace tessaloom::desktop
