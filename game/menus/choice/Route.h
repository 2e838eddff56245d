#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace topout {

// One row of the route list: the route's name, its grade ("V3") and three stars, filled for
// those earned. The row itself climbs the route; its info button opens the route's card.
class Route : public engine::Component {
public:
    static constexpr float kSmallestName = 30;

    engine::Text* nameTextMesh = nullptr;
    engine::Text* gradeTextMesh = nullptr;
    // The row the three stars are made in, and how they look.
    engine::GameObject* stars = nullptr;
    float starSize = 64;
    float starSpacing = 8;
    engine::Color starFilled;
    engine::Color starEmpty;
    engine::Button* infoButton = nullptr;

    Route();

    void Init(const std::string& name, int grade, int starsFilled);
};

} // namespace topout
