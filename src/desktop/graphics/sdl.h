#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tessaloom::desktop {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(void* memory) const { SDL_free(memory); }
};

/// Owns something that SDL made.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Throws what could not be done, with SDL's reason.
[[noreturn]] inline void throwSdlError(const std::string& action)
{
    throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

/// Takes over what SDL made, and throws if it made nothing.
template <class T>
SdlPointer<T> owned(T* made, const std::string& action)
{
    if (!made) throwSdlError(action);
    return SdlPointer<T>(made);
}

} // namespace tessaloom::desktop
