#include "game/camera/Rotate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace topout {

// Euler angles apply y last, so adding to y turns a root object about the world's vertical axis.
void Rotate::Update() {
    transform().localEulerAngles.y += speed + engine::Runtime::Current().time().deltaTime;
}

} // namespace topout
