#include "desktop/window/speaker.h"

#include "desktop/graphics/sdl.h"

#include <dlfcn.h>

#include <cstdio>

namespace tessaloom::desktop {

namespace {

/// 23 ms: a click is heard within its frame.
constexpr Uint16 bufferSamples = 1024;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with complaints.
void hushAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

void fillBuffer(void* mixer, Uint8* buffer, int bytes)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

} // namespace

Speaker::Speaker(Mixer& mixer, Assets assets) : _opening(&Speaker::open, this, std::ref(mixer), std::move(assets)) {}

Speaker::~Speaker()
{
    _opening.join();
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::open(Mixer& mixer, const Assets& assets)
{
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 1,
                               .samples = bufferSamples,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) return SDL_QuitSubSystem(SDL_INIT_AUDIO);

    try {
        mixer.setSounds(loadSounds(assets));
        SDL_PauseAudioDevice(_device, 0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaloom: playing without sound: %s\n", error.what());
    }
}

} // namespace tessaloom::desktop
