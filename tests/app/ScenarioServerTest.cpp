/*
 * Starts a ScenarioServer on a temporary folder and fetches paths from it over HTTP, then checks
 * the status and body of each reply. The files are written first, as the server takes the folder
 * when it is made and reports through ok() and error() whether it could start.
 */
#include "app/ScenarioServer.h"

#include "app/TempFolder.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using slime::app::ScenarioServer;

// Makes the parent folders as needed, and writes in binary so the bytes served can be compared
// exactly.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ScenarioServer, ServesTheFolderAndNothingOutsideIt) {
    app_tests::TempFolder root;
    const std::filesystem::path folder = root.path() / "catalogue";
    write(folder / "main.plist", "<string>{server}/int.plist</string>");
    write(folder / "sub" / "pic.png", "{server} stays in a picture");
    write(folder / ".hidden.txt", "secret");
    write(root.path() / "outside.txt", "outside");

    ScenarioServer server(folder);
    ASSERT_TRUE(server.ok()) << server.error();
    EXPECT_EQ(server.expand("{server}/a {server}"), server.base() + "/a " + server.base());

    httplib::Client client(server.base());
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    // The {server} mark is replaced in the plist but left alone in the png. Hidden files, folders
    // and paths that climb out answer 404, like a missing file.
    const Case cases[] = {
        {"/main.plist", 200, "<string>" + server.base() + "/int.plist</string>"},
        {"/sub/pic.png", 200, "{server} stays in a picture"},
        {"/.hidden.txt", 404, ""},
        {"/../outside.txt", 404, ""},
        {"/sub/../../outside.txt", 404, ""},
        {"/missing.plist", 404, ""},
        {"/sub", 404, ""},
        {"/", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const httplib::Result r = client.Get(c.path);
        // Without a reply there is no response to read below.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(r->body, c.body);
        }
    }
}

TEST(ScenarioServer, AFolderThatIsNotThereIsSaidSo) {
    app_tests::TempFolder root;
    ScenarioServer server(root.path() / "nothing");
    EXPECT_FALSE(server.ok());
    EXPECT_NE(server.error().find("is not a folder"), std::string::npos);
}

} // namespace
