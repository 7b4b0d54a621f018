#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaloom::desktop {

/// Whether a write waits for the disk, so that it survives a power cut.
enum class Sync { Yes, No };

/// True only when it is certain that nothing has this name.
bool isAbsent(const std::string& path);
/// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Puts a file that only the user can read in place of the old one, which stays whole if anything goes wrong.
/// A failure is told in one line on standard error.
bool replaceFile(const std::string& path, std::string_view bytes, Sync sync = Sync::Yes);
/// Keeps a damaged file under a second name, so that replacing it destroys nothing that could be rescued by hand.
void setAside(const std::string& path);

} // namespace tessaloom::desktop
