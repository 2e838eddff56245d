// The game in a browser page: the data folder comes back from the browser's storage, then the
// page's animation callback runs one frame of the game each time the browser draws.
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/focus/Controls.h"
#include "game/core/EventManager.h"
#include "game/menus/GameMenuManager.h"
#include "game/menus/choice/YourRoutesMenu.h"
#include "game/shell/ScreenDump.h"
#include "game/sound/SoundBank.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebStorage.h"
#include "scenes/Scenes.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

// The page's frame timings, for its own measurements: the last frames' whole frame and drawing
// times in milliseconds.
EM_JS(void, topout_note_frame, (double frameMs, double drawMs), {
    const frames = Module.topoutFrames = Module.topoutFrames || [];
    frames.push([frameMs, drawMs]);
    if (frames.length > 600) frames.shift();
});

// The first drawn frame, in milliseconds from the start of the page's navigation, for scripts.
EM_JS(void, topout_started, (), {
    Module.topoutFirstFrameMs = performance.now();
    if (Module.onGameStarted) Module.onGameStarted();
});

// The code of a page opened at an address ending in "#route=CODE" (a friend's shared route), or
// ""; the address loses it, so a reload opens the title.
EM_JS(char*, topout_shared_code, (), {
    const at = location.hash.indexOf('#route=');
    if (at < 0) return stringToNewUTF8("");
    const code = decodeURIComponent(location.hash.substring(at + 7));
    history.replaceState(null, "", location.pathname + location.search);
    return stringToNewUTF8(code);
});

// The sound bank has made what was asked of it (the title's, then each place's as the ambience
// moves there): when, for which place, and the longest frame while it was at work. The first
// such batch also sets Module.topoutSoundsMadeMs and Module.topoutSoundFrameMs.
EM_JS(void, topout_sounds_made, (const char* place, double longestFrameMs), {
    const batch = { place: UTF8ToString(place), madeMs: performance.now(), longestFrameMs: longestFrameMs };
    (Module.topoutSoundBatches = Module.topoutSoundBatches || []).push(batch);
    if (!Module.topoutSoundsMadeMs) {
        Module.topoutSoundsMadeMs = batch.madeMs;
        Module.topoutSoundFrameMs = longestFrameMs;
    }
});

EM_JS(void, topout_cannot_start, (const char* why), {
    if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(why));
});

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kDataFolder = "/data";
constexpr double kFirstFrame = 1.0 / 60;
// After the tab was hidden the game carries on from where it was instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

struct Game {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<web::WebPlatform> platform;
    engine::Ref<topout::SoundBank> bank;
    double lastFrame = -1;
    double longestSoundFrameMs = 0;
    bool soundBusy = true;
    bool shown = false;
};

Game& TheGame() {
    static Game game;
    return game;
}

void Frame(void*) {
    Game& game = TheGame();
    const double now = emscripten_get_now() / 1000;
    const double delta = game.lastFrame < 0 ? kFirstFrame : std::clamp(now - game.lastFrame, 0.0, kLongestFrame);
    game.lastFrame = now;
    game.runtime->Frame(delta);
    // The loading bar stays until the first frame is drawn.
    if (!game.shown) {
        game.shown = true;
        topout_started();
    }
    const double frameMs = emscripten_get_now() - now * 1000;
    topout_note_frame(frameMs, game.runtime->lastDrawSeconds() * 1000);
    if (topout::SoundBank* bank = game.bank.Get()) {
        if (bank->handedOver()) {
            if (game.soundBusy) topout_sounds_made(bank->placeMade().c_str(), game.longestSoundFrameMs);
            game.soundBusy = false;
        } else if (!game.soundBusy) {
            // The frame that asked (a scene load) makes nothing yet: it is not counted.
            game.longestSoundFrameMs = 0;
            game.soundBusy = true;
        } else {
            game.longestSoundFrameMs = std::max(game.longestSoundFrameMs, frameMs);
        }
    }
}

// Hidden, the climb waits on its pause page and the sound stops; shown again, the sound comes
// back and the climb stays paused until the player resumes it.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    Game& game = TheGame();
    if (!game.runtime || !game.platform) return EM_FALSE;
    const bool hidden = event->hidden;
    game.platform->SetHidden(hidden);
    if (engine::Mixer* mixer = game.runtime->mixer()) mixer->SetMuted(hidden);
    if (hidden)
        if (auto* climb = game.runtime->FindObjectOfType<topout::GameMenuManager>()) climb->PauseIfClimbing();
    engine::Log::Info(hidden ? "page hidden: sound off" : "page shown: sound on");
    return EM_FALSE;
}

