/*
 * Checks the gallery on a temporary data folder: permission states taken from build settings,
 * picking a configured path, saving pictures as PNG files and loading them back at a limited size.
 * A test steers the gallery through BuildSettings, calls it, and reads the outcome from the
 * callback, the files on disk and the number of error lines. Settings and log are shared static
 * state, so the fixture resets the state around each test and points the data folder at a fresh
 * directory. A separate test covers the store rating request.
 */
#include "platform/device/Gallery.h"

#include "app/TempFolder.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SentOut.h"
#include "platform/device/StoreRating.h"
#include "support/PictureBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest() {
        Log::setEcho(nullptr);
        Log::clear();
        StaticReset::resetAll();
        // Comes after the reset; tests that reset again midway repeat this call before they work
        // with gallery files.
        setDataFolder(folder.path());
    }
    // The folder member is destroyed after this body, so the static state is reset while the
    // directory still exists.
    ~GalleryTest() override { StaticReset::resetAll(); }

    static size_t errorLines() {
        size_t n = 0;
        for (const auto& line : Log::lines()) {
            n += line.kind == LogKind::Error ? 1 : 0;
        }
        return n;
    }

    /// Every file under the gallery, hidden ones included.
    std::set<std::string> files() const {
        std::set<std::string> names;
        std::error_code error;
        // With the error code overload a gallery folder that does not exist gives an empty set
        // instead of an exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Gallery::picturesFolder(), error)) {
            if (entry.is_regular_file()) {
                names.insert(std::filesystem::relative(entry.path(), Gallery::picturesFolder()).string());
            }
        }
        return names;
    }

    /// A picture whose every pixel differs, so a flipped or shifted copy shows.
    static Texture picture(int w = 6, int h = 4) {
        Texture t("shot", w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // At the default 6 by 4 size red steps by 1/5 and green by 1/3, which is 51 and 85
                // of 255. The values thus fall on whole 8-bit levels, and a PNG round trip can be
                // compared exactly.
                t.setPixel(x, y, Color{x / 5.0f, y / 3.0f, 0.5f, 1.0f});
            }
        }
        return t;
    }

    app_tests::TempFolder folder;
};

TEST_F(GalleryTest, PermissionStatesComeFromTheBuild) {
    // A null entry leaves that setting unset: without a state the permission is granted, and a
    // request without a configured answer grants it, even from denied. The answer "ask" ends as
    // denied, so a request still leads to a decision.
    const struct {
        const char* state;
        const char* answer;
        GalleryPermission before;
        GalleryPermission after;
    } cases[] = {
        {nullptr, nullptr, GalleryPermission::Granted, GalleryPermission::Granted},
        {"denied", nullptr, GalleryPermission::Denied, GalleryPermission::Granted},
        {"ask", nullptr, GalleryPermission::ShouldAsk, GalleryPermission::Granted},
        {"ask", "denied", GalleryPermission::ShouldAsk, GalleryPermission::Denied},
        {"ask", "ask", GalleryPermission::ShouldAsk, GalleryPermission::Denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state ? c.state : "-") + " / " + (c.answer ? c.answer : "-"));
        StaticReset::resetAll();
        Log::clear();
        if (c.state != nullptr) {
            BuildSettings::set("gallery.permission", c.state);
        }
        if (c.answer != nullptr) {
            BuildSettings::set("gallery.permissionAnswer", c.answer);
        }
        EXPECT_EQ(Gallery::permission(), c.before);
        // Compared right after the call, so the request has to answer before it returns.
        std::optional<GalleryPermission> told;
        Gallery::requestPermission([&](GalleryPermission p) { told = p; });
        EXPECT_EQ(told, c.after);
        EXPECT_EQ(Gallery::permission(), c.after); // the answer holds for the run
        EXPECT_TRUE(Log::hasEvent("gallery permission"));
    }
    // An unknown state falls back to granted with one error line. The log was last cleared at the
    // start of the final row above, so that row must not have logged an error either.
    StaticReset::resetAll();
    BuildSettings::set("gallery.permission", "maybe");
    EXPECT_EQ(Gallery::permission(), GalleryPermission::Granted);
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_FALSE(Gallery::openAppSettings());
}

