/*
 * Converts the list of saved slimes to JSON text and back, accepting damaged text. Writing builds
 * an ordered document from the records and dumps it compactly. Reading first parses the whole
 * text; if that gives a list, its records go through readRecord, otherwise salvageRecords cuts out
 * the objects that still parse and sends them the same way. Refused members keep the defaults of a
 * fresh SlimeInfo and are counted in the result.
 */
#include "activities/simulator/SlimeInfo.h"

#include "platform/core/JsonText.h"
#include "platform/math/Color.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace slime {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// salvageRecords searches for this same key spelled out with its quotes, so a change here has to
// be made there too.
constexpr std::string_view kListKey = "m_slimeList";

// Whole floats go out as integers ("m_fDelay":10, as the first lists were written); others through the
// float's shortest decimal form, so 0.95f is written 0.95 and not 0.949999988079071.
OrderedJson floatJson(float value) {
    // The 1e9 limit keeps the cast well inside the integer's range. Infinity and NaN fail the
    // first test, end up as a non-finite double and are dumped as null, which readFloat later
    // refuses.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        return static_cast<std::int64_t>(value);
    }
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The widened float is the fallback should to_chars fail; normally it is overwritten by the
    // double nearest to the short decimal text.
    double shortest = value;
    if (error == std::errc()) {
        std::from_chars(buffer, end, shortest);
    }
    return shortest;
}

// Reads one member into `out` when it is there, of the right kind and accepted; otherwise leaves the
// default and counts it.
class RecordReader {
public:
    explicit RecordReader(const Json& record) : record_(record) {}

    // Takes numbers the parser stored as integers and compares them at 64 bits before narrowing to
    // int. For m_nTexture, 22 is taken, while 23 or 22.0 leaves the default 0 and adds one to the
    // count.
    void readInt(const char* name, int& out, int low, int high) {
        const Json* value = member(name);
        if (value != nullptr && value->is_number_integer()) {
            const auto number = value->get<std::int64_t>();
            if (number >= low && number <= high) {
                out = static_cast<int>(number);
                return;
            }
        }
        ++defaulted_;
    }

    // Integers are accepted as well, since floatJson writes 10.0f as 10. The range is checked on
    // the double, before the value is narrowed to float.
    void readFloat(const char* name, float& out, float low, float high) {
        const Json* value = member(name);
        if (value != nullptr && value->is_number()) {
            const auto number = value->get<double>();
            if (std::isfinite(number) && number >= low && number <= high) {
                out = static_cast<float>(number);
                return;
            }
        }
        ++defaulted_;
    }

    template <class Accept>
    void readString(const char* name, std::string& out, Accept accept) {
        const Json* value = member(name);
        if (value != nullptr && value->is_string()) {
            const auto& text = value->get_ref<const std::string&>();
            if (accept(text)) {
                out = text;
                return;
            }
        }
        ++defaulted_;
    }

    std::size_t defaulted() const { return defaulted_; }

private:
    // Gives a pointer into the record, or nullptr when the member is absent. A member that is
    // present but null is still returned, and then fails the caller's kind check.
    const Json* member(const char* name) const {
        const auto found = record_.find(name);
        return found == record_.end() ? nullptr : &*found;
    }

    // Held by reference, so the record has to outlive the reader.
    const Json& record_;
    std::size_t defaulted_ = 0;
};

// Starts from a default SlimeInfo, so whatever a read refuses simply stays as it was. The count is
// added to the caller's running total: an empty object yields a fully default slime and adds 9.
// Members not named here are ignored.
SlimeInfo readRecord(const Json& record, std::size_t& defaulted) {
    SlimeInfo info;
    RecordReader r(record);
    r.readInt("m_nTexture", info.m_nTexture, 0, SlimeInfo::kMaxTexture);
    r.readFloat("m_fRestDistanceScalar", info.m_fRestDistanceScalar, SlimeInfo::kMinRestDistanceScalar,
                SlimeInfo::kMaxRestDistanceScalar);
    r.readFloat("m_fVelocityDamping", info.m_fVelocityDamping, 0.0f, 1.0f);
    r.readFloat("m_fDelay", info.m_fDelay, 0.0f, SlimeInfo::kMaxDelay);
    r.readString("m_strMaterial", info.m_strMaterial, isResourceName);
    // Color::parse serves only as a test here; the text itself is kept as it was written.
    r.readString("m_strColor", info.m_strColor,
                 [](const std::string& text) { return platform::Color::parse(text).has_value(); });
    r.readInt("m_nEffect", info.m_nEffect, -1, SlimeInfo::kEffectCount - 1);
    r.readString("m_strSound", info.m_strSound, isResourceName);
    r.readString("m_strThumb", info.m_strThumb, isResourceName);
    defaulted += r.defaulted();
    return info;
}

