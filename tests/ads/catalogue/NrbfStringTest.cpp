/*
 * Checks the reader and writer of a single string stored as three binary records: a header, the
 * string and an end mark. earlierCopy builds the expected bytes by hand, so the reader and writer
 * are compared with an independent layout and not only with each other. The refusal table then
 * damages such a copy in one place per row, and the last test covers loading and saving through
 * files.
 */
#include "ads/catalogue/NrbfString.h"

#include "app/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using slime::catalogue::loadNrbfStringFile;
using slime::catalogue::readNrbfString;
using slime::catalogue::saveNrbfStringFile;
using slime::catalogue::writeNrbfString;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes ints so that byte lists can be written without a cast on each value; only the low 8 bits
// of each are kept.
void append(Bytes& b, std::initializer_list<int> values) {
    for (int v : values) {
        b.push_back(static_cast<std::uint8_t>(v));
    }
}

/// A copy as the earlier game wrote it, byte by byte from the published record layout: the header
/// (root 1, no headers, version 1.0), a string record (object 1) with its 7-bit-group length, the end.
Bytes earlierCopy(const std::string& text, std::initializer_list<int> lengthBytes) {
    // The header fills offsets 0 to 16, the string record's type is at 17, its id at 18 to 21, and
    // the length starts at 22. The refusal table patches bytes by these offsets.
    Bytes b;
    append(b, {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    append(b, {0x06, 0x01, 0x00, 0x00, 0x00});
    // The caller gives the length bytes, and nothing compares them with the text. Tests rely on
    // this to build copies whose length is wrong.
    append(b, lengthBytes);
    b.insert(b.end(), text.begin(), text.end());
    append(b, {0x0b});
    return b;
}

TEST(NrbfString, CopiesWrittenByTheEarlierGameLoadAndAreWrittenTheSameWay) {
    const std::string shortText = R"({"bannerGamesList":{"bannerRefreshTime":12}})";
    const std::string longText(300, 'a');                         // 300 = 0x12c: groups 0x2c | 0x80, 0x02
    const std::string accented = "{\"storeID\":\"caf\xc3\xa9\"}"; // the length counts UTF-8 bytes
    const struct {
        std::string text;
        // The two casts in the table work because the texts are 44 and 19 bytes long: below 128 a
        // length is one group and its byte is the size itself.
        Bytes copy;
    } cases[] = {
        {shortText, earlierCopy(shortText, {static_cast<int>(shortText.size())})},
        {longText, earlierCopy(longText, {0xac, 0x02})},
        {accented, earlierCopy(accented, {static_cast<int>(accented.size())})},
        {"", earlierCopy("", {0x00})},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(readNrbfString(c.copy, &error), c.text) << error;
        // Whole copies are compared, so a change to any header byte, the record id or the length
        // encoding fails here even if the reader would accept it.
        EXPECT_EQ(writeNrbfString(c.text), c.copy);
    }
}

TEST(NrbfString, RoundTripsAcrossLengthGroupBoundaries) {
    // Each group holds 7 bits, so the length grows by a byte at 128, 16384 (2^14) and 2097152
    // (2^21); the sizes sit on both sides of each step. The last one also means the reader's cap
    // cannot be below 2 MiB.
    for (size_t n : {0u, 1u, 127u, 128u, 16383u, 16384u, 2097151u, 2097152u}) {
        const std::string text(n, 'q');
        EXPECT_EQ(readNrbfString(writeNrbfString(text)), text) << n;
    }
}

TEST(NrbfString, AnythingButTheThreeRecordsIsRefused) {
    const Bytes good = earlierCopy("abc", {3});
    // Returns a patched copy of good, so no row sees another row's damage.
    auto changed = [&](size_t at, int value) {
        Bytes b = good;
        b[at] = static_cast<std::uint8_t>(value);
        return b;
    };
    // Pairs a stated length with a text of another size. The bytes 0x80 0x80 0xc0 0x01 state 64 *
    // 2^14 + 2^21 = 3145728, past the cap, and must be refused for that before the missing bytes
    // are noticed. 0x10 states 16 where only 3 text bytes and the end mark follow.
    auto withLength = [](std::initializer_list<int> lengthBytes, size_t textBytes) {
        return earlierCopy(std::string(textBytes, 'z'), lengthBytes);
    };
    const struct {
        const char* name;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"nothing", {}, "no serialisation header"},
        {"another record first", changed(0, 0x06), "no serialisation header"},
        {"header cut short", Bytes(good.begin(), good.begin() + 10), "cut short"},
        {"header with headers", changed(5, 0x02), "another version"},
        {"version 2", changed(9, 0x02), "another version"},
        {"root id 0",
         [&] {
             // The header's root id and the string's own id are both set to 0. They still match,
             // so the refusal must come from the id 0 itself and not from a mismatch.
             Bytes b = changed(1, 0x00);
             b[18] = 0;
             return b;
         }(),
         "another version"},
        {"an object record instead of a string", changed(17, 0x04), "not a string"},
        {"the string is not the root", changed(18, 0x02), "not the root"},
        {"length without its end",
         [&] {
             // Keeps the 22 bytes before the length and adds one byte whose top bit promises
             // another group that never comes.
             Bytes b(good.begin(), good.begin() + 22);
             b.push_back(0x80);
             return b;
         }(),
         "malformed"},
        {"length of six groups", withLength({0x81, 0x80, 0x80, 0x80, 0x80, 0x00}, 1), "malformed"},
        {"length past 2^31 - 1", withLength({0xff, 0xff, 0xff, 0xff, 0x0f}, 1), "malformed"},
        {"length past the cap", withLength({0x80, 0x80, 0xc0, 0x01}, 1), "longer than"},
        {"length past the bytes", withLength({0x10}, 3), "cut short"},
        {"no end record", Bytes(good.begin(), good.end() - 1), "no end record"},
        {"another record at the end", changed(good.size() - 1, 0x06), "no end record"},
        {"bytes after the end",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }(),
         "after the end"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readNrbfString(c.bytes, &error).has_value()) << c.name;
        // Checking the reason as well as the refusal makes sure each row fails at the check it was
        // written for and not at an earlier one.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(NrbfString, FilesAreReplacedWholeAndNeverMadeInAMissingFolder) {
    app_tests::TempFolder folder;
    const auto path = folder.path() / "CommonLink.save";
    ASSERT_TRUE(saveNrbfStringFile(path, "first"));
    ASSERT_TRUE(saveNrbfStringFile(path, "second"));
    EXPECT_EQ(loadNrbfStringFile(path), "second");

    // A run killed mid-write leaves its partial file beside the copy; the copy still loads.
    std::ofstream(path.string() + ".partial", std::ios::binary) << "\x00\x01garbage";
    EXPECT_EQ(loadNrbfStringFile(path), "second");
    // A leftover partial file must not block the next save.
    EXPECT_TRUE(saveNrbfStringFile(path, "third"));
    EXPECT_EQ(loadNrbfStringFile(path), "third");

    std::string error;
    EXPECT_FALSE(saveNrbfStringFile(folder.path() / "missing" / "CommonLink.save", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    // The refused save must not have created the folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
    EXPECT_FALSE(loadNrbfStringFile(folder.path() / "nothing.save", &error).has_value());

    // A file far larger than any copy is refused without reading it all.
    std::ofstream(folder / "huge.save", std::ios::binary) << std::string(3u << 20, 'h');
    // The file is 3 MiB (3 << 20 bytes) and holds no valid header, so the message asked for next
    // shows that the size is checked before the content.
    EXPECT_FALSE(loadNrbfStringFile(folder.path() / "huge.save", &error).has_value());
    EXPECT_NE(error.find("larger than any catalogue copy"), std::string::npos) << error;
}

} // namespace