TEST_F(GalleryTest, APickWithoutAPathPicksNothing) {
    int calls = 0;
    // Starts with a value, so a callback that delivers nothing can be told from one that did not
    // run.
    std::optional<std::filesystem::path> got = "unchanged";
    Gallery::pickImage("Select Image", "image/*", 1024, [&](std::optional<std::filesystem::path> p) {
        ++calls;
        got = std::move(p);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(Log::hasEvent("gallery pick none"));
    EXPECT_TRUE(isSentOut()); // the picker is a trip out of the game
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(GalleryTest, APickedPathStaysInsideTheGallery) {
    std::ofstream(folder.path() / "prefs.sqlite") << "the child's progress"; // there, but outside the gallery
    // From ASMR one step up would still be inside the gallery; the second step leaves it. An
    // absolute path is refused too. Each refusal still runs the callback, with no path, and logs
    // exactly one error.
    for (const char* bad : {"../prefs.sqlite", "ASMR/../../prefs.sqlite", "/etc/passwd", ""}) {
        SCOPED_TRACE(bad);
        StaticReset::resetAll();
        setDataFolder(folder.path());
        Log::clear();
        BuildSettings::set("gallery.pickPath", bad);
        std::optional<std::filesystem::path> got = "unchanged";
        Gallery::pickImage("Select Image", "image/*", 1024, [&](auto p) { got = std::move(p); });
        EXPECT_FALSE(got.has_value());
        EXPECT_EQ(errorLines(), 1u);
    }
    BuildSettings::set("gallery.pickPath", "Camera/cat.png");
    Log::clear();
    std::optional<std::filesystem::path> got = "unchanged";
    Gallery::pickImage("Select Image", "image/*", 1024, [&](auto p) { got = std::move(p); });
    EXPECT_FALSE(got.has_value()); // not there yet
    EXPECT_EQ(errorLines(), 1u);
    // The setting stays the same from here; only the file appears. The pick that just failed now
    // succeeds, so the file is looked up at each pick and not when the path is set.
    std::filesystem::create_directories(Gallery::picturesFolder() / "Camera");
    std::ofstream(Gallery::picturesFolder() / "Camera" / "cat.png") << "a picture";
    Gallery::pickImage("Select Image", "image/*", 1024, [&](auto p) { got = std::move(p); });
    EXPECT_EQ(got, Gallery::picturesFolder() / "Camera" / "cat.png");
    EXPECT_TRUE(Log::hasEvent("gallery pick " + got->string()));

    // Without the permission nothing is picked and the player stays.
    StaticReset::resetAll();
    setDataFolder(folder.path());
    BuildSettings::set("gallery.permission", "denied");
    BuildSettings::set("gallery.pickPath", "Camera/cat.png");
    got = "unchanged";
    Gallery::pickImage("Select Image", "image/*", 1024, [&](auto p) { got = std::move(p); });
    EXPECT_FALSE(got.has_value());
    // A pick without a path does set this flag, so the permission has to be settled before the
    // picker counts as a trip out.
    EXPECT_FALSE(isSentOut());
}

TEST_F(GalleryTest, ASavedPictureIsAPngThatLoadsAgainAndNoTemporaryFileRemains) {
    // The fixed clock puts both saves into the same second, which forces the second name to take
    // the suffix _2. The expected names hold the UTC time and so do not vary with the time zone of
    // the machine.
    Gallery::setClock([] { return std::time_t{1798147800}; }); // 2026-12-24 21:30:00 UTC
    const Texture shot = picture();
    const std::optional<std::filesystem::path> first = Gallery::savePicture(shot, "ASMR", "test");
    const std::optional<std::filesystem::path> second = Gallery::savePicture(shot, "ASMR", "test");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, Gallery::picturesFolder() / "ASMR" / "test_20261224-213000.png");
    EXPECT_EQ(*second, Gallery::picturesFolder() / "ASMR" / "test_20261224-213000_2.png");
    // Hidden files are listed as well, so an exact match also shows that no part file was left
    // behind.
    EXPECT_EQ(files(), (std::set<std::string>{"ASMR/test_20261224-213000.png", "ASMR/test_20261224-213000_2.png"}));
    EXPECT_TRUE(Log::hasEvent("gallery saved " + first->string()));
    EXPECT_TRUE(Log::hasLine("the picture is saved to " + second->string()));

    // The setting is relative to the pictures folder, while the pick hands back the full path,
    // equal to what the save returned.
    BuildSettings::set("gallery.pickPath", "ASMR/test_20261224-213000.png");
    std::optional<std::filesystem::path> picked;
    Gallery::pickImage("Select Image", "image/*", 1024, [&](auto p) { picked = std::move(p); });
    ASSERT_EQ(picked, first);
    // The limit of 512 is far above 6 by 4, so nothing is scaled and the pixels must match one for
    // one.
    const TexturePtr loaded = Gallery::loadImage(*picked, 512);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), shot.width());
    EXPECT_EQ(loaded->height(), shot.height());
    EXPECT_EQ(loaded->pixels(), shot.pixels());
    EXPECT_EQ(errorLines(), 0u);
}

// A save killed before its rename left its part file; the next save clears it, but not the part file of
// a process still running (this one stands for another copy of the game).
TEST_F(GalleryTest, ThePartFileOfAKilledSaveIsRemovedByTheNextSave) {
    const std::filesystem::path album = Gallery::picturesFolder() / "ASMR";
    std::filesystem::create_directories(album);
    // The number in a part file's name is the id of the process writing it. 99999999 is above the
    // highest id Linux hands out, so no running process can own this file.
    std::ofstream(album / ".test-99999999.png.part") << "half a picture";
    // The parent process is alive while the test runs and is not the one saving, so its file has
    // to survive.
    const std::string running = ".test-" + std::to_string(::getppid()) + ".png.part";
    std::ofstream(album / running) << "being written";
    const auto saved = Gallery::savePicture(picture(), "ASMR", "test");
    ASSERT_TRUE(saved);
    EXPECT_EQ(files(), (std::set<std::string>{"ASMR/" + saved->filename().string(), "ASMR/" + running}));
}

