#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/focus/UiPage.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Runtime;
class Text;
} // namespace engine

namespace topout {

// The first-play choice between swipes and on-screen buttons, and the how-to page of the chosen
// control that the pause page's how-to asks for: a card over the climb. The choice has no way
// back (Escape leaves it up); a how-to page closes with Escape.
class HowToPlayModule : public engine::UiPage {
public:
    engine::Ref<engine::GameObject> controlChoice, howToTouch, howToButtons;
    engine::Ref<engine::GameObject> canvas; // carries the module's canvas group
    bool offerChoice = true;                // false: a run without the tutorial asks nothing
    // Texts that name keys, with their words as written for the default keys: each showing names
    // the keys as bound then.
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> keyWords;
    // The lines that tell of the jump: what they say once the jumps are open, and before
    // ("*": "Jumps open at N stars.").
    struct JumpLine {
        engine::Ref<engine::Text> text;
        std::string open, closed;
    };
    std::vector<JumpLine> jumpLines;

    // The card and the how-to pages over the climb, on their own canvas above every menu root;
    // the card takes the keys while it shows.
    static HowToPlayModule& Build(engine::Runtime& rt);

    // The choice of controls.
    void Shown() override;
    // The card or the how-to page fades out, and is switched off once it has.
    void Left() override;
    // "True": on-screen buttons; "False": swipes.
    void ControlChoiceMade(const std::string& val);
    void SetInactive(engine::GameObject* param);
    void ShowHowToPlay(const std::string& message);
    // A how-to page's close.
    void Close();

protected:
    void Start() override;

private:
    void FadeTo(float alpha);
    void NameKeys();
    void TellJumps();
    void OnPauseGame(const std::string& pause);
    bool paused = false;         // the pause page is open
    bool shownOverPause = false; // the page showing was asked for from it
};

} // namespace topout
