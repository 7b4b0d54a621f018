/*
 * Finds the game's files on disk and reads its pictures. The root folder is settled at
 * construction, and pictures and sounds are looked up below it. Fonts come from the system's font
 * folders instead, and are searched for anew at each call.
 */
#include "desktop/graphics/assets.h"

#include "desktop/graphics/sdl.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tessaloom::desktop {

namespace fs = std::filesystem;

namespace {

fs::path findRoot()
{
    const SdlPointer<char> programFolder(SDL_GetBasePath());
    // SDL_GetBasePath can return null, and then the working folder takes its place.
    const fs::path base = programFolder ? programFolder.get() : "./";
    // The first place that holds an art folder wins. The error code turns a failed check into a
    // plain no instead of an exception.
    for (const char* place : {"share/tessaloom", "../share/tessaloom"})
        if (std::error_code error; fs::is_directory(base / place / "art", error)) return base / place;
    throw std::runtime_error("the game's pictures are missing: no share/tessaloom/art in or above " + base.string());
}

/// Looks where Debian puts a font, and only then through all the usual folders.
fs::path findFont(const fs::path& debianPath, const std::string& package)
{
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    std::error_code error;
    if (fs::exists(folders.front() / debianPath, error)) return folders.front() / debianPath;

    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
    // Only the file name is compared, so the font may lie in any subfolder. With the error code, a
    // folder that does not exist is an empty walk.
    for (const fs::path& folder : folders)
        for (const auto& file :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error))
            if (file.path().filename() == debianPath.filename()) return file;
    throw std::runtime_error("the font " + debianPath.filename().string() + " is missing: install " + package);
}

} // namespace

Assets::Assets() : _root(findRoot()) {}

std::string Assets::pictureSource(const std::string& name) const
{
    const fs::path path = _root / "art" / (name + ".svg");
    std::ostringstream source;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // reported as missing too.
    if (!(source << std::ifstream(path).rdbuf()))
        throw std::runtime_error("the picture " + path.string() + " is missing");
    return std::move(source).str();
}

std::vector<std::string> Assets::pictureNames() const
{
    const fs::path art = _root / "art";
    std::vector<std::string> names;
    // art/icons/gem.svg becomes "icons/gem", with forward slashes on every platform, which is the
    // form pictureSource takes.
    for (const auto& file : fs::recursive_directory_iterator(art))
        if (file.path().extension() == ".svg")
            names.push_back(file.path().lexically_relative(art).replace_extension().generic_string());
    // Directory order is unspecified, so only sorting makes the list repeatable.
    std::ranges::sort(names);
    return names;
}

fs::path Assets::soundFile(int sound) const
{
    return _root / "sound" / ("es_" + std::to_string(sound) + ".wav");
}

fs::path Assets::mainFont()
{
    return findFont("truetype/nanum/NanumGothicExtraBold.ttf", "fonts-nanum-extra");
}

fs::path Assets::fallbackFont()
{
    return findFont("opentype/mplus/Mplus1-ExtraBold.otf", "fonts-mplus");
}

} // namespace tessaloom::desktop