// With exceptions off, the parser reports bad text as a discarded value, which becomes nullopt
// here. Extra characters after a complete value also make the parse fail.
std::optional<Json> parse(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

// A damaged text still holds whole records before the damage (a write cut short keeps its beginning):
// each object directly inside the list's array that parses on its own is taken. Braces inside
// names do not count.
void salvageRecords(std::string_view text, SlimeListRead& out) {
    const size_t key = text.find("\"m_slimeList\"");
    if (key == std::string_view::npos) {
        return;
    }
    const size_t open = text.find('[', key);
    if (open == std::string_view::npos) {
        return;
    }
    // Counts the braces and brackets open inside the list. In [{"a":[1]},{"b": the depth goes 1,
    // 2, 1, 0, which closes the first record; the second never gets back to 0 and is dropped.
    int depth = 0;
    size_t start = 0;
    const std::string_view list = text.substr(open + 1);
    platform::forEachOutsideStrings(list, [&](char c, size_t at) {
        if (c == '{' || c == '[') {
            if (depth++ == 0) {
                start = at;
            }
        } else if (c == '}' || c == ']') {
            if (depth == 0) {
                return false; // the list's own end
            }
            // A nested array closing at the top level also brings the depth to 0, but it is no
            // record, so the closing character must be a brace.
            if (--depth == 0 && c == '}') {
                if (const std::optional<Json> record = parse(list.substr(start, at - start + 1));
                    record && record->is_object()) {
                    out.list.m_slimeList.push_back(readRecord(*record, out.defaultedMembers));
                }
            }
        }
        return true;
    });
}

// Plain ASCII ranges, independent of the locale; slashes, backslashes and the bytes of non-ASCII
// UTF-8 characters are refused.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ' ';
}

} // namespace

bool isResourceName(std::string_view name) {
    constexpr size_t kMaxLength = 64;
    // The empty test must stay first, because front() on an empty view is undefined. "food.1"
    // passes this line; ".food" and "a..b" do not.
    if (name.empty() || name.size() > kMaxLength || name.front() == '.' || name.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        if (!isNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

// The ordered JSON type keeps members in the order they are assigned, so the assignments below fix
// the order in the text. An empty list gives {"m_slimeList":[]}, which reads back as Whole and not
// as Absent.
std::string toJson(const SlimeInfoList& list) {
    OrderedJson records = OrderedJson::array();
    for (const SlimeInfo& s : list.m_slimeList) {
        OrderedJson r = OrderedJson::object();
        r["m_nTexture"] = s.m_nTexture;
        r["m_fRestDistanceScalar"] = floatJson(s.m_fRestDistanceScalar);
        r["m_fVelocityDamping"] = floatJson(s.m_fVelocityDamping);
        r["m_fDelay"] = floatJson(s.m_fDelay);
        r["m_strMaterial"] = s.m_strMaterial;
        r["m_strColor"] = s.m_strColor;
        r["m_nEffect"] = s.m_nEffect;
        r["m_strSound"] = s.m_strSound;
        r["m_strThumb"] = s.m_strThumb;
        records.push_back(std::move(r));
    }
    OrderedJson root = OrderedJson::object();
    root[std::string(kListKey)] = std::move(records);
    // Names in memory may hold bytes that are not UTF-8; they are written replaced instead of throwing.
    return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

SlimeListRead readSlimeList(std::string_view text) {
    SlimeListRead out;
    const std::optional<Json> root = parse(text);
    // Blank text also fails to parse, so it has to be sorted out before the failure is treated as
    // damage.
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (blank) {
        return out;
    }
    if (root && root->is_object()) {
        const auto list = root->find(kListKey);
        if (list == root->end()) {
            return out; // "{}": the store's stand-in for a list never written
        }
        if (list->is_array()) {
            bool everyRecord = true;
            for (const Json& record : *list) {
                if (record.is_object()) {
                    out.list.m_slimeList.push_back(readRecord(record, out.defaultedMembers));
                } else {
                    // An element that is not an object is left out and marks the text Damaged,
                    // while the records around it are still kept.
                    everyRecord = false;
                }
            }
            out.text = everyRecord ? SlimeListText::Whole : SlimeListText::Damaged;
            return out;
        }
    }
    // Reached when the text does not parse, when its root is not an object, or when the list
    // member is not an array.
    out.text = SlimeListText::Damaged;
    salvageRecords(text, out);
    return out;
}

} // namespace slime
