#pragma once

// A weak, generation-checked handle to an engine object. It tests false once the object is gone
// (deleted at the end of the frame in which it was destroyed), so references between scene objects,
// a tween's target or a routine's owner never dangle.
//
//     Ref<GameObject> panel = someObject;   // keep it
//     if (panel) panel->setActive(false);   // resolve at use

#include "platform/core/Object.h"

#include <type_traits>

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object != nullptr ? object->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    /// The object while it lives, nullptr afterwards.
    T* get() const { return static_cast<T*>(Object::resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectId id_;
};

} // namespace platform
