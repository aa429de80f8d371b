#include "platform/device/DataFolder.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kFolderName = "slime-workshop";

std::filesystem::path gFolder;

// The holder's process id as it wrote it; 0 for anything else (the file is only advice to a reader).
long readHolder(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) {
        return 0;
    }
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 && end != text ? pid : 0;
}

} // namespace

PLATFORM_STATIC_RESET(DataFolder_folder) {
    gFolder.clear();
}

std::filesystem::path dataFolder() {
    return gFolder.empty() ? defaultDataFolder() : gFolder;
}

void setDataFolder(std::filesystem::path folder) {
    gFolder = std::move(folder);
}

std::filesystem::path defaultDataFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / kFolderName;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    }
    return std::filesystem::path(kFolderName);
}

bool createDataFolder() {
    const std::filesystem::path folder = dataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        Log::error("Data folder " + folder.string() +
                   " cannot be created: " + (error ? error.message() : std::string("a file is in the way")));
        return false;
    }
    return true;
}

DataFolderLock::~DataFolderLock() {
    unlock();
}

DataFolderLock::Result DataFolderLock::lock(const std::filesystem::path& folder) {
    unlock();
    holder_ = 0;
    const std::filesystem::path file = folder / kFileName;
    // Close-on-exec: a browser opened by the game must not inherit the lock and hold it past the game.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("Data folder lock " + file.string() + " cannot be opened: " + std::strerror(errno));
        return Result::Unavailable;
    }
    // flock, not fcntl: its locks belong to the open file, so a second lock in the same process is refused
    // too, and closing some other descriptor of the file does not drop it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        holder_ = readHolder(fd);
        ::close(fd);
        if (why == EWOULDBLOCK) {
            return Result::InUse;
        }
        Log::error("Data folder lock " + file.string() + " cannot be taken: " + std::strerror(why));
        return Result::Unavailable;
    }
    fd_ = fd;
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        // Only the message of a refused second window would miss the number.
        Log::info("Data folder lock " + file.string() + ": the process id cannot be written");
    }
    return Result::Locked;
}

void DataFolderLock::unlock() {
    if (fd_ >= 0) {
        ::close(fd_); // closing the only descriptor of the open file releases the flock
        fd_ = -1;
    }
}

} // namespace platform
