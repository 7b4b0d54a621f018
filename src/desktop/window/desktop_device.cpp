/*
 * Answers the game's requests to the desktop through SDL and the environment, none of which needs
 * a window at hand. A link or a copy that fails is reported on stderr and goes no further, so
 * callers never learn of it.
 */
#include "desktop/window/desktop_device.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace tessaloom::desktop {

DesktopDevice::DesktopDevice(std::string version) : _version(std::move(version))
{
    // SDL 2 holds the screensaver off by default; this gives it back to the desktop until
    // `keepAwake` is called.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

std::string DesktopDevice::language() const
{
    // In gettext's order; SDL_GetPreferredLocales overlooks the two LC_ variables.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        // "de_AT.UTF-8" is cut to "de", and a list such as "fr:en" to "fr". "C" has one letter and
        // gives English: the first variable that is set decides, even when its code is of no use.
        const std::string locale = value, code = locale.substr(0, locale.find_first_of("_-.@:"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

void DesktopDevice::keepAwake()
{
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0"); // for a window that is yet to open
    SDL_DisableScreenSaver();
}

void DesktopDevice::openLink(const std::string& url)
{
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        std::fputs("tessaloom: refused to open a link that is neither http nor https\n", stderr);
    else if (SDL_OpenURL(url.c_str()) != 0)
        std::fprintf(stderr, "tessaloom: cannot open a link: %s\n", SDL_GetError());
}

void DesktopDevice::copyText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        std::fprintf(stderr, "tessaloom: cannot copy to the clipboard: %s\n", SDL_GetError());
}

} // namespace tessaloom::desktop
