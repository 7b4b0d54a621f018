#pragma once

#include <string>
#include <string_view>

namespace tessaloom::test {

/// A new, empty folder, removed with all it holds at the end of its scope.
class TempFolder {
public:
    /// In memory where the system allows it, since the stores wait for the disk at every flush.
    TempFolder();
    explicit TempFolder(const std::string& parent);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return _path; }
    std::string file(std::string_view name) const { return _path + "/" + std::string(name); }

    /// A file's bytes; empty when there is none.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};

} // namespace tessaloom::test
