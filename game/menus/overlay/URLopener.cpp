/*
 * Logs the address, hands it to the runtime, and logs again when the runtime reports that nothing
 * opened.
 */
#include "game/menus/overlay/URLopener.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace topout {

void URLopener::OpenUrl(const std::string& url) {
    engine::Log::Info("open link " + url);
    if (!gameObject().runtime().OpenUrl(url)) engine::Log::Info("no browser to open " + url);
}

} // namespace topout
