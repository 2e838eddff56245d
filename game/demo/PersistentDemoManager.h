#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace topout {

class ClimbingData;
class DemoData;

// The showcase's own start-up, alive for the whole run: it starts at the high graphics tier
// with no route chosen and hides the menus. While the showcase plays, the digit keys 1, 2 and 3
// switch the graphics tier and reload the scene on screen; any other key, a tap or a click ends
// the showcase and brings the title page.
class PersistentDemoManager : public engine::Component {
public:
    static constexpr const char* kQualityKey = "Quality";
    static constexpr int kShowcaseTier = 2;

    static engine::Ref<engine::GameObject> baseObject;

    // The scenes the showcase can load: the title backdrop, then one per area.
    std::vector<std::string> allScenes;
    int sceneIndex = 0;
    ClimbingData* climbingData = nullptr;
    DemoData* demoData = nullptr;
    std::string titleScene = "Island_Scene";
    // The root of the menu pages, hidden while the showcase plays.
    engine::Ref<engine::GameObject> menuRoot;
    // Shown while the showcase plays; every scene's content manager switches them.
    std::vector<engine::Ref<engine::GameObject>> playObjects;

    void InitScenes();
    // Steps through allScenes (wrapping at both ends) and loads the scene reached.
    void LoadScene(int dir);
    // Ends the showcase: the play objects go, the player's own data is taken up and the title
    // page comes back.
    void EndDemo();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetTier(int applied, int stored);
    void LoadCurrent();
    void FollowActiveScene();
    void TakeUpPlayerData();
};

} // namespace topout
