#pragma once

#include "clip/drawing.h"
#include "desktop/graphics/assets.h"
#include "desktop/graphics/fonts.h"
#include "desktop/graphics/text_layout.h"

namespace tessaloom::desktop {

/// The whole pixels that a size takes at `density` pixels a unit. Rounded up, so that neighbours leave no gap.
SDL_Point pixelSize(clip::Size size, float density);

/// Turns graphics into pixels, on any number of threads at once.
class Rasteriser {
public:
    /// Throws when a font is missing.
    explicit Rasteriser(Assets assets = {}) : _assets(std::move(assets)) {}

    /// The inked part of a graphic's box of pixelSize(). Throws when a picture is missing.
    Patch rasterise(const clip::Graphic& graphic, float density);
    /// The size that a picture was drawn at.
    clip::Size naturalSize(const std::string& picture) const;
    /// How a block is set in the game's fonts, which tells whether it had to shrink or was cut.
    TextLayout layOut(const clip::TextBlock& block);

private:
    Patch draw(const clip::Picture& picture, float density) const;
    static Patch draw(const clip::Fill& fill, float density);
    Patch draw(const clip::TextBlock& block, float density);

    Assets _assets;
    Fonts _fonts;
};

} // namespace tessaloom::desktop
