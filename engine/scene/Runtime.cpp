#include "engine/scene/Runtime.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/Platform.h"
#include "engine/render/GraphicRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/sequence/Sequence.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Resources.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

namespace engine {

namespace {
Runtime* current = nullptr;
uint64_t runsStarted = 0;
} // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : runSerial(++runsStarted), graphicSet(std::make_unique<GraphicRegistry>()),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad")), active(std::make_unique<Scene>("")) {
    current = this;
    random.Seed(options.seed);
    scheduler = std::make_unique<Scheduler>(*this);
    tweenSystem = std::make_unique<Tweens>();
    deterministicFiles = options.deterministicFiles;
    files = std::make_unique<DataFolder>(options.dataDir, options.deterministicFiles);
    settingsStore = std::make_unique<SettingsStore>(files->PathOf(SettingsStore::kFileName));
    resourceSet = std::make_unique<Resources>(options.contentDir, options.assetsDir);
}

void Runtime::UseDataFolder(const std::string& dir) {
    files->Drain();
    files = std::make_unique<DataFolder>(dir, deterministicFiles);
    settingsStore = std::make_unique<SettingsStore>(files->PathOf(SettingsStore::kFileName));
}

Runtime::~Runtime() {
    // Pending file completions still find their components alive.
    files->Drain();
    for (Scene* scene : {active.get(), persistent.get()})
        for (size_t i = 0; i < scene->objects.size(); ++i)
            if (!scene->objects[i]->transform().parent()) DestroyTree(*scene->objects[i]);
    Collect();
    settingsStore->FlushIfDirty();
    files->Drain();
    tweenSystem.reset();
    scheduler.reset();
    if (current == this) current = nullptr;
}

Runtime& Runtime::Current() { return *current; }
Runtime* Runtime::CurrentOrNull() { return current; }

// ---------------------------------------------------------------- frame loop

void Runtime::Frame(double unscaledDelta) {
    const float dt = static_cast<float>(std::clamp(unscaledDelta, 0.0, kMaxFrameDelta));
    clock.unscaledDeltaTime = dt;
    clock.deltaTime = dt * clock.timeScale;
    clock.unscaledTime += dt;
    clock.time += clock.deltaTime;
    ++clock.frameCount;

    input.BeginFrame();
    if (platform) platform->PollInput(input, clock.unscaledTime);
    files->RunCompletions();

    ApplySceneChange();
    RunStarts();
    updates.Run(&Component::Update);

    scheduler->ResumeFrame();
    tweenSystem->Advance(clock.deltaTime, clock.unscaledDeltaTime);

    lateUpdates.Run(&Component::LateUpdate);

    PresentFrame();
    scheduler->ResumeEndOfFrame();
    Collect();
    settingsStore->FlushIfDirty();
}

void Runtime::SetPlatform(Platform* backend) {
    platform = backend;
    if (platform) caps = platform->Caps();
}

bool Runtime::OpenUrl(const std::string& url) { return platform && platform->OpenUrl(url); }

void Runtime::SetTextInput(bool on) {
    if (platform) platform->SetTextInput(on);
}

bool Runtime::SetClipboard(const std::string& text) { return platform && platform->SetClipboard(text); }

std::string Runtime::Clipboard() { return platform ? platform->Clipboard() : ""; }

Renderer& Runtime::EnableDrawing(const std::vector<std::string>& fontDirs) {
    if (!graphics) graphics = std::make_unique<Renderer>(fontDirs);
    return *graphics;
}

Mixer& Runtime::EnableSound() {
    if (!sound) sound = std::make_unique<Mixer>();
    return *sound;
}

// Frame step 6: the finished frame and this frame's sound go to the platform.
void Runtime::PresentFrame() {
    if (!platform) return;
    if (graphics) {
        const auto start = std::chrono::steady_clock::now();
        platform->Present(graphics->BuildFrame(*this, input.screenSize), graphics->textures());
        drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!sound) return;
    const size_t frames = platform->AudioFramesWanted(clock.unscaledDeltaTime);
    if (frames == 0) return;
    mixBlock.resize(2 * frames);
    sound->Render(mixBlock.data(), frames);
    platform->PlayAudio(mixBlock.data(), frames);
}

void Runtime::Phase::Join(Component& c) {
    if (c.*listed || !(c.*hooked)) return;
    c.*listed = true;
    arrivals.push_back({&c, RankOf(c.UpdateOrder(), c.serial)});
}

