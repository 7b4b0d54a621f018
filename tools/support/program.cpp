/*
 * Runs a child program and reads what it prints through a pipe. The constructor starts it, line()
 * takes its output, and wait() or stop() collects its exit status. Collecting sets the process id
 * to 0, which tells the destructor that nothing is left to kill.
 */
#include "support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace tessaloom::test {

Arguments joined(Arguments first, const Arguments& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

Program::Program(Arguments arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made by dup2
    // stay open there as its two outputs.
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], output);
    const int failure = posix_spawnp(&_process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    _output = ends[0];
    if (failure) throw std::runtime_error("cannot start " + arguments[0]);
}

Program::~Program()
{
    if (_process != 0) stop(SIGKILL);
    ::close(_output);
}

std::string Program::line() const
{
    std::string text;
    // Reading byte by byte leaves whatever follows the line break in the pipe for the next call.
    for (char c = 0; ::read(_output, &c, 1) == 1 && c != '\n';) text += c;
    return text;
}

int Program::wait()
{
    int status = 0;
    ::waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Program::stop(int signal)
{
    ::kill(_process, signal);
    return wait();
}

} // namespace tessaloom::test
