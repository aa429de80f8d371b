#include "platform/device/DataFolder.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kFolderName = "slime-workshop";

std::filesystem::path gFolder;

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

} // namespace platform
