#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/input/KeyBindings.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace topout {

// The lesson's words, on the side of the screen that steers the body part they name: the left
// (feet) or the right (hands). A new text fades the old one out first.
class TutorialTextPrompt : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> leftCanvas, rightCanvas;
    // The lines of each side's words, top first; a text too long for one line wraps at spaces.
    std::vector<engine::Ref<engine::Text>> leftText, rightText;
    int lineLength = 20; // characters that fit on one line, capitals too

    // left != 0: the left prompt.
    void ShowText(const std::string& text, int left);
    engine::Co FadeText(std::string newText, float speed, int left);
    engine::Co FadeCanvasGroupToAlpha(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed);

protected:
    void Awake() override;

private:
    // The player's keys, named in the words shown.
    KeyBindings keys;
};

// `text` broken at spaces into lines of at most `lineLength` characters (a longer word keeps a
// line of its own).
std::vector<std::string> WrapWords(const std::string& text, int lineLength);

} // namespace topout
