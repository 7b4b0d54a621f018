#pragma once

#include "desktop/graphics/painter.h"

#include <chrono>

namespace tessaloom::desktop {

/// The size at which the window opens on a desktop of this size.
SDL_Point openingSize(int desktopWidth, int desktopHeight);

/// The game's resizable window, which shows the stage as large as it fits, at the display's real resolution.
class Window {
public:
    /// Throws when there is no display, or a font is missing.
    explicit Window(const Assets& assets);

    /// Paints and presents a drawing, unless the window shows just that already or cannot be seen.
    void show(const clip::Drawing& drawing);
    /// The first half of `show`, which is the game's own work. Says whether there is anything to present.
    bool paint(const clip::Drawing& drawing);
    void present() { SDL_RenderPresent(_renderer.get()); }
    /// Draws slow pictures ahead of need. Call it after the first picture, which settles their size.
    void keepReady(std::vector<clip::Picture> pictures) { _painter.keepReady(std::move(pictures)); }
    /// Notes the events after which the window must be painted afresh.
    void notice(const SDL_Event& event);

    /// Where a mouse position lies on the stage, or beyond it.
    clip::Point toStage(int x, int y) const;
    /// The time between two pictures of the display that the window is on.
    std::chrono::nanoseconds refreshInterval() const;

private:
    /// SDL, running on a real display.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Viewport viewport() const;

    Video _video;
    SdlPointer<SDL_Window> _window;
    SdlPointer<SDL_Renderer> _renderer;
    Painter _painter;
    std::optional<clip::Drawing> _shown;
};

} // namespace tessaloom::desktop
