/*
 * Packs one text into a small binary record sequence and unpacks it again, in memory and on disk.
 * Loading reads a bounded number of bytes and passes them to the in-memory reader, which walks
 * them with a cursor and stops at the first mismatch. Saving checks the size, builds the bytes
 * with the in-memory writer and puts them in place by a rename. Reader and writer must agree byte
 * for byte, so a change to one needs the same change in the other.
 */
#include "ads/catalogue/NrbfString.h"

#include <fstream>
#include <system_error>

namespace slime::catalogue {
namespace {

constexpr std::uint8_t kHeaderRecord = 0x00;
constexpr std::uint8_t kStringRecord = 0x06;
constexpr std::uint8_t kEndRecord = 0x0b;
// Header (17) + string record without its text (5 + up to 5 length bytes) + end (1).
constexpr std::size_t kMostOverhead = 17 + 10 + 1;

/// Reads forward through untrusted bytes; every read checks what remains first.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The subtraction cannot wrap as long as at_ stays within the bytes, which the checks before
    // each advance ensure.
    std::size_t remaining() const { return bytes_.size() - at_; }
    bool byte(std::uint8_t& out) {
        if (remaining() < 1) {
            return false;
        }
        out = bytes_[at_++];
        return true;
    }
    // Builds the value unsigned, low byte first, so that shifting the top byte never touches a
    // sign bit. ff ff ff ff gives -1.
    bool int32(std::int32_t& out) {
        if (remaining() < 4) {
            return false;
        }
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        }
        out = static_cast<std::int32_t>(v);
        return true;
    }
    /// The 7-bit-group length of a LengthPrefixedString: 1 to 5 bytes, at most 2^31 - 1.
    bool length(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 5; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            // The fifth byte supplies bits 28 and up. A value above 0x07 would set bit 31 or
            // higher, or announce a sixth byte.
            if (i == 4 && b > 0x07) {
                return false;
            }
            // For example, ac 02 gives 44 from the first byte and 2 << 7 = 256 from the second, so
            // 300.
            out |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }
    // Does no check of its own: the caller must first compare n with remaining(), since subspan
    // past the end is undefined. The result is a view into the input, not a copy.
    std::span<const std::uint8_t> take(std::size_t n) {
        auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void putInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// Lets a reader fail in one return statement. The bool functions call it just to set the message
// and ignore the result.
std::optional<std::string> failWith(std::string* error, std::string why) {
    if (error != nullptr) {
        *error = std::move(why);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readNrbfString(std::span<const std::uint8_t> bytes, std::string* error) {
    Cursor in(bytes);
    std::uint8_t record = 0xff;
    std::int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!in.byte(record) || record != kHeaderRecord) {
        return failWith(error, "no serialisation header");
    }
    if (!in.int32(rootId) || !in.int32(headerId) || !in.int32(major) || !in.int32(minor)) {
        return failWith(error, "the header is cut short");
    }
    // The root id may be any positive number, not just the 1 that the writer uses; the string's
    // object id must then match it.
    if (headerId != -1 || major != 1 || minor != 0 || rootId <= 0) {
        return failWith(error, "a header of another version or shape");
    }
    std::int32_t objectId = 0;
    if (!in.byte(record) || record != kStringRecord) {
        return failWith(error, "the record after the header is not a string");
    }
    if (!in.int32(objectId) || objectId != rootId) {
        return failWith(error, "the string is not the root object");
    }
    std::uint32_t length = 0;
    if (!in.length(length)) {
        return failWith(error, "the string's length is malformed");
    }
    // This test and the next must both stay ahead of take, which relies on them.
    if (length > kMaxCopyTextBytes) {
        return failWith(error, "the string is longer than " + std::to_string(kMaxCopyTextBytes) + " bytes");
    }
    if (length > in.remaining()) {
        return failWith(error, "the string is cut short");
    }
    const auto text = in.take(length);
    if (!in.byte(record) || record != kEndRecord) {
        return failWith(error, "no end record after the string");
    }
    if (in.remaining() != 0) {
        return failWith(error, "bytes after the end record");
    }
    return std::string(text.begin(), text.end());
}

// Does not check the cap; saveNrbfStringFile does that before calling. "abc" becomes 27 bytes: 17
// of header, 1 + 4 + 1 + 3 for the string record and 1 for the end.
std::vector<std::uint8_t> writeNrbfString(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() + kMostOverhead);
    out.push_back(kHeaderRecord);
    putInt32(out, 1);  // root id
    putInt32(out, -1); // header id: no headers
    putInt32(out, 1);  // major version
    putInt32(out, 0);  // minor version
    out.push_back(kStringRecord);
    putInt32(out, 1); // object id, the root
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty text still gets its length byte, 0. For 300 the
    // first group is 44 with more to come, written as ac, then 02.
    do {
        const auto group = static_cast<std::uint8_t>(length & 0x7f);
        length >>= 7;
        out.push_back(length != 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kEndRecord);
    return out;
}

std::optional<std::string> loadNrbfStringFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return failWith(error, "cannot open " + path.string());
    }
    // One byte more than the largest valid copy is enough to tell that a file is too large.
    std::vector<std::uint8_t> bytes(kMaxCopyTextBytes + kMostOverhead + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail bits, which is the normal case here, so
    // only bad() counts as an error. gcount then tells how many bytes arrived.
    if (file.bad()) {
        return failWith(error, "cannot read " + path.string());
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    // A coarse bound, which allows for five length bytes although a text at the cap needs four.
    // readNrbfString makes the exact check.
    if (bytes.size() > kMaxCopyTextBytes + kMostOverhead) {
        return failWith(error, path.string() + " is larger than any catalogue copy");
    }
    return readNrbfString(bytes, error);
}

bool saveNrbfStringFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
    if (text.size() > kMaxCopyTextBytes) {
        failWith(error, "a text of " + std::to_string(text.size()) + " bytes is longer than a copy may hold");
        return false;
    }
    const std::vector<std::uint8_t> bytes = writeNrbfString(text);
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        // The inner block closes the stream before the rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            failWith(error, "cannot create " + temporary.string());
            return false;
        }
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a failed write shows in the test below and the
        // old copy is not replaced.
        file.flush();
        if (!file) {
            failWith(error, "cannot write " + temporary.string());
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built first because the remove below reuses `ec` and would overwrite the
        // reason.
        failWith(error, "cannot replace " + path.string() + ": " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace slime::catalogue
