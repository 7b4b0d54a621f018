/*
 * Paints drawings through a software renderer into a bitmap, which take() returns by reference and
 * write() saves as a PNG.
 */
#include "desktop/graphics/screenshots.h"

#include <SDL_image.h>

namespace tessaloom::desktop {

// Members are built in the order of their declaration: the surface needs the pixels, the renderer
// the surface, and the painter the renderer.
Screenshots::Screenshots(Assets assets, clip::Size stage, float scale)
    : _viewport{.scale = scale, .stage = stage}, _pixels(pixelSize(stage, scale).x, pixelSize(stage, scale).y),
      _surface(surfaceOn(_pixels)), _renderer(owned(SDL_CreateSoftwareRenderer(_surface.get()), "make a renderer")),
      _painter(*_renderer, std::move(assets))
{
}

const Bitmap& Screenshots::take(const clip::Drawing& drawing)
{
    _painter.paint(drawing, _viewport);
    // SDL may queue draw commands, so the pixels are complete only after the flush.
    SDL_RenderFlush(_renderer.get());
    // Blending rounds the opaque background's alpha down a little.
    for (Pixel& pixel : _pixels.values) pixel |= ~colorBits;
    return _pixels;
}

void Screenshots::write(const clip::Drawing& drawing, const std::filesystem::path& file)
{
    writePng(take(drawing), file);
}

void writePng(Bitmap bitmap, const std::filesystem::path& file)
{
    if (IMG_SavePNG(surfaceOn(bitmap).get(), file.c_str()) != 0) throwSdlError("write " + file.string());
}

} // namespace tessaloom::desktop