// The order in the high bits, the creation serial in the low ones: one comparison sorts by both.
// Orders beyond +-32767 count as those bounds; the usual places are a few hundred apart.
uint64_t Runtime::Phase::RankOf(int order, uint64_t serial) {
    constexpr int64_t kBias = int64_t{1} << 15;
    const int64_t biased = std::clamp<int64_t>(int64_t{order} + kBias, 0, 2 * kBias - 1);
    return static_cast<uint64_t>(biased) << 48 | (serial & ((uint64_t{1} << 48) - 1));
}

// Arrivals are sorted among themselves and merged in once, when the phase next runs: a scene
// build may enable hundreds of components, and placing each on its own would move the list as
// many times.
void Runtime::Phase::Admit() {
    if (arrivals.empty()) return;
    const auto before = [](const Entry& a, const Entry& b) { return a.rank < b.rank; };
    // Mostly in creation order already, and of a few orders: a merge sort takes such runs whole.
    if (!std::is_sorted(arrivals.begin(), arrivals.end(), before))
        std::stable_sort(arrivals.begin(), arrivals.end(), before);
    const size_t middle = entries.size();
    entries.insert(entries.end(), arrivals.begin(), arrivals.end());
    arrivals.clear();
    std::inplace_merge(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(middle), entries.end(),
                       before);
}

void Runtime::Phase::Run(void (Component::*hook)()) {
    Admit();
    // Entries are only packed down here, never added: components enabled meanwhile arrive.
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry entry = entries[i];
        Component* c = entry.component;
        if (!c->live) {
            c->*listed = false;
            continue;
        }
        if (c->started) (c->*hook)();
        entries[kept++] = entry;
    }
    entries.resize(kept);
}

void Runtime::Phase::Forget() {
    const auto gone = [](const Entry& e) { return e.component->destroyed(); };
    entries.erase(std::remove_if(entries.begin(), entries.end(), gone), entries.end());
    arrivals.erase(std::remove_if(arrivals.begin(), arrivals.end(), gone), arrivals.end());
}

void Runtime::RunStarts() {
    // Start may enable more components, which then start in this same call.
    while (!pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart);
        for (Component* c : batch)
            if (c->live && !c->started) {
                c->started = true;
                c->Start();
            }
        batch.clear();
        if (pendingStart.empty()) pendingStart.swap(batch);
    }
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders[name] = std::move(builder); }

bool Runtime::HasScene(const std::string& name) const { return builders.count(name) > 0; }

void Runtime::LoadScene(const std::string& name) {
    pendingScene = name;
    scenePending = true;
}

void Runtime::LoadSceneNow(const std::string& name) { BuildScene(name); }

void Runtime::ApplySceneChange() {
    if (!scenePending) return;
    scenePending = false;
    BuildScene(pendingScene);
}

void Runtime::BuildScene(const std::string& name) {
    auto builder = builders.find(name);
    if (builder == builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build.");
        return;
    }
    AdoptPersistentChildren(*active);
    for (size_t i = 0; i < active->objects.size(); ++i)
        if (!active->objects[i]->transform().parent()) DestroyTree(*active->objects[i]);
    retired.push_back(std::move(active));
    active = std::make_unique<Scene>(name);
    building = active.get();
    ++batchDepth;
    builder->second(*this);
    building = nullptr;
    EndBatch();
}

// An object made under a persistent one (a page built under a persistent canvas, an item added to
// a persistent list) lives as long as its parent, not as long as the scene it was made in.
void Runtime::AdoptPersistentChildren(Scene& scene) {
    auto persistentRoot = [this](const GameObject& o) {
        const Transform* t = &o.transform();
        while (t->parent()) t = t->parent();
        return &t->gameObject().scene() == persistent.get();
    };
    auto& objects = scene.objects;
    auto split = std::stable_partition(objects.begin(), objects.end(),
                                       [&](const std::unique_ptr<GameObject>& o) { return !persistentRoot(*o); });
    for (auto it = split; it != objects.end(); ++it) {
        (*it)->home = persistent.get();
        persistent->objects.push_back(std::move(*it));
    }
    objects.erase(split, objects.end());
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    // The whole tree moves, children made after an earlier call included.
    std::unordered_set<GameObject*> tree;
    std::vector<Scene*> homes;
    std::vector<GameObject*> open{root};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        if (o->home != persistent.get()) {
            tree.insert(o);
            if (std::find(homes.begin(), homes.end(), o->home) == homes.end()) homes.push_back(o->home);
        }
        for (Transform* child : o->transform().children()) open.push_back(&child->gameObject());
    }
    for (Scene* from : homes) {
        auto& objects = from->objects;
        auto split = std::stable_partition(objects.begin(), objects.end(),
                                           [&](const std::unique_ptr<GameObject>& o) { return !tree.count(o.get()); });
        for (auto it = split; it != objects.end(); ++it) {
            (*it)->home = persistent.get();
            persistent->objects.push_back(std::move(*it));
        }
        objects.erase(split, objects.end());
    }
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(const std::string& name) {
    Scene& scene = building ? *building : *active;
    scene.objects.push_back(std::make_unique<GameObject>(*this, scene, name));
    return *scene.objects.back();
}

