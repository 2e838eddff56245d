/*
 * Small builders from which the choosing pages put their elements together. They add components to
 * objects made here or passed in, and hand back references where the caller has more to set.
 */
#include "game/menus/choice/ChoiceLook.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"
#include "game/menus/MenuKit.h"
#include "game/menus/choice/StarStyle.h"
#include "game/menus/WideLayout.h"

namespace topout::choice_look {

using namespace menu_kit;

// Lets a caller place an object without knowing whether it already has a rectangle; repeated calls
// reach the same one.
engine::RectTransform& Rect(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? *rect : object.AddComponent<engine::RectTransform>();
}

void Hittable(engine::GameObject& object) {
    if (!object.GetComponent<engine::UiRect>()) object.AddComponent<engine::UiRect>();
}

void Veil(engine::Runtime& rt, engine::GameObject& page) {
    engine::GameObject& veil = Child(rt, &page, "Veil");
    Rect(veil).Stretch();
    veil.AddComponent<engine::Image>().color = kVeil;
}

// No click handler is attached here; the page adds its own to the returned button.
engine::Button& BackButton(engine::Runtime& rt, engine::GameObject& page) {
    engine::Button& back = MakeButton(rt, page, "backBtn", "Back", {0, 0}, kBackSize, {48, kTopBar});
    back.cancelAction = true;
    return back;
}

// Sets no short place, so a short landscape canvas takes this one too. Each call adds another
// WideLayout, so call it once per object.
void WhenWide(engine::GameObject& object, Vector2 anchor, Vector2 size, Vector2 offset) {
    auto& wide = object.AddComponent<WideLayout>();
    wide.wideAnchor = anchor;
    wide.wideSize = size;
    wide.wideOffset = offset;
}

engine::Image& Star(engine::Runtime& rt, engine::GameObject& parent, const std::string& name, Vector2 anchor,
                    float size, Vector2 offset) {
    engine::GameObject& object = Child(rt, &parent, name);
    // The anchor is a point of both star and parent: {0, 0.5} with offset {28, 0} puts the star's
    // left edge 28 in from the parent's.
    Rect(object).Pin(anchor, {size, size}, offset);
    auto& star = object.AddComponent<engine::Image>();
    star.shape = engine::Image::Shape::Star;
    star.color = star_style::kFilled;
    return star;
}

} // namespace topout::choice_look
