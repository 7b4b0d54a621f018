#pragma once

#include <string>
#include <vector>

namespace tessaloom::test {

using Arguments = std::vector<std::string>;

Arguments joined(Arguments first, const Arguments& more);

/// A running program, with both its outputs in one pipe. It is killed at the end of its scope.
class Program {
public:
    /// The first argument is the program's path, or its name on the PATH.
    explicit Program(Arguments arguments);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    int id() const { return _process; }
    /// The next line that it prints; empty when it has ended.
    std::string line() const;
    /// Waits for its end and gives its exit code, or -1 if a signal killed it.
    int wait();
    int stop(int signal);

private:
    int _process = 0;
    int _output = -1;
};

} // namespace tessaloom::test