GameObject* Runtime::Find(const std::string& name) const {
    for (Scene* scene : {persistent.get(), active.get()})
        for (const auto& o : scene->objects)
            if (o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& fn) const {
    for (Scene* scene : {persistent.get(), active.get()})
        for (const auto& o : scene->objects)
            for (const auto& c : o->components)
                if (!c->destroyed()) fn(*c);
}

void Runtime::Register(Component& component) {
    component.serial = ++componentsMade;
    if (batchDepth > 0) waiting.push_back(component.ref());
    else if (component.owner->activeInHierarchy()) Wake(component);
}

void Runtime::EndBatch() {
    if (--batchDepth > 0) return;
    // Waking may open batches of its own, which fill `waiting` again; the list is handed back
    // afterwards so that a build of thousands of small batches does not allocate one each.
    std::vector<Ref<Component>> list;
    list.swap(waiting);
    for (const Ref<Component>& ref : list)
        if (Component* c = ref.Get(); c && c->owner->activeInHierarchy()) Wake(*c);
    list.clear();
    if (waiting.empty()) waiting.swap(list);
}

void Runtime::Wake(Component& c) {
    if (!c.awakened) {
        c.awakened = true;
        c.Awake();
    }
    if (c.isEnabled && !c.live && !c.destroyed() && c.owner->activeInHierarchy()) Enable(c);
}

void Runtime::Enable(Component& c) {
    c.live = true;
    updates.Join(c);
    lateUpdates.Join(c);
    // Nothing of a component without Start, Update or LateUpdate waits on its start.
    if (!c.started && !c.hasStart && !c.hasUpdate && !c.hasLateUpdate) c.started = true;
    if (!c.started) pendingStart.push_back(&c);
    c.OnEnable();
}

void Runtime::Disable(Component& c) {
    if (!c.live) return;
    c.live = false;
    c.OnDisable();
}

void Runtime::ActivateTree(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.destroyed()) continue;
        // Inside a batch the caller may still be setting fields: wake with the others.
        if (batchDepth > 0) waiting.push_back(c.ref());
        else Wake(c);
    }
    const auto children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) ActivateTree(child->gameObject());
}

void Runtime::DeactivateTree(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        Disable(c);
        // Sequences end when their object goes inactive, not when a component is disabled.
        scheduler->StopAll(c);
    }
    const auto children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf()) DeactivateTree(child->gameObject());
}

void Runtime::Destroy(GameObject& object) {
    if (!object.destroyed()) DestroyTree(object);
}

void Runtime::Destroy(Component& component) { DestroyComponent(component); }

void Runtime::DestroyComponent(Component& c, bool objectStays) {
    if (c.destroyed()) return;
    Disable(c);
    if (c.awakened) c.OnDestroy();
    scheduler->StopAll(c);
    c.life.reset();
    if (objectStays) thinned.push_back(c.owner);
    garbage = true;
}

void Runtime::DestroyTree(GameObject& object) {
    if (object.destroyed()) return;
    for (size_t i = 0; i < object.components.size(); ++i) DestroyComponent(*object.components[i], false);
    const auto children = object.transform().children();
    for (Transform* child : children) DestroyTree(child->gameObject());
    object.life.reset();
    objectsGone = true;
    garbage = true;
}

void Runtime::Collect() {
    if (!garbage) return;
    garbage = false;
    updates.Forget();
    lateUpdates.Forget();
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(),
                                      [](const Component* c) { return c->destroyed(); }),
                       pendingStart.end());
    // Only the objects that lost a component are looked through, and the scenes' lists only
    // when an object went: a scene of thousands of holds is not walked for one destroyed marker.
    for (GameObject* o : thinned)
        if (!o->destroyed())
            o->components.erase(std::remove_if(o->components.begin(), o->components.end(),
                                               [](const std::unique_ptr<Component>& c) { return c->destroyed(); }),
                                o->components.end());
    thinned.clear();
    if (objectsGone)
        for (Scene* scene : {persistent.get(), active.get()}) {
            auto& objects = scene->objects;
            objects.erase(std::remove_if(objects.begin(), objects.end(),
                                         [](const std::unique_ptr<GameObject>& o) { return o->destroyed(); }),
                          objects.end());
        }
    objectsGone = false;
    retired.clear();
}

void Runtime::WarnOnce(const std::string& line) {
    if (warnedOnce.insert(line).second) Log::Warning(line);
}

} // namespace engine
