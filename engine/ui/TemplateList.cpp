/*
 * Builds a run of child objects at computed positions and sizes its own RectTransform to fit them.
 * Build first clears the previous items, then creates, places and records each new one before
 * passing it to the factory, and sets the total length last.
 */
#include "engine/ui/TemplateList.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {

void TemplateList::Clear() {
    Runtime& rt = gameObject().runtime();
    // An item destroyed elsewhere yields null from its Ref and is skipped.
    for (const Ref<GameObject>& item : made)
        if (GameObject* object = item.Get()) rt.Destroy(*object);
    made.clear();
}

void TemplateList::Build(int count) {
    Clear();
    Runtime& rt = gameObject().runtime();
    const bool persistent = &gameObject().scene() == &rt.persistentScene();
    for (int i = 0; i < count; ++i) {
        GameObject& item = rt.CreateObject(itemName + std::to_string(i));
        // Items live as long as their list: a persistent menu keeps them across scene loads.
        if (persistent) rt.DontDestroyOnLoad(item);
        item.SetParent(&gameObject());
        auto& rect = item.AddComponent<RectTransform>();
        // With the default extent 160, spacing 24 and padding 0, item 2 starts at 368.
        const float at = padding + static_cast<float>(i) * (itemExtent + spacing);
        if (vertical) {
            // The anchors span the parent's width at its start edge, so a zero width delta means
            // full width.
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 0};
            rect.pivot = {0.5f, 0};
            rect.anchoredPosition = {0, at};
            rect.sizeDelta = {0, itemExtent};
        } else {
            rect.anchorMin = {0, 0};
            rect.anchorMax = {0, 1};
            rect.pivot = {0, 0.5f};
            rect.anchoredPosition = {at, 0};
            rect.sizeDelta = {itemExtent, 0};
        }
        made.push_back(item.ref());
        if (factory) factory(item, i);
    }
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    // There is one gap fewer than items: three default items take 480 + 48 = 528. The zero case is
    // separate because count - 1 would subtract a gap.
    const float total = count > 0 ? 2 * padding + static_cast<float>(count) * itemExtent +
                                        static_cast<float>(count - 1) * spacing
                                  : 2 * padding;
    // Only a side that does not stretch with the parent takes the list's length.
    if (vertical && own->anchorMin.y == own->anchorMax.y) own->sizeDelta.y = total;
    if (!vertical && own->anchorMin.x == own->anchorMax.x) own->sizeDelta.x = total;
}

std::vector<GameObject*> TemplateList::items() const {
    std::vector<GameObject*> live;
    for (const Ref<GameObject>& item : made)
        if (GameObject* object = item.Get()) live.push_back(object);
    return live;
}

} // namespace engine
