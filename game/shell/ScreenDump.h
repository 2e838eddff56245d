#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace topout {

// What the screen shows, as one JSON document a script can read:
//
//     {"frame": N, "time": S, "controls": [...], "wall": {...}}
//
// `controls` holds one entry per active control, text or image of the interface, in the order
// they are drawn: {"path", "name", "kind" (button, toggle, slider, text or image), "text",
// "alpha" (after the canvas groups above), "usable" (a press would reach it now), "rect" ([x, y,
// w, h] in screen pixels from the top left, cut by the scroll views above it), "on" (switches),
// "value" (sliders)}. A button's label is its "text"; texts inside a control are entries of
// their own under its path. While a route is climbed, `wall` tells where the climber is, what
// the screen shows of the wall and which holds are lit: {"route", "hands": [x, y], "feet":
// [x, y], "moves", "highlighted": [{"cell": [x, y], "kind"}], "rect" (the wall on the screen),
// "climber" (the figure's box), "holds": [{"cell", "rect"}] (every hold at least partly on the
// screen), "notice" (the words a refused move shows now, else null)} with the kinds "held"
// (the holds the climber is on), "reach" (the hold blinking that a move was out of reach),
// "lock" (the hold whose lock refused a move), "jump" (the holds a charged jump would reach),
// "path" (a ring of the lesson's current path) and "refused" (the cell a refused move aimed
// at, while its ring shows).
std::string ScreenDumpJson(engine::Runtime& runtime);

// Writes the document to `path` atomically and logs "dump PATH"; a file that cannot be written
// is one warning line.
bool WriteScreenDump(engine::Runtime& runtime, const std::string& path);

} // namespace topout
