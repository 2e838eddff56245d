#pragma once

#include "engine/core/Vector.h"

#include <string>

// Vectors as they appear in log lines and on the debug panels: "(1.0, 0.0)" and
// "(1.0, 0.0, 0.0)", one decimal each. A component that rounds to zero prints as "0.0" (never
// "-0.0"), so logs do not change with the sign of a cancelled sum; infinities print as
// "Infinity" / "-Infinity" and a NaN as "NaN".

namespace engine {

std::string ToText(float value);
std::string ToText(Vector2 v);
std::string ToText(Vector3 v);

} // namespace engine
