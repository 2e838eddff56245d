/*
 * Casts the screen's four corners onto the wall and spans the rows between the lowest and highest
 * hit.
 */
#include "game/visuals/wall/WallRows.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace topout {

RowSpan SeenRows(int margin) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector2 screen = engine::Runtime::Current().input.screenSize;
    float low = INFINITY, high = -INFINITY;
    // A rolled or tilted camera can put either extreme at any corner.
    for (engine::Vector2 corner : {engine::Vector2{0, 0}, {screen.x, 0}, {0, screen.y}, screen}) {
        engine::Vector3 hit;
        if (!camera->ScreenPointToWall(corner, screen, hit) || !std::isfinite(hit.y)) return {};
        low = std::min(low, hit.y);
        high = std::max(high, hit.y);
    }
    // Far outside any route: the span stays within int.
    constexpr float kFar = 1e6f;
    if (low < -kFar || high > kFar) return {};
    const float rows = high - low;
    // Rounds outwards so partly shown rows count: heights -1.2 to 8.4 with margin 1 give rows -3
    // to 10, while the pixel size uses the unwidened 9.6.
    return {static_cast<int>(std::floor(low)) - margin, static_cast<int>(std::ceil(high)) + margin,
            rows > 0 ? screen.y / rows : INFINITY};
}

} // namespace topout
