/*
 * Lets the game ask for gallery access, pick a picture, load it at a limited size and save one
 * into an album under the data folder. Permission comes from the last answer given, else from a
 * build setting. A pick comes from the file picker under windowed video, and otherwise from a
 * queued pick or a build setting. Saving writes a hidden part file first and gives it its final
 * name only once it is complete. The answer, the clock and the queued pick are process-wide and go
 * back to empty on a static reset.
 */
#include "platform/device/Gallery.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SentOut.h"
#include "platform/device/detail/FilePicker.h"
#include "platform/device/detail/WindowedVideo.h"
#include "platform/render/RenderSystem.h"
#include "platform/web/PictureHeader.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Set by requestPermission; while it holds a value, the gallery.permission setting is not read.
std::optional<GalleryPermission> gAnswer;
// Empty means the system time.
std::function<std::time_t()> gClock;
// The outer optional says whether a pick is queued, the inner one what it returns; an engaged
// outer with an empty inner is a pick that chose nothing.
std::optional<std::optional<std::filesystem::path>> gQueuedPick;

// The match is exact, so "Granted" with a capital is unknown and gives nullopt.
std::optional<GalleryPermission> permissionNamed(std::string_view text) {
    if (text == "granted") {
        return GalleryPermission::Granted;
    }
    if (text == "denied") {
        return GalleryPermission::Denied;
    }
    if (text == "ask") {
        return GalleryPermission::ShouldAsk;
    }
    return std::nullopt;
}

GalleryPermission readPermission(const char* key, GalleryPermission def) {
    const std::string text = BuildSettings::getString(key, "");
    // An absent or empty setting takes the default silently; only an unknown word writes an error
    // line.
    if (text.empty()) {
        return def;
    }
    if (const std::optional<GalleryPermission> named = permissionNamed(text)) {
        return *named;
    }
    Log::error(std::string("Gallery : the build setting \"") + key + "\" is \"" + text +
               "\", not granted, denied or ask; the default is used");
    return def;
}

const char* permissionName(GalleryPermission p) {
    switch (p) {
    case GalleryPermission::Granted:
        return "granted";
    case GalleryPermission::Denied:
        return "denied";
    case GalleryPermission::ShouldAsk:
        return "ask";
    }
    return "?";
}

// A path from a setting names a picture inside the gallery and nowhere else.
std::optional<std::filesystem::path> insidePictures(const std::string& text) {
    const std::filesystem::path relative(text);
    if (text.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    // Compared part by part, so "a..b.png" passes while "cats/../x.png" is refused, even though it
    // would end up inside the folder.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return Gallery::picturesFolder() / relative;
}

std::optional<std::filesystem::path> settingPick() {
    // A queued pick comes before the setting and is returned as it is, without the checks made on
    // the setting's path.
    if (gQueuedPick) {
        std::optional<std::filesystem::path> queued = std::move(*gQueuedPick);
        // Moving the value out leaves the outer optional engaged; without the reset the same pick
        // would be returned again.
        gQueuedPick.reset();
        return queued;
    }
    if (!BuildSettings::has("gallery.pickPath")) {
        return std::nullopt;
    }
    const std::string text = BuildSettings::getString("gallery.pickPath");
    std::optional<std::filesystem::path> file = insidePictures(text);
    if (!file) {
        Log::error("Gallery : the build setting \"gallery.pickPath\" (\"" + text +
                   "\") is not a path inside the gallery; nothing is picked");
        return std::nullopt;
    }
    // A picker offers only the pictures that are there.
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error)) {
        Log::error("Gallery : there is no picture " + file->string() + "; nothing is picked");
        return std::nullopt;
    }
    return file;
}

// Averages the source pixels under each target pixel, so a photo scaled down keeps its detail smooth.
TexturePtr scaledToFit(const Texture& source, int maxSize) {
    const int longer = std::max(source.width(), source.height());
    // A null result means the source already fits or no limit is set, and the caller keeps the
    // original. Pictures are never enlarged.
    if (maxSize <= 0 || longer <= maxSize) {
        return nullptr;
    }
    // A 4000 x 3000 source with a limit of 1024 gives a factor of 0.256 and a target of 1024 x
    // 768. For 4000 x 1 the height rounds to 0, so it is raised to 1.
    const double factor = static_cast<double>(maxSize) / longer;
    const int w = std::max(1, static_cast<int>(source.width() * factor + 0.5));
    const int h = std::max(1, static_cast<int>(source.height() * factor + 0.5));
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    const auto& src = source.pixels();
    for (int y = 0; y < h; ++y) {
        // Each box starts where the one before ended, so no source row is skipped or counted
        // twice: from 3000 rows to 768, target row 0 averages rows 0 to 2 and row 1 averages rows
        // 3 to 6. The lower bound of one row keeps the divisor above zero.
        const int y0 = y * source.height() / h;
        const int y1 = std::max(y0 + 1, (y + 1) * source.height() / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * source.width() / w;
            const int x1 = std::max(x0 + 1, (x + 1) * source.width() / w);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const size_t at = (static_cast<size_t>(sy) * source.width() + sx) * 4;
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += src[at + c];
                    }
                }
            }
            const auto count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            const size_t to = (static_cast<size_t>(y) * w + x) * 4;
            for (int c = 0; c < 4; ++c) {
                // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels
                // gives 3, where plain division gives 2.
                rgba[to + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
            }
        }
    }
    return std::make_shared<Texture>(source.name(), w, h, std::move(rgba));
}

