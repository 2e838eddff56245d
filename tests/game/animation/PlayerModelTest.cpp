/*
 * Checks which of a climber's child models is active after a route start or a preview request,
 * which marker shows for the moving body part, and when the climber is published in a shared
 * record. The fixture wires the assets, the event bus and a model swapper, but leaves the
 * swapper's model list empty, so a test that needs models assigns it first. Tests then set fields
 * directly, run a frame where a component has to start, fire an event or call the component, and
 * read the active flags, textures or pointers back.
 */
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/animation/figure/BodyPartSwitcher.h"
#include "game/animation/driver/PlayerController.h"
#include "game/animation/driver/PlayerData.h"
#include "game/animation/driver/PlayerModelSwapper.h"
#include "game/climbing/MoveData.h"
#include "game/core/EventManager.h"
#include "game/visuals/scheme/CharacterData.h"
#include "game/visuals/scheme/Material.h"

#include <gtest/gtest.h>

#include <vector>

namespace topout {
namespace {

// A climber object with three character models under it and the two climber materials; the
// selection page's material carries palette texture 7.
class PlayerModelTest : public ::testing::Test {
protected:
    // Must stay the first member: the asset references below are initialised from it, in
    // declaration order.
    engine::Runtime rt;
    CharacterData& characters = rt.Asset<CharacterData>("CharacterData");
    Material& climbing = rt.Asset<Material>("PlayerMaterial");
    Material& selection = rt.Asset<Material>("PlayerSelectMaterial");
    engine::GameObject* climber = nullptr;
    // Borrowed pointers in creation order, so a character number is also an index here: 2 means
    // Model2.
    std::vector<engine::GameObject*> models;
    PlayerModelSwapper* swapper = nullptr;

    PlayerModelTest() {
        characters.playerMaterial = &climbing;
        characters.playerSelectMaterial = &selection;
        selection.SetTexture("Tex", 7);
        // Stays open until the constructor returns, so the swapper has its characterData by the
        // time the batch closes.
        engine::Runtime::Batch batch(rt);
        rt.CreateObject("Bus").AddComponent<EventManager>();
        climber = &rt.CreateObject("Climber");
        for (const char* name : {"Model0", "Model1", "Model2"}) {
            engine::GameObject& model = rt.CreateObject(name);
            model.SetParent(climber);
            models.push_back(&model);
        }
        swapper = &climber->AddComponent<PlayerModelSwapper>();
        swapper->characterData = &characters;
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const engine::GameObject* m : models) shown.push_back(m->activeSelf());
        return shown;
    }
};

TEST_F(PlayerModelTest, AChoiceWithoutAModelShowsTheFirstAtRouteStartAndHandsOverTheColours) {
    swapper->playerModels = models;
    // The list has indices 0 to 2, so 5 matches no model and the route start falls back to index
    // 0.
    characters.characterSelected = 5;
    int updates = 0;
    swapper->onModelUpdate = [&updates] { ++updates; };
    rt.Frame(1.0 / 60);
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "anything");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(swapper->GetActive(), models[0]);
    // The 7 was set on the selection material alone; finding it here shows the route start copied
    // it across.
    EXPECT_EQ(climbing.GetTexture("Tex"), 7u);
    EXPECT_EQ(updates, 1);

    characters.characterSelected = 2;
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(swapper->GetActive(), models[2]);
}

TEST_F(PlayerModelTest, APreviewShowsExactlyTheModelAskedForAndNoneOutsideTheList) {
    swapper->playerModels = models;
    swapper->SetPreviewModel(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    // Unlike a route start, a preview has no fallback: 5 and -1 both hide the whole list.
    swapper->SetPreviewModel(5);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    swapper->SetPreviewModel(-1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(PlayerModelTest, WithoutModelsARouteStartLeavesTheMaterialsAlone) {
    rt.Frame(1.0 / 60);
    EventManager::TriggerEvent(EventManager::ROUTE_STARTED, "");
    EXPECT_FALSE(climbing.HasTexture("Tex"));
    EXPECT_EQ(swapper->GetActive(), nullptr);
    // The models are still children of the climber, but with an empty list the swapper touches
    // none of them.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(PlayerModelTest, TheMarkerFollowsTheBodyPartThatMoves) {
    auto& move = rt.Asset<MoveData>("MoveData");
    engine::GameObject& hands = rt.CreateObject("HandsMarker");
    engine::GameObject& feet = rt.CreateObject("FeetMarker");
    auto& switcher = climber->AddComponent<BodyPartSwitcher>();
    switcher.objectHands = &hands;
    switcher.objectFeet = &feet;
    switcher.moveData = &move;
    // The order matters: the step without a body part comes right after the feet step and expects
    // the same markers, while kHands swaps them.
    const struct {
        int part;
        bool hands, feet;
    } steps[] = {{MoveData::kFeet, false, true}, {MoveData::kNoBodyPart, false, true}, {MoveData::kHands, true, false}};
    for (const auto& s : steps) {
        move.activeBodyPart = s.part;
        switcher.OnMoveEvent();
        EXPECT_EQ(hands.activeSelf(), s.hands) << s.part;
        EXPECT_EQ(feet.activeSelf(), s.feet) << s.part;
    }
}

TEST_F(PlayerModelTest, ThePlayerControllerPublishesTheClimberUntilItsSceneGoes) {
    auto& record = rt.Asset<PlayerData>("PlayerData");
    auto& controller = climber->AddComponent<PlayerController>();
    controller.playerObject = climber;
    controller.playerData = &record;
    EXPECT_EQ(record.PlayerObject(), nullptr) << "not before it starts";
    rt.Frame(1.0 / 60);
    EXPECT_EQ(record.PlayerObject(), climber);

    // Capture begins after the starting frame, so the single line counted comes from OnTimeOver
    // alone.
    engine::ScopedLogCapture log;
    controller.OnTimeOver();
    EXPECT_EQ(log.sink.Lines().size(), 1u);
    EXPECT_TRUE(log.sink.Contains("Game Over!"));

    rt.Destroy(*climber);
    // The record outlives the climber, so its pointer has to be cleared by the end of this frame.
    // The fixture's own climber pointer must not be used after this.
    rt.Frame(1.0 / 60);
    EXPECT_EQ(record.PlayerObject(), nullptr);
}

} // namespace
} // namespace topout
