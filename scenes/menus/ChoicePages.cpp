#include "scenes/menus/MenuPages.h"

namespace scenes {

void BuildChoicePages(engine::Runtime& rt, MenuRoots& roots) {
    (void)rt;
    (void)roots;
}

} // namespace scenes