TEST_F(GalleryTest, SavesWithTheSystemClockInOneSecondGetDistinctNames) {
    // A set merges equal paths, so three entries mean three different names, and three files on
    // disk mean that no save replaced another. This holds whether or not the clock moves on to a
    // new second between the saves.
    std::set<std::filesystem::path> saved;
    for (int i = 0; i < 3; ++i) {
        const auto path = Gallery::savePicture(picture(), "ASMR", "test");
        ASSERT_TRUE(path);
        saved.insert(*path);
    }
    EXPECT_EQ(saved.size(), 3u);
    EXPECT_EQ(files().size(), 3u);
}

TEST_F(GalleryTest, NamesThatWouldLeaveTheAlbumAreRefused) {
    // Both parts are checked as single plain names: parent steps, either kind of slash, a leading
    // dot and a control character are refused with one error line each.
    const struct {
        const char* album;
        const char* file;
    } cases[] = {{"..", "test"}, {"../..", "test"}, {"ASMR/x", "test"}, {"ASMR", "../test"}, {"", "test"},
                 {"ASMR", ""},   {".hidden", "t"},  {"A\\B", "t"},      {"ASMR", "a\nb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.album) + " | " + c.file);
        Log::clear();
        EXPECT_FALSE(Gallery::savePicture(picture(), c.album, c.file).has_value());
        EXPECT_EQ(errorLines(), 1u);
    }
    // Not even the pictures folder was created, so the names are checked before the disk is
    // touched.
    EXPECT_FALSE(std::filesystem::exists(Gallery::picturesFolder()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(GalleryTest, ASaveThatCannotBeWrittenLeavesNothing) {
    std::filesystem::create_directories(Gallery::picturesFolder());
    // A regular file with the album's name makes creating the folder fail for any user, whereas
    // removed permissions would not stop root.
    std::ofstream(Gallery::picturesFolder() / "ASMR") << "a file where the album belongs";
    EXPECT_FALSE(Gallery::savePicture(picture(), "ASMR", "test").has_value());
    EXPECT_EQ(errorLines(), 1u);
    // The blocking file is still there, and no part file lies beside it.
    EXPECT_EQ(files(), std::set<std::string>{"ASMR"});
}

TEST_F(GalleryTest, LoadingScalesBigPicturesDownAndRefusesWhatIsNoPicture) {
    Texture wide("wide", 64, 32, Color::red());
    for (int y = 0; y < 32; ++y) {
        for (int x = 32; x < 64; ++x) {
            wide.setPixel(x, y, Color::blue());
        }
    }
    const auto saved = Gallery::savePicture(wide, "Camera", "wide");
    ASSERT_TRUE(saved);
    // The longer side sets the scale: 64 to 16 is a factor of 4, so 32 becomes 8 and the
    // proportions stay. The colour edge moves from x = 32 to x = 8, far from the two corners
    // checked, so blending there cannot disturb them.
    const TexturePtr small = Gallery::loadImage(*saved, 16);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width(), 16);
    EXPECT_EQ(small->height(), 8);
    EXPECT_EQ(small->getPixel(0, 0), Color::red());
    EXPECT_EQ(small->getPixel(15, 7), Color::blue());

    std::ofstream(folder.path() / "notes.png") << "not a picture";
    // 33 bytes whose header claims a picture of 40 GB: refused before decoding.
    std::ofstream(folder.path() / "claims.png", std::ios::binary) << web_tests::pngHeaderClaiming(100000, 100000);
    Log::clear();
    EXPECT_EQ(Gallery::loadImage(folder.path() / "notes.png", 512), nullptr);
    EXPECT_EQ(Gallery::loadImage(folder.path() / "missing.png", 512), nullptr);
    // Has to be the last of the three loads, since the check below reads the newest log line.
    EXPECT_EQ(Gallery::loadImage(folder.path() / "claims.png", 512), nullptr);
    EXPECT_EQ(errorLines(), 3u);
    EXPECT_NE(Log::lines().back().text.find("claims 100000 x 100000 pixels"), std::string::npos)
        << "refused on its header, not by the decoder";
}

TEST(StoreRating, ARequestIsAnEventAndNeverLeavesTheGame) {
    Log::setEcho(nullptr);
    Log::clear();
    StaticReset::resetAll();
    StoreRating::request(1234567);
    EXPECT_TRUE(Log::hasEvent("rating 1234567"));
    // A rating request must not go through a link: it writes no url event and leaves the sent-out
    // flag clear.
    EXPECT_FALSE(Log::hasEvent("url "));
    EXPECT_FALSE(isSentOut());
}

} // namespace
} // namespace platform
