#pragma once

#include "desktop/graphics/sprite_cache.h"

namespace tessaloom::desktop {

/// Has the graphics card draw a sprite. `transform` maps the pixels of the graphic's box to the renderer's.
void drawQuad(SDL_Renderer& renderer, const Sprite& sprite, const clip::Matrix& transform, SDL_Color color);

/// The same for a kit picture that was rasterised at its own size and `density`, stretched over a box of pixels.
void drawStretched(SDL_Renderer& renderer, const Sprite& sprite, float density, SDL_Point box,
                   const clip::Matrix& transform, SDL_Color color);

} // namespace tessaloom::desktop
