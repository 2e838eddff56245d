#pragma once

#include "engine/scene/DataAsset.h"

#include <string>

namespace topout {

// A layer of the drawing that can be switched on and off as a whole; the graphics that belong
// to it skip drawing while it is off. The "Holds" setting switches the hold highlights this way.
class RendererFeature : public engine::DataAsset {
public:
    std::string name;
    bool isActive = true;

    void SetActive(bool active) { isActive = active; }
};

} // namespace topout
