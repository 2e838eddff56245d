/*
 * Creates the scene object for a hold by finding the LevelBuilder object, its HoldDB and the
 * template for the hold's type, with each missing link ending in null.
 */
#include "game/climbing/legacy/Hold.h"

#include "engine/scene/Runtime.h"
#include "game/climbing/legacy/HoldDB.h"

namespace topout {

void Hold::SetHoldObject(engine::GameObject* object) {
    holdObject = object;
    SetDebugHandler(object);
}

void Hold::SetDebugHandler(engine::GameObject*) {}

engine::GameObject* Hold::SpawnHold() const {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    engine::GameObject* builder = rt ? rt->Find("LevelBuilder") : nullptr;
    HoldDB* db = builder ? builder->GetComponent<HoldDB>() : nullptr;
    const HoldDB::Template* make = db ? db->GetTemplate(holdType) : nullptr;
    // Covers a missing template as well as an empty std::function, which would throw when called.
    if (!make || !*make) return nullptr;
    engine::GameObject* copy = (*make)(*rt);
    if (!copy) return nullptr;
    copy->transform().SetPosition(worldPosition);
    copy->transform().localEulerAngles = engine::Vector3::Zero();
    return copy;
}

} // namespace topout
