/*
 * Chooses, creates and locks the folder for saves. The constructor makes the folder, tests that it
 * can be written and only then takes the lock, whose descriptor stays open until the destructor
 * closes it and so releases the lock.
 */
#include "desktop/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tessaloom::desktop {

std::string DataFolder::defaultPath()
{
    // The XDG rules ignore a path that is not absolute.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/tessaloom";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tessaloom";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

DataFolder::DataFolder(std::string path) : _path(std::move(path))
{
    const auto unwritable = [this](const std::string& reason) {
        return std::runtime_error("cannot write to the data folder " + _path + ": " + reason);
    };

    std::error_code error;
    // This is true only when a folder was really made, so one that already existed keeps its
    // permissions.
    if (std::filesystem::create_directories(_path, error))
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, error);
    else if (error)
        throw unwritable(error.message());
    // Creating or renaming files in a folder takes both write and search permission.
    if (::access(_path.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));

    // The system drops the lock with the process, so a crash leaves nothing to clean up.
    _lock = ::open(file("game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock < 0) throw unwritable(std::strerror(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting. Only that case stops the start;
    // the descriptor is closed by hand, as no destructor runs after a constructor throws.
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_lock);
        throw std::runtime_error("another running copy of the game is using the data folder " + _path);
    }
}

DataFolder::~DataFolder()
{
    ::close(_lock);
}

} // namespace tessaloom::desktop
