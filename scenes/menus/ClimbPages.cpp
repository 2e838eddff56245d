#include "scenes/menus/MenuPages.h"

namespace scenes {

void BuildClimbPages(engine::Runtime& rt, MenuRoots& roots) {
    (void)rt;
    (void)roots;
}

} // namespace scenes
