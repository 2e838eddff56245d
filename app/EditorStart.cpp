/*
 * Connects the route editor to the shell: which scene starts, which content folder is read, when
 * closing must wait, and how a route is play-tested. The functions share the runtime's
 * EditorLaunch asset. FirstScene fills it before registering the editor scene, EditorHoldsClose
 * leaves a request in it, and EditorClosed reads its answer. A play-test runs the same executable
 * again as a child process, and its error output comes back as the problem text.
 */
#include "app/EditorStart.h"

#include "app/CommandLine.h"
#include "engine/scene/Runtime.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Resources.h"
#include "game/content/ContentJson.h"
#include "game/editor/EditorLaunch.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"
#include "scenes/EditorScene.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace app {

namespace {

// The first line the play-test wrote on its error output: why it did not climb.
std::string FirstLine(const std::filesystem::path& file) {
    // Without a newline, find returns npos and substr keeps the whole text. The flag's name is cut
    // off only at the very start, so "--route: no such route" becomes "no such route".
    std::string text;
    engine::ReadWholeFile(file.string(), text);
    text = text.substr(0, text.find('\n'));
    const std::string tag = "--route: ";
    return text.rfind(tag, 0) == 0 ? text.substr(tag.size()) : text;
}

// A second topout, in its own window (or headless for a few seconds when the editor is),
// climbing the saved route from the project's content with a scratch data folder, so a
// play-test never touches the player's progress. The editor waits for it to end.
bool PlayTestInGame(const ShellOptions& options, const std::string& routeID, bool jumps, std::string& problem) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // With no readable link, or a program of another name, no child is started and `problem` is
    // left as it was.
    if (ec || self.filename() != "topout") return false;
    const std::filesystem::path data = std::filesystem::temp_directory_path(ec) / "topout-play-test";
    // The folder's name is the same each time, so what the last play-test left must go before the
    // new save is written.
    std::filesystem::remove_all(data, ec);
    if (!engine::WriteFileAtomic((data / "saveGameJson.json").string(), PlayTestProgress(options.project, jumps))) {
        problem = "cannot prepare the scratch data folder " + data.string();
        return false;
    }
    const std::string errors = (data / "errors.txt").string();
    std::vector<std::string> args = {self.string(), "--content", topout::ProjectContentDir(options.project),
                                     "--route", routeID, "--no-tutorial", "--data-dir", data.string(), "--size",
                                     std::to_string(static_cast<int>(options.size.x)) + "x" +
                                         std::to_string(static_cast<int>(options.size.y))};
    // No one can close a headless run, so the time limit is what lets the wait below end.
    if (options.headless) args.insert(args.end(), {"--headless", "--no-draw", "--seconds", "5"});
    std::vector<char*> argv;
    // argv points into the strings of `args`, which must not change or go away before the spawn.
    // The list has to end with a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard error, descriptor 2, to the file FirstLine reads afterwards.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    problem = FirstLine(errors);
    return false;
}

} // namespace

// Under names no route has.
std::string PlayTestProgress(const std::string& projectDir, bool jumps) {
    topout::SaveGame save;
    if (jumps) {
        topout::Metadata catalogue;
        std::string error;
        topout::ReadProjectCatalogue(projectDir, catalogue, error);
        int stars = 0;
        for (const topout::AreaMetadata& area : catalogue.areas) stars = std::max(stars, area.unlockPoints);
        // Adds three-star entries until the highest unlockPoints is covered. For 20, i runs from 0
        // to 6, giving 7 entries and 21 stars. The vectors are parallel, so each entry must push
        // to all of them.
        for (int i = 0; 3 * i < stars; ++i) {
            save.levels.push_back("play test " + std::to_string(i));
            save.stars.push_back(3);
            save.attempts.push_back(1);
            save.bestMoves.push_back(1);
            save.sends.push_back(true);
            save.flashes.push_back(false);
        }
    }
    return topout::WriteSaveGame(save) + "\n";
}

std::string ContentDirFor(const ShellOptions& options) {
    return options.edit ? topout::ProjectContentDir(options.project) : options.contentDir;
}

// Tries the import on a scratch copy, so a broken route is reported before the editor opens. An id
// with no route file yet is no problem and gives an empty string.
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

bool EditorHoldsClose(engine::Runtime& runtime, const ShellOptions& options) {
    auto& launch = runtime.Asset<topout::EditorLaunch>("EditorLaunch");
    // The editor opened from the player's routes asks as the one of --edit does.
    if (!options.edit && !launch.inGame) return false;
    if (!launch.unsavedEdits || launch.closing) return false;
    launch.closeAsked = true;
    // For --edit the shell learns of the end through EditorClosed; an editor opened inside the
    // game needs this flag to quit.
    launch.quitOnClose = !options.edit;
    return true;
}

bool EditorClosed(engine::Runtime& runtime, const ShellOptions& options) {
    return options.edit && runtime.Asset<topout::EditorLaunch>("EditorLaunch").closing;
}

std::string FirstScene(engine::Runtime& runtime, const ShellOptions& options) {
    if (!options.edit) return scenes::kStartScene;
    auto& launch = runtime.Asset<topout::EditorLaunch>("EditorLaunch");
    launch.projectDir = options.project;
    launch.routeID = options.editRoute;
    // The options are captured by value, because the stored function can be called long after this
    // one returns.
    launch.playTest = [options](const std::string& routeID, bool jumps, std::string& problem) {
        return PlayTestInGame(options, routeID, jumps, problem);
    };
    scenes::RegisterEditorScene(runtime);
    return scenes::kEditorScene;
}

} // namespace app
