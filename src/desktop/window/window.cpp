#include "desktop/window/window.h"

#include "desktop/graphics/svg.h"

#include <algorithm>

namespace tessaloom::desktop {

namespace {

/// A new window takes this much of the desktop, which leaves room for its title bar.
constexpr float shareOfDesktop = 0.9F;
constexpr float leastScale = 0.5F;
constexpr int iconPixels = 128;
constexpr int usualRefreshRate = 60;

/// The video drivers of the displays that the user has. Left to itself, SDL would fall back to one that shows nothing.
std::string displayDrivers()
{
    const auto isSet = [](const char* variable) { return SDL_getenv(variable) && *SDL_getenv(variable) != '\0'; };
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (isSet("DISPLAY")) return "x11";
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

SdlPointer<SDL_Window> openWindow(const Assets& assets)
{
    const clip::Size stage = clip::stageRect.size();
    SDL_Rect desktop{};
    const SDL_Point size =
        SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? openingSize(desktop.w, desktop.h) : pixelSize(stage, 1);
    const auto create = [size](Uint32 flags) {
        return SDL_CreateWindow("Tessaloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Asking for OpenGL now spares the renderer making the window a second time.
    SDL_Window* accelerated = create(SDL_WINDOW_OPENGL);
    auto window = owned(accelerated ? accelerated : create(0), "open a window");

    const SDL_Point least = pixelSize(stage, leastScale);
    SDL_SetWindowMinimumSize(window.get(), least.x, least.y);
    Bitmap icon = Svg(assets, "icon").filling(iconPixels, iconPixels);
    SDL_SetWindowIcon(window.get(), surfaceOn(icon).get());
    return window;
}

} // namespace

SDL_Point openingSize(int desktopWidth, int desktopHeight)
{
    const float scale = Viewport::fitting(desktopWidth, desktopHeight).scale * shareOfDesktop;
    return pixelSize(clip::stageRect.size(), std::max(scale, leastScale));
}

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Tessaloom");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger acts as the mouse, so one set of events serves both and none comes twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throwSdlError("open the display");
    SDL_StopTextInput();
}

Window::Window(const Assets& assets)
    : _window(openWindow(assets)),
      _renderer(owned(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "make a renderer")),
      _painter(*_renderer, assets)
{
}

void Window::show(const clip::Drawing& drawing)
{
    if (paint(drawing)) present();
}

bool Window::paint(const clip::Drawing& drawing)
{
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) return false;
    if (_shown && std::ranges::equal(_painter.unhidden(*_shown), _painter.unhidden(drawing))) return false;
    _painter.paint(drawing, viewport());
    _shown = drawing;
    return true;
}

void Window::notice(const SDL_Event& event)
{
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        _painter.dropTextures();
        _shown.reset();
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: _shown.reset(); break;
    default: break;
    }
}

clip::Point Window::toStage(int x, int y) const
{
    // On a dense display the mouse counts in points, each of several pixels.
    int points = 0, pixels = 0;
    SDL_GetWindowSize(_window.get(), &points, nullptr);
    SDL_GetRendererOutputSize(_renderer.get(), &pixels, nullptr);
    const float density = static_cast<float>(pixels) / static_cast<float>(std::max(points, 1));
    return viewport().toStage({static_cast<float>(x) * density, static_cast<float>(y) * density});
}

std::chrono::nanoseconds Window::refreshInterval() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return std::chrono::nanoseconds(std::chrono::seconds(1)) /
           (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

Viewport Window::viewport() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return Viewport::fitting(width, height);
}

} // namespace tessaloom::desktop
