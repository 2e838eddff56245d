#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace topout {

// A refused move told in words where the player looks: a ring on the cell the move aimed at
// and one short notice ("No hold there") for a moment, with the refusal sound.
class RefusalNotice : public engine::Component {
public:
    // Shown this long, the last part fading out.
    static constexpr float kShowTime = 0.9f;
    static constexpr float kFadeTime = 0.25f;

    engine::CanvasGroup* banner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::RectTransform* marker = nullptr;
    engine::CanvasGroup* markerGroup = nullptr;

    void Show(const std::string& text, engine::Vector3 cell);
    // A new climb, a fall or a restart wipes what was said.
    void Clear();

    // What a player sees now: the words (empty when nothing shows) and the cell marked.
    const std::string& ShownText() const { return shown; }
    engine::Vector3 ShownCell() const { return cell; }

protected:
    void Update() override;

private:
    void Place();

    std::string shown;
    engine::Vector3 cell;
    float left = 0;
};

} // namespace topout
