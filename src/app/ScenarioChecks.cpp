/*
 * Tests one expect line against the game's present state. checkExpectation picks a check by the
 * command's kind; the check returns nothing when the state fits, or a phrase saying what it found,
 * which the runner puts behind the line's source. Opposite expectations share one function, told
 * apart by a flag or by the kind. A missing object, component or answer counts as a finding too,
 * so `expect inactive` or `expect not playing` does not hold merely because its target is absent.
 */
#include "app/ScenarioChecks.h"

#include "app/TargetLookup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/UiQueries.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

namespace slime::app {
namespace {

using Found = std::optional<std::string>;

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string&&.
std::string quote(std::string_view text) {
    // A quote mark inside the text is not escaped: the result is for messages, not for reading
    // back.
    std::string out(1, '"');
    out += text;
    out += '"';
    return out;
}

Found checkScene(const Command& c, const platform::Engine& engine) {
    const int active = platform::SceneManager::activeSceneIndex();
    if (active == c.number) {
        return std::nullopt;
    }
    std::string found = "the active scene is " + std::to_string(active);
    // A check right after the game asks for a scene still sees the old index; the hint tells the
    // script's writer that a frame has to run first.
    if (engine.isSceneLoadPending()) {
        found += " (a scene load is pending: it happens in the next frame)";
    }
    return found;
}

// With two objects of one name, one active and one not, wanting active holds and wanting inactive
// fails; with none of that name both fail.
Found checkActive(const Command& c, const platform::Engine& engine, bool wantActive) {
    const std::vector<platform::GameObject*> all = findAll(engine, c.target.name);
    if (all.empty()) {
        return "no object " + quote(c.target.name) + " is in the loaded scenes";
    }
    const bool anyActive =
        std::any_of(all.begin(), all.end(), [](const platform::GameObject* o) { return o->activeInHierarchy(); });
    if (anyActive == wantActive) {
        return std::nullopt;
    }
    // Reached only when the answer is not the wanted one, so anyActive alone picks the right
    // wording.
    return quote(c.target.name) + (anyActive ? " is active" : " is inactive");
}

Found checkInteractable(const Command& c, const platform::Engine& engine, bool want) {
    platform::GameObject* o = findPreferActive(engine, c.target.name);
    if (o == nullptr) {
        return "no object " + quote(c.target.name) + " is in the loaded scenes";
    }
    const std::optional<bool> answer = platform::UiQueries::interactable(*o);
    // No answer is a third case beside yes and no, and it fails both the positive and the negative
    // expectation.
    if (!answer) {
        return "nothing registered can tell whether " + quote(c.target.name) + " is interactable";
    }
    if (*answer == want) {
        return std::nullopt;
    }
    return quote(c.target.name) + (*answer ? " is interactable" : " is not interactable");
}

Found checkText(const Command& c, const platform::Engine& engine) {
    platform::GameObject* o = findPreferActive(engine, c.target.name);
    if (o == nullptr) {
        return "no object " + quote(c.target.name) + " is in the loaded scenes";
    }
    const std::optional<std::string> text = platform::UiQueries::text(*o);
    if (!text) {
        return "nothing registered can tell what text " + quote(c.target.name) + " shows";
    }
    // The whole text must be equal; unlike the log checks, a part of it is not enough.
    if (*text == c.text) {
        return std::nullopt;
    }
    return quote(c.target.name) + " shows " + quote(*text);
}

// The audio source on the named object, or what stands in the way in `problem`.
const platform::AudioSource* sourceOf(const Command& c, const platform::Engine& engine, std::string& problem) {
    platform::GameObject* o = findPreferActive(engine, c.target.name);
    if (o == nullptr) {
        problem = "no object " + quote(c.target.name) + " is in the loaded scenes";
        return nullptr;
    }
    const platform::AudioSource* source = o->getComponent<platform::AudioSource>();
    if (source == nullptr) {
        problem = quote(c.target.name) + " has no audio source";
    }
    // Each path that returns null has filled `problem` first, so callers can return it as their
    // finding without a further test.
    return source;
}

Found checkVolume(const Command& c, const platform::Engine& engine) {
    std::string problem;
    const platform::AudioSource* source = sourceOf(c, engine, problem);
    if (source == nullptr) {
        return problem;
    }
    // The tolerance absorbs float rounding: for an expected 0.5, a volume of 0.5004 holds and
    // 0.502 does not.
    if (std::abs(source->volume() - c.volume) <= 1e-3) {
        return std::nullopt;
    }
    char volume[32];
    // Four significant digits keep a near miss visible: 0.5012 against an expected 0.5 is printed
    // as 0.5012, not rounded to 0.5.
    std::snprintf(volume, sizeof volume, "%.4g", static_cast<double>(source->volume()));
    return quote(c.target.name) + " is at volume " + volume + (source->isPlaying() ? " (playing)" : " (stopped)");
}

Found checkPlaying(const Command& c, const platform::Engine& engine, bool want) {
    std::string problem;
    const platform::AudioSource* source = sourceOf(c, engine, problem);
    if (source == nullptr) {
        return problem;
    }
    if (source->isPlaying() == want) {
        return std::nullopt;
    }
    // Begins with a space so that it can end either sentence below, and says "nothing" when the
    // source has no clip to name.
    const std::string clip = source->clip() ? " " + quote(source->clip()->name()) : std::string(" nothing");
    return quote(c.target.name) + (want ? " is not playing; its clip is" : " is playing") + clip;
}

Found checkState(const Command& c, const platform::Engine& engine) {
    platform::GameObject* o = findPreferActive(engine, c.target.name);
    if (o == nullptr) {
        return "no object " + quote(c.target.name) + " is in the loaded scenes";
    }
    const platform::Animator* animator = o->getComponent<platform::Animator>();
    if (animator == nullptr) {
        return quote(c.target.name) + " has no animator";
    }
    if (animator->currentStateName() == c.text) {
        return std::nullopt;
    }
    // Told apart from a wrong state, so that the message does not show a pair of empty quotes.
    if (animator->currentStateName().empty()) {
        return quote(c.target.name) + " has played no state";
    }
    return quote(c.target.name) + " last played " + quote(animator->currentStateName());
}

Found checkTag(const Command& c, const platform::Engine& engine) {
    platform::GameObject* o = findPreferActive(engine, c.target.name);
    if (o == nullptr) {
        return "no object " + quote(c.target.name) + " is in the loaded scenes";
    }
    if (o->tag() == c.text) {
        return std::nullopt;
    }
    return quote(c.target.name) + " is tagged " + quote(o->tag());
}

// The store tells no kinds, but a key of another kind returns the caller's default: a value that comes
// back the same for two different defaults is stored in that kind.
std::optional<platform::PrefValue> storedPref(const std::string& key) {
    using platform::Prefs;
    // Must come first: a missing key also gives back the caller's defaults, so it would fail both
    // probes below and be taken for a string.
    if (!Prefs::hasKey(key)) {
        return std::nullopt;
    }
    // A stored int 7 comes back as 7 both times; for a float or a string the calls return 0 and 1,
    // which differ, and the float probe is next.
    if (Prefs::getInt(key, 0) == Prefs::getInt(key, 1)) {
        return Prefs::getInt(key);
    }
    const float a = Prefs::getFloat(key, 0.0f);
    const float b = Prefs::getFloat(key, 1.0f);
    // NaN is not equal to itself, so a stored NaN needs its own test or it would pass for a
    // string. Neither default is NaN, so two NaNs can only come from the store.
    if (a == b || (std::isnan(a) && std::isnan(b))) {
        return a;
    }
    return Prefs::getString(key);
}

std::string describePref(const std::string& key, const platform::PrefValue& v) {
    if (std::holds_alternative<int>(v)) {
        return key + " holds the int " + platform::formatPrefValue(v);
    }
    if (std::holds_alternative<float>(v)) {
        return key + " holds the float " + platform::formatPrefValue(v);
    }
    return key + " holds the string " + quote(std::get<std::string>(v));
}

// The stored kind decides how to compare. A stored string is held against valueText and not the
// typed value, so it can match even where the script's value was read as a number.
bool prefMatches(const platform::PrefValue& stored, const Command& c) {
    if (const auto* s = std::get_if<std::string>(&stored)) {
        return *s == c.valueText;
    }
    if (std::holds_alternative<std::string>(c.value)) {
        return false;
    }
    // Both number kinds are widened to double, which holds each int exactly: a stored int 3 equals
    // an expected 3.0 but not 3.5.
    const double expected =
        std::holds_alternative<int>(c.value) ? std::get<int>(c.value) : static_cast<double>(std::get<float>(c.value));
    if (const auto* i = std::get_if<int>(&stored)) {
        return static_cast<double>(*i) == expected;
    }
    const double actual = std::get<float>(stored);
    // The allowed gap is 1e-4 up to an expected size of 1 and grows from there: for 2000 it is
    // 0.2, since a float's own steps widen with its size.
    return std::abs(actual - expected) <= 1e-4 * std::max(1.0, std::abs(expected));
}

Found checkPref(const Command& c) {
    const std::optional<platform::PrefValue> stored = storedPref(c.key);
    // Settled before the missing test below, because here a missing key is the success and a
    // stored one of whatever kind is the finding.
    if (c.kind == CommandKind::ExpectPrefMissing) {
        return stored ? Found(describePref(c.key, *stored)) : std::nullopt;
    }
    if (!stored) {
        return c.key + " is missing";
    }
    return prefMatches(*stored, c) ? std::nullopt : Found(describePref(c.key, *stored));
}

Found checkLog(const Command& c) {
    // Two flags cover the four kinds: `events` picks which lines are searched, `wanted` whether a
    // match is the success or the failure.
    const bool events = c.kind == CommandKind::ExpectEvent || c.kind == CommandKind::ExpectNoEvent;
    const bool wanted = c.kind == CommandKind::ExpectLog || c.kind == CommandKind::ExpectEvent;
    const platform::LogLine* match = nullptr;
    for (const platform::LogLine& line : platform::Log::lines()) {
        // Plain and error lines both count as not an event, so `expect log` finds either but never
        // an event line. The text may stand anywhere in the line.
        if ((line.kind == platform::LogKind::Event) == events && line.text.find(c.text) != std::string::npos) {
            match = &line;
            break;
        }
    }
    const std::string what = events ? "event" : "plain or error line";
    // A match settles the question even when older lines are gone, so this comes before the look
    // at dropped lines.
    if (match != nullptr) {
        return wanted ? std::nullopt : Found("the " + what + " " + quote(match->text) + " was written");
    }
    // The lines the log let go may have held the text, so without a match neither answer is certain.
    if (const size_t dropped = platform::Log::droppedLines(); dropped > 0) {
        return "no kept " + what + " contains " + quote(c.text) + ", and the " + std::to_string(dropped) +
               " oldest lines, which are no longer kept, cannot be searched (the log keeps the newest " +
               std::to_string(platform::Log::keptLinesLimit()) + ")";
    }
    return wanted ? Found("no " + what + " contains " + quote(c.text)) : std::nullopt;
}

// Counts lines, not occurrences: an event that holds the text twice adds one. The number must be
// met exactly.
Found checkEventCount(const Command& c) {
    int count = 0;
    for (const platform::LogLine& line : platform::Log::lines()) {
        if (line.kind == platform::LogKind::Event && line.text.find(c.text) != std::string::npos) {
            ++count;
        }
    }
    const std::string seen = std::to_string(count) + " kept events contain " + quote(c.text);
    // Dropped lines make the count a lower bound, so the check fails from then on, even when the
    // kept events happen to equal the number.
    if (const size_t dropped = platform::Log::droppedLines(); dropped > 0) {
        return seen + ", and the " + std::to_string(dropped) +
               " oldest lines, which are no longer kept, cannot be counted";
    }
    return count == c.number ? std::nullopt : Found(seen);
}

} // namespace

std::optional<std::string> checkExpectation(const Command& c, const platform::Engine& engine) {
    switch (c.kind) {
    case CommandKind::ExpectScene:
        return checkScene(c, engine);
    case CommandKind::ExpectActive:
        return checkActive(c, engine, true);
    case CommandKind::ExpectInactive:
        return checkActive(c, engine, false);
    case CommandKind::ExpectInteractable:
        return checkInteractable(c, engine, true);
    case CommandKind::ExpectNotInteractable:
        return checkInteractable(c, engine, false);
    case CommandKind::ExpectText:
        return checkText(c, engine);
    case CommandKind::ExpectVolume:
        return checkVolume(c, engine);
    case CommandKind::ExpectPlaying:
        return checkPlaying(c, engine, true);
    case CommandKind::ExpectNotPlaying:
        return checkPlaying(c, engine, false);
    case CommandKind::ExpectState:
        return checkState(c, engine);
    case CommandKind::ExpectTag:
        return checkTag(c, engine);
    case CommandKind::ExpectPref:
    case CommandKind::ExpectPrefMissing:
        return checkPref(c);
    case CommandKind::ExpectLog:
    case CommandKind::ExpectNoLog:
    case CommandKind::ExpectEvent:
    case CommandKind::ExpectNoEvent:
        return checkLog(c);
    case CommandKind::ExpectEventCount:
        return checkEventCount(c);
    // The runner sends each kind it does not handle itself to this function, so a new expectation
    // needs a case above. Where asserts are compiled out, a kind that lands here counts as
    // holding.
    default:
        assert(false && "not an expectation");
        return std::nullopt;
    }
}

} // namespace slime::app
