#pragma once

// Keeps the pieces of a box on the shelf out of the frame while its lid is shut. A closed box shows
// nothing of what it holds, yet a renderer still transforms and bins every triangle of every gem and
// cube in it: on the shelves that is over half the pieces of the room. So the pieces' renderers are off
// until the box opens: the frame its lid leaves its closed place (moved against the box, or hidden),
// or any piece leaves its holder or starts falling, every piece shows again, and the component is done.
// Colliders, bodies and tags are left alone, so nothing the game does with the pieces changes.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace platform {
class Renderer;
class Rigidbody;
class Transform;
} // namespace platform

namespace slime {

class ClosedBoxContents : public platform::Component {
public:
    /// The lid whose place tells whether the box is shut.
    platform::Ref<platform::GameObject> lid;
    /// The tag of the pieces, found anywhere under this object when the box is first seen.
    std::string pieceTag;

    /// True once the box has opened and its pieces show.
    bool opened() const { return opened_; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    // Weak handles: a piece may be destroyed while its box is shut.
    struct Piece {
        platform::Ref<platform::GameObject> object;
        platform::Ref<platform::Transform> holder;
        platform::Ref<platform::Rigidbody> body; ///< found once: the check runs every frame
    };
    bool stillShut() const;
    void reveal();

    std::vector<Piece> pieces_;
    std::vector<platform::Ref<platform::Renderer>> hidden_;
    platform::Vector3 lidPlace_;
    platform::Quaternion lidTurn_;
    bool opened_ = false;
};

} // namespace slime
