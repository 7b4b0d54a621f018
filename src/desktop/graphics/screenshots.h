#pragma once

#include "desktop/graphics/painter.h"

namespace tessaloom::desktop {

/// Draws a stage into memory with the game's own painter. It needs no display.
class Screenshots {
public:
    explicit Screenshots(Assets assets = {}, clip::Size stage = clip::stageRect.size(), float scale = 1.5F);

    /// The picture stays as it is until the next one is taken.
    const Bitmap& take(const clip::Drawing& drawing);
    /// Takes a picture and writes it as a PNG. Throws when the file cannot be written.
    void write(const clip::Drawing& drawing, const std::filesystem::path& file);

private:
    Viewport _viewport;
    Bitmap _pixels;
    SdlPointer<SDL_Surface> _surface;
    SdlPointer<SDL_Renderer> _renderer;
    Painter _painter;
};

/// Throws when the file cannot be written.
void writePng(Bitmap bitmap, const std::filesystem::path& file);

} // namespace tessaloom::desktop
