/*
 * Makes a uniquely named folder for temporary files, reads and writes files in it by name, and
 * deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tessaloom::test {

TempFolder::TempFolder()
    : TempFolder(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string())
{
}

TempFolder::TempFolder(const std::string& parent) : _path(parent + "/tessaloom-test-XXXXXX")
{
    // mkdtemp replaces the X's in place, so the path then holds the folder's real name.
    if (!::mkdtemp(_path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::read(std::string_view name) const
{
    std::ifstream stream(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void TempFolder::write(std::string_view name, std::string_view bytes) const
{
    std::ofstream(file(name), std::ios::binary) << bytes;
}

} // namespace tessaloom::test
