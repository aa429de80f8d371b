/*
 * Keeps one ordered list for each kind of answer and puts a question to that list until an
 * answerer returns a value. The answer type picks the list at compile time, so both kinds share
 * the code for adding and asking but not their entries. A name is unique within a list, yet may
 * stand in both.
 */
#include "platform/input/UiQueries.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {
namespace {

template <class Answer>
struct Entry {
    std::string name;
    Answer answer;
};

// Function-local, so a module may register from a static initialiser.
template <class Answer>
std::vector<Entry<Answer>>& entries() {
    static std::vector<Entry<Answer>> list;
    return list;
}

template <class Answer>
void addEntry(std::string name, Answer answer) {
    auto& list = entries<Answer>();
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
    if (it != list.end()) {
        // Replacing in place keeps the answerer's turn in the order.
        it->answer = std::move(answer);
        return;
    }
    list.push_back({std::move(name), std::move(answer)});
}

template <class Answer>
auto ask(GameObject& object) -> decltype(std::declval<Answer>()(object)) {
    // A copy, so an answerer that registers another while answering cannot invalidate the loop.
    const std::vector<Entry<Answer>> list = entries<Answer>();
    for (const auto& e : list) {
        // This tests whether there is an answer, not what it says: a returned false or an empty
        // text also ends the search.
        if (auto answer = e.answer(object)) {
            return answer;
        }
    }
    return std::nullopt;
}

} // namespace

void UiQueries::addInteractable(std::string name, InteractableAnswer answer) {
    addEntry(std::move(name), std::move(answer));
}

void UiQueries::addText(std::string name, TextAnswer answer) {
    addEntry(std::move(name), std::move(answer));
}

// A removal made by an answerer while a question is running takes effect from the next question,
// because ask loops over a copy.
void UiQueries::remove(std::string_view name) {
    std::erase_if(entries<InteractableAnswer>(), [&](const auto& e) { return e.name == name; });
    std::erase_if(entries<TextAnswer>(), [&](const auto& e) { return e.name == name; });
}

std::optional<bool> UiQueries::interactable(GameObject& object) {
    return ask<InteractableAnswer>(object);
}

std::optional<std::string> UiQueries::text(GameObject& object) {
    return ask<TextAnswer>(object);
}

} // namespace platform
