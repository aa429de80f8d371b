#include "platform/core/StaticReset.h"

#include <vector>

namespace platform {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

// A function-local static, so registrations from other translation units' static initialisers
// always find the list constructed.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

} // namespace

bool StaticReset::add(std::string name, std::function<void()> reset) {
    entries().push_back({std::move(name), std::move(reset)});
    return true;
}

void StaticReset::resetAll() {
    for (const Entry& e : entries()) {
        e.reset();
    }
}

int StaticReset::count() {
    return static_cast<int>(entries().size());
}

} // namespace platform
