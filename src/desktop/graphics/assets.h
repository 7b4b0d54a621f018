#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaloom::desktop {

/// Where the game's pictures, sounds and fonts lie. Whatever is missing throws a std::runtime_error fit for a player.
class Assets {
public:
    /// Finds share/tessaloom beside the running program, or one folder up from it as in an installation.
    Assets();
    explicit Assets(std::filesystem::path root) : _root(std::move(root)) {}

    /// The SVG text of a picture such as "icons/gem".
    std::string pictureSource(const std::string& name) const;
    /// The names of all pictures, sorted.
    std::vector<std::string> pictureNames() const;
    /// Where a numbered sound would lie; it may not exist.
    std::filesystem::path soundFile(int sound) const;

    /// The face that all text is set in.
    static std::filesystem::path mainFont();
    /// The face for the characters that the main one lacks.
    static std::filesystem::path fallbackFont();

private:
    std::filesystem::path _root;
};

} // namespace tessaloom::desktop
