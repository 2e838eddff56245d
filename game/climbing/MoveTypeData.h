#pragma once

#include "engine/scene/DataAsset.h"

namespace topout {

// A record of the kind of move; it has no fields.
class MoveTypeData : public engine::DataAsset {};

} // namespace topout