void Start() {
    Game& game = TheGame();
    engine::RuntimeOptions options;
    options.dataDir = kDataFolder;
    options.assetsDir = "/assets";
    // The page has no threads: file work happens inside the frame that asks for it.
    options.deterministicFiles = true;
    options.seed = static_cast<uint64_t>(emscripten_get_now());
    game.runtime = std::make_unique<engine::Runtime>(options);
    engine::Runtime& runtime = *game.runtime;
    const bool touch = web::HasTouchScreen();
    runtime.input.deviceKind = touch ? engine::DeviceKind::Handheld : engine::DeviceKind::Desktop;

    std::string problem;
    game.platform = web::WebPlatform::Create(runtime.input, kCanvas, problem);
    if (!game.platform) {
        engine::Log::Error("topout cannot start here: " + problem);
        topout_cannot_start(problem.c_str());
        return;
    }
    runtime.EnableDrawing({"/fonts"}).keepStillLayers = false;
    runtime.EnableSound();
    runtime.SetPlatform(game.platform.get());
    engine::Log::Info(std::string("topout ") + TOPOUT_VERSION + " page device " + (touch ? "handheld" : "desktop"));
    scenes::RegisterScenes(runtime);
    // A shared route is kept among the player's own and climbed at once; a code that is refused
    // says why over the title.
    char* address = topout_shared_code();
    const std::string code = address;
    free(address);
    std::string sharedID, said;
    problem.clear();
    const bool shared = !code.empty() && topout::YourRoutesMenu::KeepSharedCode(runtime, kDataFolder, code, sharedID, said, problem);
    if (shared) {
        engine::Log::Info("shared route: " + said);
        scenes::RequestRoute(runtime, sharedID);
    }
    runtime.LoadSceneNow(scenes::kStartScene);
    topout::RouteMetadata chosen;
    if (shared && !topout::YourRoutesMenu::ChooseOwnRoute(kDataFolder, sharedID, chosen, problem))
        engine::Log::Warning("shared route " + sharedID + " cannot be climbed: " + problem);
    if (!code.empty() && !shared) {
        engine::Log::Info("shared route refused: " + problem);
        topout::EventManager::TriggerEvent(topout::EventManager::POPUP_MESSAGE, "The shared route cannot be opened: " + problem + ".");
    }
    // Nothing repeats in a page, so the sound starts as soon as its clips are made.
    if (auto* bank = runtime.FindObjectOfType<topout::SoundBank>()) {
        bank->handOverAfter = -1;
        game.bank = bank->refAs<topout::SoundBank>();
    }
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
}

} // namespace

// What a script driving the page (the browser test) asks, as a timeline asks it of a headless
// run: where a control a player could press now is, and what the screen shows.
extern "C" {

// "X Y" of the middle of the control at `path` (as `press` takes it) in CSS pixels from the
// canvas's top-left corner; "" when no such control can be pressed now.
EMSCRIPTEN_KEEPALIVE const char* topout_control_at(const char* path) {
    static std::string answer;
    answer.clear();
    engine::Runtime* runtime = TheGame().runtime.get();
    if (!runtime) return answer.c_str();
    engine::Button* button = engine::FindUsableControl(*runtime, path);
    if (!button) return answer.c_str();
    const engine::UiBox box = engine::VisibleScreenRect(button->gameObject(), runtime->input.screenSize);
    if (box.Empty()) return answer.c_str();
    const double ratio = emscripten_get_device_pixel_ratio();
    const engine::Vector2 middle = box.center();
    answer = std::to_string(middle.x / ratio) + " " + std::to_string(middle.y / ratio);
    return answer.c_str();
}

// Writes the screen's controls and the wall as JSON to `path` in the page's file system.
EMSCRIPTEN_KEEPALIVE int topout_dump(const char* path) {
    engine::Runtime* runtime = TheGame().runtime.get();
    return runtime && topout::WriteScreenDump(*runtime, path) ? 1 : 0;
}

} // extern "C"

int main() {
    static std::unique_ptr<engine::StreamSink> console = engine::StreamSink::Stdout();
    engine::Log::AddSink(console.get());
    web::MountDataFolder(kDataFolder, Start);
    return 0;
}
