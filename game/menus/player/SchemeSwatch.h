#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace topout {

class ColorTexGenerator;

// Shows, on the image of its own object, the colour one body part wears in the palette editor.
class SchemeSwatch : public engine::Component {
public:
    ColorTexGenerator* generator = nullptr;
    int scheme = 0;

protected:
    void Update() override;
};

} // namespace topout
