#pragma once

#include "engine/scene/Component.h"

namespace topout {

class Material;

// Gives a hand-built route (the objects below this one) one pair of materials for all its holds,
// and corrects the markers of hand-placed save, top and start holds.
class RouteMaterialSetter : public engine::Component {
public:
    Material* darkMat = nullptr;
    Material* brightMat = nullptr;

    void ApplyMaterials();
    void FixTransforms();
};

} // namespace topout
