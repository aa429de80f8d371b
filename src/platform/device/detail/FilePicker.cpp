/*
 * Starts a chooser program with its standard output on a pipe, gathers what it prints and turns
 * that into a path. The order matters: spawn, close the parent's write end, read to end of file,
 * then collect the child and judge its exit status. The call blocks its thread until the chooser
 * has closed its output and exited.
 */
#include "platform/device/detail/FilePicker.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::detail {

std::optional<std::filesystem::path> runFilePicker(std::string_view title, const char* program) {
    // Close-on-exec, so no other program the game starts inherits the pipe and keeps it open.
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        Log::error(std::string("Gallery : the file chooser cannot be started: ") + std::strerror(errno));
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on standard output does not inherit close-on-exec, so it stays open in the
    // chooser while the pipe's own descriptors close.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string command = program;
    std::string select = "--file-selection";
    std::string titleArg = "--title=" + std::string(title);
    std::string filterArg = "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG";
    char* argv[] = {command.data(), select.data(), titleArg.data(), filterArg.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent still holds a write end, the read loop below would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        // posix_spawnp returns its error number, so the text comes from that value and not from
        // errno.
        Log::error(std::string("Gallery : no file chooser on this desktop (") + program + ": " +
                   std::strerror(spawned) + ")");
        return std::nullopt;
    }
    // Read to the end even past the limit, so the chooser never blocks on a full pipe.
    constexpr size_t kMaxPath = 4096;
    std::string chosen;
    bool tooLong = false;
    char buffer[1024];
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        // With 4000 bytes held, a chunk of 200 would make 4200, so it is dropped and the whole
        // answer is refused later.
        if (chosen.size() + static_cast<size_t>(n) > kMaxPath) {
            tooLong = true;
        } else {
            chosen.append(buffer, static_cast<size_t>(n));
        }
    }
    close(out[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    while (!chosen.empty() && (chosen.back() == '\n' || chosen.back() == '\r')) {
        chosen.pop_back();
    }
    // A zero byte inside the text would cut the path short in any C call that takes it.
    if (tooLong || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || chosen.empty() ||
        chosen.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    return std::filesystem::path(chosen);
}

} // namespace platform::detail
