#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// The scene loaded first: it holds the persistent objects.
inline constexpr const char* kStartScene = "Start";

// Registers the builder of every scene of the game.
void RegisterScenes(engine::Runtime& runtime);

} // namespace scenes
