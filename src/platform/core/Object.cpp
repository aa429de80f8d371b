/*
 * Gives each Object a slot in a process-wide table and turns ids back into pointers. Constructors
 * take a slot through acquire() and the destructor returns it through release(). Both advance the
 * slot's generation, so an old id fails to resolve even after its slot is reused.
 */
#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays empty, so a default id never resolves
    std::vector<std::uint32_t> free;
};

Registry& registry() {
    static Registry r;
    return r;
}

ObjectId acquire(Object* object) {
    Registry& r = registry();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    // The reference is taken after push_back, which may move the slots.
    Slot& slot = r.slots[index];
    slot.object = object;
    ++slot.generation;
    // On wrap-around, generation 0 is skipped because it never names a live object. Normally a
    // fresh slot hands out 1, release makes it 2, and the next owner gets 3.
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    return {index, slot.generation};
}

void release(ObjectId id) {
    Registry& r = registry();
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    ++slot.generation; // ids handed out before this point stop resolving
    r.free.push_back(id.index);
}

} // namespace

Object::Object() : id_(acquire(this)) {}

Object::Object(std::string name) : id_(acquire(this)), name_(std::move(name)) {}

Object::~Object() {
    release(id_);
}

Object* Object::resolve(ObjectId id) {
    const Registry& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) {
        return nullptr;
    }
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace platform
