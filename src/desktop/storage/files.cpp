/*
 * Reads whole files and replaces them atomically. replaceFile writes a neighbour ending in .new,
 * syncs it, renames it over the target and then syncs the folder, so the name leads to either the
 * old bytes or the new ones. setAside builds on the same reading and replacing to keep a copy of a
 * damaged file.
 */
#include "desktop/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace tessaloom::desktop {
namespace {

/// An open file, closed at the end of its scope.
class OpenFile {
public:
    // The mode 0600 counts only when the flags let open create the file.
    OpenFile(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (isOpen()) ::close(_descriptor);
    }

    bool isOpen() const { return _descriptor >= 0; }
    bool sync() const { return ::fsync(_descriptor) == 0; }

    std::optional<std::string> readAll() const
    {
        std::string bytes;
        std::array<char, 4096> block{};
        // The loop ends on zero, the end of the file. An error is -1, so it enters the body, where
        // an interrupted call is simply tried again.
        while (const ssize_t count = ::read(_descriptor, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // One call may take only a part: if 4096 of 10000 bytes are taken, the remaining 5904
            // go to the next round.
            const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int _descriptor;
};

/// A rename is only safe from a power cut once its folder is. Some file systems cannot do this, which is no failure.
void syncFolderOf(const std::string& path)
{
    // This turns a/b.json into a/. and a bare b.json into the current folder.
    const OpenFile folder(std::filesystem::path(path).replace_filename("."), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) folder.sync();
}

} // namespace

bool isAbsent(const std::string& path)
{
    std::error_code ignored;
    // Links are not followed, so a dangling one counts as present. A failed lookup, say for lack
    // of permission, gives another type than not_found.
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

std::optional<std::string> readFile(const std::string& path)
{
    const OpenFile file(path, O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool replaceFile(const std::string& path, std::string_view bytes, Sync sync)
{
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str()); // one left by a crash
    // O_EXCL insists on a new file, so the mode applies and no existing file or link is written
    // through.
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    // The bytes are synced before the rename; otherwise a power cut could leave the name on an
    // incomplete file.
    const bool written = file.isOpen() && file.writeAll(bytes) && (sync == Sync::No || file.sync());
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "tessaloom: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (sync == Sync::Yes) syncFolderOf(path);
    return true;
}

void setAside(const std::string& path)
{
    const std::optional<std::string> bytes = readFile(path);
    std::string aside = path + ".damaged";
    // The names tried are .damaged, .damaged2, .damaged3 and so on. Meeting the same bytes under
    // one of them ends the search, so repeated starts do not pile up copies.
    for (int number = 2; ::access(aside.c_str(), F_OK) == 0; ++number) {
        if (readFile(aside) == bytes) return;
        aside = path + ".damaged" + std::to_string(number);
    }
    std::error_code ignored;
    // The bytes are copied, not moved, so the damaged file also stays under its own name.
    if (bytes)
        replaceFile(aside, *bytes);
    else // what cannot be read can still be given a second name
        std::filesystem::create_hard_link(path, aside, ignored);
}

} // namespace tessaloom::desktop
