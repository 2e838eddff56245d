#include "scenes/menus/MenuPages.h"

namespace scenes {

void BuildResultPages(engine::Runtime& rt, MenuRoots& roots) {
    (void)rt;
    (void)roots;
}

} // namespace scenes

namespace scenes {

void BuildStatsList(engine::Runtime& rt, engine::GameObject& parent) {
    (void)rt;
    (void)parent;
}

} // namespace scenes
