#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace app {

struct ShellOptions;

// The content folder a run reads: the editor's project content when editing, else --content.
std::string ContentDirFor(const ShellOptions& options);

// Empty when the editor can open the route the options name (or a new one); otherwise why not,
// naming the file. A file the editor cannot open is never replaced by a new route of its id.
std::string EditRouteProblem(engine::Runtime& runtime, const ShellOptions& options);

// The save file a play-test starts from: no progress, or with `jumps` stars enough to open
// every area of the project, and the jumps with them.
std::string PlayTestProgress(const std::string& projectDir, bool jumps);

// The window is to close: true (and the editor asked) while the editor, of --edit or opened in
// the game, has unsaved edits.
bool EditorHoldsClose(engine::Runtime& runtime, const ShellOptions& options);
// The editor has closed itself.
bool EditorClosed(engine::Runtime& runtime, const ShellOptions& options);

// The scene a run starts with: the route editor with --edit (set up on the project and route
// of the options), else the game's start scene.
std::string FirstScene(engine::Runtime& runtime, const ShellOptions& options);

} // namespace app
