#pragma once

// The device's picture gallery, as a phone's gallery bridge offers it: the read-write permission, a
// picker for one picture, loading a picked picture, and saving a picture into an album.
//
//     if (Gallery::permission() == GalleryPermission::Granted)
//         Gallery::pickImage("Select Image", "image/*", 1024, [](std::optional<std::filesystem::path> p) {
//             if (p) sheet.SetTexture(Gallery::loadImage(*p, 512));
//         });
//     Gallery::savePicture(*shot, "ASMR", "test");   // <data>/Pictures/ASMR/test_20261224-213000.png
//
// On this desktop build the gallery is the data folder's `Pictures/` (DataFolder.h), one folder per album.
//
// Permission: granted, unless the build setting "gallery.permission" says "denied" or "ask" (how a
// phone's other states are played). requestPermission() stands for the system's question: its answer is
// the setting "gallery.permissionAnswer" ("granted" unless it says "denied"), kept for the rest of the
// run. A desktop has no settings page for the app: openAppSettings() says so in one line.
//
// Picking: the player is sent out of the app to the picker (markSentOut, SentOut.h), and the result
// handler runs before pickImage returns, with the chosen file or nothing (cancelled, refused). A headless
// run has no picker: the file is the build setting "gallery.pickPath", a path inside `Pictures/`
// (relative, no "..": a setting cannot make the game read elsewhere) naming a file that is there, and
// nothing otherwise; the window asks zenity's file chooser, and a desktop without one picks nothing. Events: "gallery
// pick PATH" or "gallery pick none".
//
// Saving: the album and the file name must each be one plain name (no separators, no "..", not hidden).
// The file is `<name>_<UTC date-time>.png`, with "_2", "_3" ... when that name is taken (two saves in one
// second), written to a hidden temporary file in the album, flushed to disk and then linked to its name
// without replacing anything, so a killed save leaves no half picture and never overwrites one; the part
// file a killed save left is removed by the next save in that album. The path goes to the log (event
// "gallery saved PATH"). `maxSize` of a pick is the picker's hint; loadImage does the scaling. Main thread only;
// StaticReset::resetAll() forgets the permission answer and the clock.

#include "platform/render/Texture.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

/// The gallery's read-write permission as the platform reports it.
enum class GalleryPermission { Granted, Denied, ShouldAsk };

/// The result of a pick: the picture file, or nothing.
using PickResult = std::function<void(std::optional<std::filesystem::path>)>;

class Gallery {
public:
    /// The largest picture file loadImage reads; bigger ones are refused with one line.
    static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
    /// The widest and tallest PNG or JPEG loadImage decodes; a header claiming more is refused before any
    /// pixel is allocated (a small file can claim a picture of gigabytes).
    static constexpr int kMaxPictureSide = 8192;

    /// The permission now: the answer of an earlier request, else the build setting (granted by default).
    static GalleryPermission permission();
    /// Asks the player; `done` (may be empty) gets the answer before this returns. Event "gallery permission ANSWER".
    static void requestPermission(const std::function<void(GalleryPermission)>& done = {});
    /// Opens the app's settings page where the platform has one; false with one line on this desktop.
    static bool openAppSettings();

    /// Opens the picker (see above) and calls `done` (may be empty) with the chosen file or nothing.
    /// Without the permission it writes one error line and `done` gets nothing.
    static void pickImage(std::string_view title, std::string_view mimeType, int maxSize, const PickResult& done);
    /// Decodes the picture file (PNG or JPEG, SDL2_image), scaled down to fit `maxSize` pixels on its
    /// longer side when bigger; nullptr with one line when it is missing, too big or not a picture.
    static TexturePtr loadImage(const std::filesystem::path& file, int maxSize);
    /// Saves `picture` as a PNG into the album (see above); the path written, or nothing with one line.
    static std::optional<std::filesystem::path> savePicture(const Texture& picture, std::string_view album,
                                                            std::string_view fileName);

    /// `<data folder>/Pictures`.
    static std::filesystem::path picturesFolder();
    /// True for a name savePicture takes as an album or a file name.
    static bool isPlainName(std::string_view name);
    /// The next headless pick returns `file` (a path inside picturesFolder()) or, for nothing, nothing,
    /// before the build setting is asked; a scenario's `gallery pick` line sets it. Used once.
    static void queuePick(std::optional<std::filesystem::path> file);
    /// The clock file names are stamped with; the system clock by default (tests set their own).
    static void setClock(std::function<std::time_t()> now);
};

} // namespace platform
