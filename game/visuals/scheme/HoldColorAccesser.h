#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Co;
}

namespace topout {

class ColorHolder;
class HoldGraphic;
class Material;

// Colours one hold object: the route's hold colour into its material slots, the highlight and
// warning tints as short fades.
class HoldColorAccesser : public engine::Component {
public:
    HoldGraphic* mr = nullptr;
    int materialIndex_main = 0;
    int materialIndex_secondary = 1;
    // 0 or less: not coloured; 1 to 4: one coloured slot; 5 or more: a main and a second one.
    int holdType = 0;
    ColorHolder* colorHolder = nullptr;
    int holdColor = 0;

    void SetColor(int col);
    // Save, top, start (and any code past them): the holds with a second colour.
    bool Marked() const;
    void SetMaterials(const Material* dark, const Material* bright);
    void Highlight(bool on);
    void Warning();
    // Fades the main slot towards `color` at `speed` (1 / seconds); with pingPong it comes back
    // to where it started. Fades are not cancelled by later ones.
    engine::Co TransitionToColor(float speed, engine::Color color, bool pingPong);
};

} // namespace topout
