#pragma once

#include "engine/scene/Component.h"

namespace topout {

// Where a request for a store review will go; it does nothing yet.
class ReviewHandler : public engine::Component {};

} // namespace topout