// UTC, with the largest unit first, so names sort by time whatever the device's time zone; time 0
// gives 19700101-000000.
std::string stamp(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Flushes a file or, with O_DIRECTORY in the flags, a folder's entries. fsync acts on the file and
// not just on this descriptor, so data written and closed earlier is covered.
bool syncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Gives the finished file its name without replacing a file of that name: link() refuses an existing
// name where rename() would overwrite it.
bool publish(const std::filesystem::path& temporary, const std::filesystem::path& target, int& error) {
    // After a link the file has both names, and savePicture removes the temporary one; a rename
    // leaves only the target.
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        return true;
    }
    error = errno;
    if (error == EPERM || error == EOPNOTSUPP || error == EXDEV) {
        // A file system without hard links: the name was checked free just before.
        std::error_code exists;
        if (!std::filesystem::exists(target, exists) && ::rename(temporary.c_str(), target.c_str()) == 0) {
            return true;
        }
        error = errno == 0 ? EEXIST : errno;
    }
    return false;
}

constexpr std::string_view kPartSuffix = ".png.part";

// A save cut short by a killed process leaves its hidden part file; the next save in the album clears
// those whose process is gone (another running copy of the game may be writing its own).
void removeLeftoverParts(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The last dash is the one before the process id, since the file name may hold dashes too:
        // ".my-slime-42.png.part" yields "42".
        const size_t dash = name.rfind('-');
        if (name.front() != '.' || !name.ends_with(kPartSuffix) || dash == std::string::npos) {
            continue;
        }
        // The suffix holds no dash, so the found dash lies before it and the length cannot drop
        // below zero.
        const std::string digits = name.substr(dash + 1, name.size() - dash - 1 - kPartSuffix.size());
        // Nine digits at most keep the number within a 32-bit process id, so neither stol nor the
        // cast can overflow.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 sends nothing and only tests whether the process exists. Just ESRCH proves it
        // gone; EPERM means it runs under another user, so its file stays.
        if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

} // namespace

PLATFORM_STATIC_RESET(Gallery_state) {
    gAnswer.reset();
    gClock = nullptr;
    gQueuedPick.reset();
}

GalleryPermission Gallery::permission() {
    return gAnswer ? *gAnswer : readPermission("gallery.permission", GalleryPermission::Granted);
}

// Answers at once from the gallery.permissionAnswer setting, before returning to the caller.
void Gallery::requestPermission(const std::function<void(GalleryPermission)>& done) {
    GalleryPermission answer = readPermission("gallery.permissionAnswer", GalleryPermission::Granted);
    if (answer == GalleryPermission::ShouldAsk) {
        answer = GalleryPermission::Denied; // a question is answered, one way or the other
    }
    // Stored before the callback runs, so permission() called from inside it already gives the new
    // answer.
    gAnswer = answer;
    Log::event(std::string("gallery permission ") + permissionName(answer));
    if (done) {
        done(answer);
    }
}

bool Gallery::openAppSettings() {
    Log::info("Gallery : this platform has no settings page for the app; the permission is the build's");
    return false;
}

// Calls done once, before returning, with nullopt when nothing was picked or permission is not
// granted. It does not ask for permission itself, so ShouldAsk counts as a refusal here. The size
// limit is not applied to the pick; loadImage takes its own.
void Gallery::pickImage(std::string_view title, std::string_view /*mimeType*/, int /*maxSize*/,
                        const PickResult& done) {
    std::optional<std::filesystem::path> picked;
    if (permission() != GalleryPermission::Granted) {
        Log::error("Gallery : a picture cannot be picked without the gallery permission");
    } else {
        // The picker is another app on a phone: its return is not the player coming back of their own.
        markSentOut();
        picked = detail::isWindowedVideo() ? detail::runFilePicker(title) : settingPick();
        Log::event(picked ? "gallery pick " + picked->string() : std::string("gallery pick none"));
    }
    if (done) {
        done(picked);
    }
}

