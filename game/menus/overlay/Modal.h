#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

namespace topout {

// A backdrop that dims whatever lies under it, shown and hidden by MODAL_SHOW and MODAL_HIDE. Its
// own object carries the canvas group it fades.
class Modal : public engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;

    engine::GameObject* content = nullptr;

    // The backdrop under the overlay root, hidden.
    static void Build(engine::Runtime& rt, engine::GameObject& overlay);

    void Show(const std::string& context);
    void Hide(const std::string& context);
    void SetContent(engine::GameObject* object);

protected:
    // Subscribed once: the overlay it lives in is never switched off.
    void Awake() override;
};

} // namespace topout
