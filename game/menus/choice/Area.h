#pragma once

#include "engine/core/Vector.h"
#include "engine/render/TextureId.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace topout {

// One card of the location carousel: the area's picture, its name and its stars ("5/9"), or,
// while the area is locked, a darkened picture and the points it needs.
class Area : public engine::Component {
public:
    static constexpr engine::Color kLockedTint{0.25f, 0.25f, 0.25f, 1};
    static constexpr float kSmallestName = 40;

    // Pictures by the area's place in the area list.
    std::vector<engine::TextureId> areaImages;
    engine::Image* areaImage = nullptr;
    engine::Text* nameTextMesh = nullptr;
    engine::Text* statsTextMesh = nullptr;
    // Shown only on a locked card (a padlock), and the star beside the count on an open one.
    engine::GameObject* lockedMark = nullptr;
    engine::GameObject* starMark = nullptr;

    // `stars`: x earned in the area, y to be had there.
    void Init(const std::string& name, int index, bool unlocked, engine::Vector2 stars, float unlockPoints);
};

} // namespace topout