TexturePtr Gallery::loadImage(const std::filesystem::path& file, int maxSize) {
    std::error_code error;
    // Checked before reading, so an oversized file is refused without being taken into memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes) {
        Log::error("Gallery : " + file.string() + " cannot be loaded: " +
                   (error ? error.message() : "it is larger than " + std::to_string(kMaxFileBytes) + " bytes"));
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened sets the fail bit alone, so it is neither good nor at its
    // end.
    if (!in.good() && !in.eof()) {
        Log::error("Gallery : " + file.string() + " cannot be read");
        return nullptr;
    }
    // A small compressed file can claim a huge picture: 30000 x 30000 takes 3.6 GB at four bytes a
    // pixel. The claimed size is therefore checked before decoding; an unknown format is left to
    // the decoder.
    const PictureHeader header = readPictureHeader(bytes);
    if (header.format != PictureFormat::Unknown &&
        (header.width > kMaxPictureSide || header.height > kMaxPictureSide)) {
        Log::error("Gallery : " + file.string() + " cannot be loaded: it claims " + std::to_string(header.width) +
                   " x " + std::to_string(header.height) + " pixels, more than " + std::to_string(kMaxPictureSide) +
                   " a side");
        return nullptr;
    }
    TexturePtr picture = Texture::decode(file.filename().string(), bytes);
    if (picture == nullptr) {
        return nullptr;
    }
    if (TexturePtr smaller = scaledToFit(*picture, maxSize)) {
        return smaller;
    }
    return picture;
}

// Writes and flushes the part file, links it to a free dated name, then drops the part name.
// Failures up to the naming give nullopt with an error line.
std::optional<std::filesystem::path> Gallery::savePicture(const Texture& picture, std::string_view album,
                                                          std::string_view fileName) {
    // Both names become parts of a path, so they are checked before anything is created.
    if (!isPlainName(album) || !isPlainName(fileName)) {
        Log::error("Gallery : \"" + std::string(album) + "\" / \"" + std::string(fileName) +
                   "\" is not an album and a file name; the picture is not saved");
        return std::nullopt;
    }
    const std::filesystem::path folder = picturesFolder() / std::string(album);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::error("Gallery : the album " + folder.string() + " cannot be made: " + error.message());
        return std::nullopt;
    }
    removeLeftoverParts(folder);
    // Kept in the album folder because link and rename work only within one file system. The
    // process id keeps two running copies apart and tells removeLeftoverParts whose file it is.
    const std::filesystem::path temporary =
        folder / ("." + std::string(fileName) + "-" + std::to_string(::getpid()) + std::string(kPartSuffix));
    // Flushed before it is named, so that a power cut does not leave a finished name on a picture
    // whose data never reached the disk.
    if (!writePng(picture, temporary) || !syncPath(temporary, O_RDONLY)) {
        std::filesystem::remove(temporary, error);
        Log::error("Gallery : the picture cannot be written to " + folder.string());
        return std::nullopt;
    }
    // Taken once, so all tries share one time. With "slime" at time 0 they run
    // slime_19700101-000000.png, then slime_19700101-000000_2.png and so on.
    const std::string base = std::string(fileName) + "_" + stamp(gClock ? gClock() : std::time(nullptr));
    constexpr int kMaxTries = 1000;
    int failure = 0;
    std::optional<std::filesystem::path> saved;
    for (int n = 1; n <= kMaxTries && !saved; ++n) {
        const std::filesystem::path target = folder / (base + (n == 1 ? "" : "_" + std::to_string(n)) + ".png");
        failure = 0;
        if (publish(temporary, target, failure)) {
            saved = target;
        } else if (failure != EEXIST) {
            // Only a taken name is worth another number; other failures would meet the next name
            // too.
            break;
        }
    }
    std::filesystem::remove(temporary, error);
    if (!saved) {
        Log::error("Gallery : the picture cannot be named in " + folder.string() + ": " +
                   std::strerror(failure == 0 ? EEXIST : failure));
        return std::nullopt;
    }
    // Flushes the new name itself. The result is not checked, since the picture is already in
    // place under that name.
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    Log::info("Gallery : the picture is saved to " + saved->string());
    Log::event("gallery saved " + saved->string());
    return saved;
}

std::filesystem::path Gallery::picturesFolder() {
    // Worked out on each call, so a later setDataFolder moves the gallery as well.
    return dataFolder() / "Pictures";
}

bool Gallery::isPlainName(std::string_view name) {
    constexpr size_t kMaxLength = 64;
    // Refusing a leading dot rules out "." and ".." as well as hidden names. The limit counts
    // bytes, not letters.
    if (name.empty() || name.size() > kMaxLength || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20,
        // refusing accented letters in UTF-8.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

// Replaces a pick still waiting; nullopt queues a pick that chooses nothing and does not clear the
// queue.
void Gallery::queuePick(std::optional<std::filesystem::path> file) {
    gQueuedPick = std::move(file);
}

void Gallery::setClock(std::function<std::time_t()> now) {
    gClock = std::move(now);
}

} // namespace platform
