#pragma once

#include <string>

namespace engine {
class Text;
}

namespace topout {

// Long texts that must stay inside their box: measured at the text's size in reference pixels
// (without a renderer nothing is measured and the text is left as it is).

// Shrinks the text's size, never below `minSize`, until its widest line fits the box.
void FitTextToWidth(engine::Text& text, float maxSize, float minSize);
// Whether the text's widest line fits its box at the size it is drawn at (true when nothing can
// be measured).
bool FitsWidth(const engine::Text& text);
// Breaks `message` between words into lines that fit the text's box, and shows it.
void WrapTextToWidth(engine::Text& text, const std::string& message);

} // namespace topout
