#include "game/tutorial/TutorialTextPrompt.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menus/UIManager.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace topout {

void TutorialTextPrompt::Awake() {
    keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false);
}

void TutorialTextPrompt::ShowText(const std::string& text, int left) { StartSequence(FadeText(text, 2, left)); }

engine::Co TutorialTextPrompt::FadeText(std::string newText, float speed, int left) {
    const engine::Ref<engine::CanvasGroup> chosen = left != 0 ? leftCanvas : rightCanvas;
    const engine::Ref<engine::CanvasGroup> other = left != 0 ? rightCanvas : leftCanvas;
    const std::vector<engine::Ref<engine::Text>>& lines = left != 0 ? leftText : rightText;
    StartSequence(FadeCanvasGroupToAlpha(other, 0, speed));
    co_await FadeCanvasGroupToAlpha(chosen, 0, speed);
    // Named as bound now: the keys may have moved since the lesson began.
    keys = KeyBindings::FromSettings(engine::Runtime::Current().settings(), false);
    const std::vector<std::string> wrapped = WrapWords(keys.NameKeys(newText), lineLength);
    // A short text sits in the middle of its card.
    const size_t first = wrapped.size() < lines.size() ? (lines.size() - wrapped.size()) / 2 : 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]) lines[i]->text = i >= first && i - first < wrapped.size() ? wrapped[i - first] : "";
    StartSequence(FadeCanvasGroupToAlpha(chosen, 1, speed));
}

engine::Co TutorialTextPrompt::FadeCanvasGroupToAlpha(engine::Ref<engine::CanvasGroup> canvas, float alpha, float speed) {
    // Game time: the lesson's words hold still while the game is paused.
    return FadeCanvasGroup(canvas, alpha, speed);
}

std::vector<std::string> WrapWords(const std::string& text, int lineLength) {
    std::vector<std::string> lines;
    // Keys spelled out letter by letter ("W A S D", "I, J, K, L") stay together on one line.
    std::vector<std::string> words;
    std::istringstream in(text);
    bool inRun = false; // the last word is a run of single capitals
    for (std::string word; in >> word;) {
        const bool letter = (word.size() == 1 || (word.size() == 2 && word[1] == ',')) &&
                            std::isupper(static_cast<unsigned char>(word[0]));
        if (letter && inRun)
            words.back() += " " + word;
        else
            words.push_back(word);
        inRun = letter;
    }
    for (const std::string& word : words) {
        if (!lines.empty() && static_cast<int>(lines.back().size() + 1 + word.size()) <= lineLength)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

} // namespace topout
