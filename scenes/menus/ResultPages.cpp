#include "scenes/menus/MenuPages.h"

namespace scenes {

void BuildResultPages(engine::Runtime& rt, MenuRoots& roots) {
    (void)rt;
    (void)roots;
}

} // namespace scenes
