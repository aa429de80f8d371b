/*
 * Runs the file picker with a chooser program supplied by the test and checks the path it returns
 * for a printed answer, a cancelled or silent run, an oversized answer and a program that does not
 * exist.
 */
#include "platform/device/detail/FilePicker.h"

#include "app/TempFolder.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

// Stand-ins for the desktop's chooser: small scripts that answer as zenity does.
TEST(FilePicker, ReturnsWhatTheChooserPrintsAndNothingWhenItIsCancelledOrMissing) {
    Log::setEcho(nullptr);
    app_tests::TempFolder folder;
    const auto script = [&](const std::string& name, const std::string& body) {
        const std::filesystem::path file = folder.path() / name;
        // The unnamed stream closes at the end of this statement; Linux refuses to execute a file
        // that is still open for writing.
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file.string();
    };
    // The newline that echo adds must not end up in the path. The second script prints only if the
    // title arrives as one argument despite its space, and the flooding one writes 200000 letters,
    // which must count as no answer.
    const struct {
        const char* name;
        std::string body;
        std::optional<std::filesystem::path> picked;
    } cases[] = {
        {"chosen", "echo \"/home/kid/Pictures/my cat.png\"", "/home/kid/Pictures/my cat.png"},
        {"its-arguments", "[ \"$1\" = --file-selection ] && [ \"$2\" = \"--title=Select Image\" ] && echo /a.png",
         "/a.png"},
        {"cancelled", "exit 1", std::nullopt},
        {"silent", "exit 0", std::nullopt},
        {"flooding", "head -c 200000 /dev/zero | tr '\\0' a", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string program = script(c.name, c.body);
        EXPECT_EQ(detail::runFilePicker("Select Image", program.c_str()), c.picked) << c.name;
    }
    Log::clear();
    EXPECT_EQ(detail::runFilePicker("Select Image", (folder / "no-such-chooser").c_str()), std::nullopt);
    EXPECT_TRUE(Log::hasLine("no file chooser on this desktop"));
}

} // namespace
} // namespace platform
