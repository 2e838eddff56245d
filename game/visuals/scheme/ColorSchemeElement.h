#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace topout {

// One button of the colour scheme list: three swatches and the scheme's name.
class ColorSchemeElement : public engine::Component {
public:
    engine::Image* colorHair = nullptr;
    engine::Image* colorShirt = nullptr;
    engine::Image* colorPants = nullptr;
    engine::Text* buttonText = nullptr;

    // `unused` is carried by the list builder and shown nowhere.
    void Init(engine::Color hair, engine::Color shirt, engine::Color pants, const std::string& unused,
              const std::string& schemeName);
};

} // namespace topout
