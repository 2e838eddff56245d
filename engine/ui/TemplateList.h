#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A list whose items are made from a template: Build(n) throws the old items away and makes n
// new child objects, each with a RectTransform in its slot (a column, or a row when not
// vertical), and lets the factory fill item i (its graphics, its button, its text). The list's
// own RectTransform grows to hold them, so inside a scroll view it is the scroll range.
class TemplateList : public Component {
public:
    using Factory = std::function<void(GameObject& item, int index)>;

    Factory factory;
    // Height of a row (width of a column when not vertical), reference pixels.
    float itemExtent = 160;
    float spacing = 24;
    float padding = 0;
    bool vertical = true;
    std::string itemName = "Item";

    void Build(int count);
    void Clear();
    // The live items, in order.
    std::vector<GameObject*> items() const;

private:
    std::vector<Ref<GameObject>> made;
};

} // namespace engine
