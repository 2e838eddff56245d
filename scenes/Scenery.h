#pragma once

#include <string>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace scenes {

// The backdrop of an area scene (or of the title, "Island_Scene"): the area's sky and its
// layers behind the wall, and for a lake the reflection made once 0.3 s after the scene starts.
// The quality tier decides which layers and details are drawn. An area without scenery of its
// own gets the alpine one. The area's light tints the wall and landing mat already in the
// scene. Returns the lake's reflection, when the tier draws a lake.
engine::GameObject* BuildScenery(engine::Runtime& rt, const std::string& areaID);

} // namespace scenes
