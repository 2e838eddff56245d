#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace topout {

// The keys of a menu page, on the page's object: while the page can be used, Return presses its
// default button and Escape its cancelling one (the first usable one of each, in page order).
class PageKeys : public engine::Component {
public:
    // The first active, interactable button under `page` with that flag; nullptr when none.
    static engine::Button* FindAction(engine::GameObject& page, bool cancel);

protected:
    void Update() override;
};

} // namespace topout
