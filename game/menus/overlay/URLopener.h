#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topout {

// Opens a web address in the desktop's browser (controls bind to it). Where there is no desktop
// (headless runs) the address is only written to the log.
class URLopener : public engine::Component {
public:
    void OpenUrl(const std::string& url);
};

} // namespace topout
