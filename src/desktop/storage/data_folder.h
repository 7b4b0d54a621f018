#pragma once

#include <string>
#include <string_view>

namespace tessaloom::desktop {

/// The folder that holds one player's files, kept from other running copies for as long as this object lives.
class DataFolder {
public:
    /// The game's place in the user's XDG data folder. Throws std::runtime_error when the user has none.
    static std::string defaultPath();

    /// Makes the folder if it is missing. Throws std::runtime_error, with one line for the player, when it cannot be
    /// written or another running copy holds it.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return _path; }
    /// The path of a file in the folder.
    std::string file(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
    int _lock = -1;
};

} // namespace tessaloom::desktop
