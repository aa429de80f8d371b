#pragma once

// The scene table and scene loads. Each index has a builder that plays the scene editor's part: it
// creates the scene's objects and fills their fields. loadScene(i) only asks: the load takes effect at
// the start of the next frame, so the rest of the calling handler still runs in the old scene.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

class SceneManager {
public:
    /// Requests a load of the scene with this index; the last request of a frame wins. An index
    /// outside the table writes an error line and is ignored.
    static void loadScene(int index);
    /// The loaded (active) scene's index; -1 before the first load.
    static int activeSceneIndex();
    /// Number of scenes in the table.
    static int sceneCount();
    static Scene& activeScene();
};

} // namespace platform
