#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceCaps.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler;
class Tweens;
class SettingsStore;
class DataFolder;
class Resources;
class Platform;
class Renderer;
class Mixer;
class Camera;
class BoxCollider;
class UiRect;
class GraphicRegistry;

struct FrameTime {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real (or virtual) seconds since start
    float deltaTime = 0;      // scaled length of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long frameCount = 0;
};

struct RuntimeOptions {
    std::string dataDir{};     // persistent data folder (settings live there too)
    std::string contentDir{};  // looked up before the packaged assets; may be empty
    std::string assetsDir{};   // the packaged assets
    uint64_t seed = 1;
    // Headless runs do file work in the calling frame and deliver completions at the next
    // frame's fixed point, so logs never depend on thread timing.
    bool deterministicFiles = false;
};

// The engine's world: loaded scenes, the frame loop, time, input, and the services every
// component reaches through Runtime::Current(): the renderer, the mixer and what the device
// can do live here, not in a backend. One exists at a time.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();
    // Tells runs apart within one process (tests run many): each Runtime gets a new number.
    uint64_t serial() const { return runSerial; }

    // ---- frame loop ----
    // Runs exactly one frame of the given real length (clamped, then scaled).
    void Frame(double unscaledDelta);
    static constexpr double kMaxFrameDelta = 0.1;
    const FrameTime& time() const { return clock; }
    void SetTimeScale(float scale) { clock.timeScale = scale < 0 ? 0 : scale; }
    // The device boundary the frame loop talks to; nullptr runs frames without devices (tests).
    // Attaching one takes over its device caps.
    void SetPlatform(Platform* backend);
    // Wall-clock seconds the last frame spent drawing: building the draw list and handing it
    // to the platform. For --stats only; nothing the game does depends on it.
    double lastDrawSeconds() const { return drawSeconds; }
    // A web address for the platform's browser; false without a platform that has one.
    bool OpenUrl(const std::string& url);
    // The platform's text input and clipboard (see Platform); nothing without a platform.
    void SetTextInput(bool on);
    bool SetClipboard(const std::string& text);
    std::string Clipboard();
    // The player asked to leave the game: whoever drives the frames stops after this one.
    void RequestQuit() { quitAsked = true; }
    bool quitRequested() const { return quitAsked; }

    // ---- scenes ----
    using SceneBuilder = std::function<void(Runtime&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // The change happens at the start of the next frame.
    void LoadScene(const std::string& name);
    // Builds a scene now; for start-up and tests.
    void LoadSceneNow(const std::string& name);
    Scene* activeScene() const { return active.get(); }
    Scene& persistentScene() { return *persistent; }
    void DontDestroyOnLoad(GameObject& object);

    // ---- objects ----
    // New objects go into the scene being built, else the active scene.
    GameObject& CreateObject(const std::string& name);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    GameObject* Find(const std::string& name) const;
    // Active and enabled components only (unless `includeInactive`), loaded scenes searched in
    // order (persistent first).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachComponent([&](Component& c) {
            if (!found && (includeInactive || c.isActiveAndEnabled())) found = dynamic_cast<T*>(&c);
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> all;
        ForEachComponent([&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c); t && c.isActiveAndEnabled()) all.push_back(t);
        });
        return all;
    }
    // While a batch is open, new components wait: they wake (Awake, OnEnable) together when the
    // outermost batch closes, after the caller has set their fields.
    class Batch {
    public:
        explicit Batch(Runtime& r) : rt(r) { ++rt.batchDepth; }
        ~Batch() { rt.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Runtime& rt;
    };

    // ---- data assets ----
    template <class T>
    T& Asset(const std::string& name) {
        auto& slot = assets[{std::type_index(typeid(T)), name}];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    // ---- services ----
    Input input;
    Random random;
    Scheduler& sequences() { return *scheduler; }
    Tweens& tweens() { return *tweenSystem; }
    SettingsStore& settings() { return *settingsStore; }
    DataFolder& dataFolder() { return *files; }
    // From now on the data folder is `dir` and the settings are the ones stored there; what the
    // old folder had in flight is finished first, and the old settings are dropped unwritten.
    // A run that kept nothing (the showcase) takes up the player's folder this way.
    void UseDataFolder(const std::string& dir);
    Resources& resources() { return *resourceSet; }
    // nullptr until EnableDrawing: headless --no-draw and most tests draw nothing.
    Renderer* renderer() const { return graphics.get(); }
    // Makes the renderer (once); fonts come from the first of `fontDirs` that has them, the
    // system's font folders when empty. Each frame then builds a draw list for the platform.
    Renderer& EnableDrawing(const std::vector<std::string>& fontDirs = {});
    // nullptr until EnableSound; sources then keep their play state on the frame clock.
    Mixer* mixer() const { return sound.get(); }
    // Makes the mixer (once). Each frame then mixes as much sound as the platform asks for.
    Mixer& EnableSound();
    // What the device can do; the fixed headless device until a platform is attached.
    DeviceCaps& device() { return caps; }
    const DeviceCaps& device() const { return caps; }
    // Writes `line` as a warning unless this run wrote it already (a fault that every scene
    // load would otherwise repeat).
    void WarnOnce(const std::string& line);

    // ---- what the engine's parts keep for the run ----
    // Components file themselves here as they come and go, so a run only ever sees its own
    // (tests run many in one process): the cameras alive in the order they were made, the
    // enabled colliders, the enabled hit rectangles of the interface in the order they woke,
    // and the frame the interface was last laid out in.
    struct Registries {
        std::vector<Camera*> cameras;
        std::vector<BoxCollider*> colliders;
        std::vector<UiRect*> uiRects;
        uint64_t uiRectsWoken = 0;
        long uiLaidOutFrame = -1;
    };
    Registries& registries() { return live; }
    const Registries& registries() const { return live; }
    // Every live graphic, filed by world row for the renderer.
    GraphicRegistry& graphicRegistry() { return *graphicSet; }

private:
    void AdoptPersistentChildren(Scene& scene);
    friend class GameObject;
    friend class Component;

    void ForEachComponent(const std::function<void(Component&)>& fn) const;
    void Register(Component& component);
    void Wake(Component& component);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void Enable(Component& component);
    void Disable(Component& component);
    // `objectStays`: the component goes alone, its object lives on.
    void DestroyComponent(Component& component, bool objectStays = true);
    void DestroyTree(GameObject& object);
    void EndBatch();
    void ApplySceneChange();
    void BuildScene(const std::string& name);
    void RunStarts();
    void Collect();
    void PresentFrame();

    // The components one phase (Update or LateUpdate) visits: the live ones whose type
    // overrides the phase's hook, sorted by UpdateOrder, then by creation. A component joins
    // when it is enabled and leaves at the next run after it is disabled, so neither inactive
    // objects nor objects with nothing to do cost a frame anything.
    struct Phase {
        Phase(bool Component::*inList, bool Component::*hasHook) : listed(inList), hooked(hasHook) {}
        struct Entry {
            Component* component;
            uint64_t rank; // by UpdateOrder, then by creation
        };
        static uint64_t RankOf(int order, uint64_t serial);
        bool Component::*listed; // the component's own note that it is in `entries` or `arrivals`
        bool Component::*hooked; // its type overrides the hook
        std::vector<Entry> entries;
        std::vector<Entry> arrivals; // enabled since the last run began, not yet in `entries`
        void Join(Component& component);
        void Admit();
        void Run(void (Component::*hook)());
        void Forget(); // destroyed components, before they are freed
    };

    const uint64_t runSerial;
    // Before the scenes, so they outlive every component that files itself in them.
    Registries live;
    std::unique_ptr<GraphicRegistry> graphicSet;
    FrameTime clock;
    Platform* platform = nullptr;
    std::map<std::string, SceneBuilder> builders;
    std::string pendingScene;
    bool scenePending = false;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    Scene* building = nullptr;
    int batchDepth = 0;
    std::vector<Ref<Component>> waiting;       // added inside a batch, not yet woken
    // Enabled, Start not yet run. Plain pointers, as a scene build enables thousands: the
    // destroyed ones leave the list before Collect frees them.
    std::vector<Component*> pendingStart;
    Phase updates{&Component::inUpdates, &Component::hasUpdate};
    Phase lateUpdates{&Component::inLateUpdates, &Component::hasLateUpdate};
    uint64_t componentsMade = 0;
    std::vector<std::unique_ptr<Scene>> retired;
    bool garbage = false;
    std::vector<GameObject*> thinned; // alive, with destroyed components to free
    bool objectsGone = false;         // some object of a loaded scene is destroyed
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<DataAsset>> assets;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Tweens> tweenSystem;
    std::unique_ptr<SettingsStore> settingsStore;
    std::unique_ptr<DataFolder> files;
    bool deterministicFiles = false;
    std::unique_ptr<Resources> resourceSet;
    std::unique_ptr<Renderer> graphics;
    std::unique_ptr<Mixer> sound;
    std::vector<float> mixBlock;
    DeviceCaps caps;
    std::unordered_set<std::string> warnedOnce;
    double drawSeconds = 0;
    bool quitAsked = false;
};

// The single-instance look-up of the managers: the stored instance while it lives, else the
// active one in the loaded scenes (stored for later), else an error line and nothing.
template <class T>
T* LocateInstance(Ref<T>& stored, std::string_view typeName) {
    if (T* alive = stored.Get()) return alive;
    Runtime* rt = Runtime::CurrentOrNull();
    T* found = rt ? rt->FindObjectOfType<T>() : nullptr;
    stored = found ? found->template refAs<T>() : Ref<T>();
    if (!found) Log::Error("There needs to be one active " + std::string(typeName) + " in the scene.");
    return found;
}

} // namespace engine
