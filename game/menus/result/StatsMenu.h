#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
class TemplateList;
class Text;
} // namespace engine

namespace topout {

// The list of the routes the player has tried, in catalogue order: one row each, made afresh from
// the template (the TemplateList on its own object) every time the list comes into view.
class StatsMenu : public engine::Component {
public:
    std::vector<engine::GameObject*> rows;
    engine::TemplateList* rowTemplate = nullptr;
    // Shown instead of the rows while no route has been tried.
    engine::Text* emptyText = nullptr;

    // The list with its row template, filling `parent`.
    static StatsMenu& Build(engine::Runtime& rt, engine::GameObject& parent);

    void UpdateStats();

protected:
    void OnEnable() override;
};

// One row of the list: the route's name and how it stands.
class StatsRow : public engine::Component {
public:
    engine::Text* levelName = nullptr;
    engine::Text* levelProgress = nullptr;

    // "Sent - 14"; a route without a best result reads 99999.
    void UpdateText(const std::string& level, const std::string& status, int moves);
};

} // namespace topout
