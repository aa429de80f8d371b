#pragma once

// Every engine object (game objects and their components) is an Object: it has a name and an id
// that is unique for the life of the process. The id is a slot index plus a generation; when the
// object dies its slot's generation moves on, so an id kept past the object's life no longer
// resolves. Ref<T> (Ref.h) is built on this and is how anything kept across calls or frames refers
// to an object.

#include <cstdint>
#include <string>

namespace platform {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 never names a live object.

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the life of the process; resolves to this object until it is deleted.
    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The live object with this id, or nullptr once it is gone.
    static Object* resolve(ObjectId id);

private:
    ObjectId id_;
    std::string name_;
};

} // namespace platform
