/*
 * Runs a command through posix_spawnp with its standard output sent into a pipe. It reads the pipe
 * to its end, then waits for the child and keeps the output only when the child exits with status
 * 0.
 */
#include "data/program_output.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Passed to posix_spawnp so that the child gets this process's environment.
extern char** environ;

namespace {

std::string ReadAll(int descriptor) {
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        // An interrupted read is retried; 0 means end of file, and any other error ends reading
        // with what was read so far.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return output;
        output.append(buffer, static_cast<size_t>(count));
    }
}

bool EndedWell(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> ProgramOutput(const std::vector<std::string>& command) {
    if (command.empty()) return std::nullopt;
    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of the child; dup2 gives the child only its own
    // standard-output copy.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        // posix_spawnp takes non-const pointers; the strings in command stay alive past the call.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int started =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or ReadAll would never see end of file.
    close(pipeEnds[1]);
    std::string output = started == 0 ? ReadAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    // The child is waited for only when it was started.
    if (started != 0 || !EndedWell(child)) return std::nullopt;
    return output;
}
