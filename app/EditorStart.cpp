#include "app/EditorStart.h"

#include "app/CommandLine.h"
#include "engine/scene/Runtime.h"
#include "engine/store/Resources.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"
#include "scenes/EditorScene.h"
#include "scenes/Scenes.h"

#include <cerrno>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace app {

namespace {

// A second topout, in its own window (or headless for a few seconds when the editor is),
// climbing the saved route from the project's content with a scratch data folder, so a
// play-test never touches the player's progress. The editor waits for it to end.
bool PlayTestInGame(const ShellOptions& options, const std::string& routeID) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || self.filename() != "topout") return false;
    const std::filesystem::path data = std::filesystem::temp_directory_path(ec) / "topout-play-test";
    std::vector<std::string> args = {self.string(), "--content", topout::ProjectContentDir(options.project),
                                     "--route", routeID, "--data-dir", data.string(), "--size",
                                     std::to_string(static_cast<int>(options.size.x)) + "x" +
                                         std::to_string(static_cast<int>(options.size.y))};
    if (options.headless) args.insert(args.end(), {"--headless", "--no-draw", "--seconds", "5"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string ContentDirFor(const ShellOptions& options) {
    return options.edit ? topout::ProjectContentDir(options.project) : options.contentDir;
}

std::string EditRouteProblem(engine::Runtime& runtime, const ShellOptions& options) {
    if (!options.edit || options.editRoute.empty()) return "";
    const std::string name = "routes/" + options.editRoute;
    const auto text = runtime.resources().LoadText(name);
    if (!text) return "";
    topout::RouteEditorData scratch;
    std::vector<std::string> fixes;
    std::string error;
    if (scratch.ImportRoute(*text, fixes, error)) return "";
    return name + ".json: " + error;
}

std::string FirstScene(engine::Runtime& runtime, const ShellOptions& options) {
    if (!options.edit) return scenes::kStartScene;
    auto& launch = runtime.Asset<topout::EditorLaunch>("EditorLaunch");
    launch.projectDir = options.project;
    launch.routeID = options.editRoute;
    launch.playTest = [options](const std::string& routeID) { return PlayTestInGame(options, routeID); };
    scenes::RegisterEditorScene(runtime);
    return scenes::kEditorScene;
}

} // namespace app
