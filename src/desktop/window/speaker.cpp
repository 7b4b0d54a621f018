#include "desktop/window/speaker.h"

#include "desktop/graphics/sdl.h"

#include <dlfcn.h>

#include <cstdio>

namespace tessaloom::desktop {

namespace {

constexpr int sampleRate = 44100;
/// 23 ms: a click is heard within its frame.
constexpr int bufferSamples = 1024;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with complaints.
void hushAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

/// Reads sound 1 and all that follow it. Throws when one is damaged.
std::map<int, Sound> loadSounds(const Assets& assets)
{
    std::map<int, Sound> sounds;
    for (int number = 1; std::filesystem::exists(assets.soundFile(number)); ++number) {
        sounds[number].reset(Mix_LoadWAV(assets.soundFile(number).c_str()));
        if (!sounds[number]) throwSdlError("read " + assets.soundFile(number).string());
    }
    return sounds;
}

} // namespace

Speaker::Speaker(Mixer& mixer, Assets assets) : _mixer(mixer)
{
    _opening = std::thread([this, assets = std::move(assets)] {
        open(assets);
        SDL_TLSCleanup(); // SDL only tidies up after threads of its own making
    });
}

Speaker::~Speaker()
{
    _opening.join();
    if (!_isOpen) return;
    _mixer.setSounds({});
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::open(const Assets& assets)
{
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // Sounds are kept in the device's format, so it is held to their own: mono takes half the memory.
    _isOpen = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0;
    if (!_isOpen) return SDL_QuitSubSystem(SDL_INIT_AUDIO);

    try {
        _mixer.setSounds(loadSounds(assets));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaloom: playing without sound: %s\n", error.what());
    }
}

} // namespace tessaloom::desktop
