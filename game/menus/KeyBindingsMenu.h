#pragma once

#include "engine/input/Input.h"
#include "game/input/KeyBindings.h"
#include "game/menus/OverlayPage.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Runtime;
class Text;
} // namespace engine

namespace topout {

// Every action of the climb with its key. Choosing one waits for the next key pressed, which
// takes the action over; a key another action had moves to this action's old key (the two
// swap). Escape (or Cancel, or B on a pad) stops the wait and nothing changes. Each change is
// stored at once, and the climb and the lessons' words follow it.
class KeyBindingsMenu : public OverlayPage {
public:
    // One row a action, in the order of Action: the whole row is the button.
    std::vector<engine::Button*> keyButtons;
    std::vector<engine::Text*> keyLabels;
    engine::Button* resetKeysBtn = nullptr;
    engine::Button* bindKeysCloseBtn = nullptr;
    // The page's rows, which take no presses while a key is awaited.
    engine::CanvasGroup* rows = nullptr;
    // Over the rows while a key is awaited.
    engine::GameObject* keyPrompt = nullptr;
    engine::Text* keyPromptText = nullptr;
    engine::Button* keyPromptCancelBtn = nullptr;

    static KeyBindingsMenu& Build(engine::Runtime& rt, engine::GameObject& overlay);
    // The object name of an action's row: "bindHandsUpBtn".
    static std::string RowName(Action action);

    // Starts waiting for the action's new key.
    void Await(Action action);
    bool awaiting() const { return waitingFor != Action::Count; }
    void Cancel() override;
    void Left() override;

protected:
    void OnEnable() override;
    void Update() override;
    void Refresh() override;

private:
    void Take(engine::Key key);
    void StopWaiting();
    void ResetKeys();
    Action waitingFor = Action::Count;
    // The frame the wait began: the press that began it is no answer.
    long waitFrom = 0;
    bool wired = false;
};

} // namespace topout
