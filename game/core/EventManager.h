#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace topout {

// The process-wide bus of named events, each carrying one text payload. Handlers run at once,
// in order of subscription, inside the trigger; nothing is queued. A handler is a component and
// one of its methods; the bus never keeps a component alive and skips the handlers of destroyed
// ones. A skipped handler is dropped after that trigger, and every subscription drops the dead
// handlers of its name, so the lists stay as long as the living subscribers however many scenes
// come and go.
class EventManager : public engine::Component {
public:
    using Method = void (engine::Component::*)(const std::string&);
    struct Handler {
        engine::Component* target = nullptr;
        std::weak_ptr<engine::LifeToken> life;
        Method method = nullptr;
        bool SameAs(const Handler& other) const { return target == other.target && method == other.method; }
    };
    using HandlerList = std::vector<Handler>;

    static constexpr const char* MENU_TRANSITION_STARTED = "MENU_TRANSITION_STARTED";
    static constexpr const char* MENU_TRANSITION_COMPLETE = "MENU_TRANSITION_COMPLETE";
    static constexpr const char* AREA_SELECTED = "AREA_SELECTED";
    static constexpr const char* ROUTE_SELECTED = "ROUTE_SELECTED";
    static constexpr const char* PLAYER_SELECT = "PLAYER_SELECT";
    static constexpr const char* CONTENT_LOADED = "CONTENT_LOADED";
    static constexpr const char* ROUTE_STARTED = "ROUTE_STARTED";
    static constexpr const char* ROUTE_COMPLETE = "ROUTE_COMPLETE";
    static constexpr const char* ROUTE_ABORTED = "ROUTE_ABORTED";
    static constexpr const char* PLAYER_RESET_TO_LAST_SAVEHOLD = "PLAYER_RESET_TO_LAST_SAVEHOLD";
    static constexpr const char* START_CLIMB = "START_CLIMB";
    static constexpr const char* MODAL_SHOW = "MODAL_SHOW";
    static constexpr const char* MODAL_HIDE = "MODAL_HIDE";
    static constexpr const char* VIRTUAL_BUTTONS_TOGGLE = "VIRTUAL_BUTTONS_TOGGLE";
    static constexpr const char* MUSIC_TOGGLE = "MUSIC_TOGGLE";
    static constexpr const char* SOUND_TOGGLE = "SOUND_TOGGLE";
    static constexpr const char* VIBRATE_TOGGLE = "VIBRATE_TOGGLE";
    static constexpr const char* HOLDS_TOGGLE = "HOLDS_TOGGLE";
    static constexpr const char* PAUSE_GAME = "PAUSE_GAME";
    static constexpr const char* GRAPHICS_TOGGLE = "GRAPHICS";
    static constexpr const char* PLAYER_INSTANTIATED = "PLAYER_INSTANTIATED";
    static constexpr const char* PLAYER_SELECTED = "PLAYER_SELECTED";
    static constexpr const char* PLAYER_VARIATION_SELECTED = "PLAYER_VARIATION_SELECTED";
    static constexpr const char* SCENE_CHANGE_STARTED = "SCENE_CHANGE_STARTED";
    static constexpr const char* SCENE_CHANGE_COMPLETE = "SCENE_CHANGE_COMPLETE";
    static constexpr const char* ENABLE_VISTA = "ENABLE_VISTA";
    static constexpr const char* DISABLE_VISTA = "DISABLE_VISTA";
    static constexpr const char* TOGGLE_VISTA_VIEW = "TOGGLE_VISTA_VIEW";
    static constexpr const char* TIMER_PENALTY = "PENALTY";
    static constexpr const char* PROGRESS_UPDATE = "PROGRESS_UPDATE";
    static constexpr const char* POPUP_MESSAGE = "MESSAGE";
    static constexpr const char* CAMERA_TRANSITION = "CAMERA_TRANSITION_START";
    static constexpr const char* PLAY_SOUND = "SOUND";
    static constexpr const char* START_FALL = "START_FALL";
    static constexpr const char* SHOW_HOWTO = "HOWTO";
    static constexpr const char* PLAYER_MOVE = "MOVE";

    // The bus of the loaded scenes, found on first use; nothing (and an error line) without one.
    static EventManager* instance();
    void Init();

    template <class T>
    static Handler MakeHandler(T* listener, void (T::*method)(const std::string&)) {
        engine::Component* target = listener;
        return {target, target->lifeToken(), static_cast<Method>(method)};
    }
    template <class T>
    static void Subscribe(const std::string& eventName, T* listener, void (T::*method)(const std::string&)) {
        Subscribe(eventName, MakeHandler(listener, method));
    }
    // For handlers whose repeats change nothing: subscribes unless this component and method
    // are registered for the name already, so a component enabled again and again holds one.
    template <class T>
    static void SubscribeOnce(const std::string& eventName, T* listener, void (T::*method)(const std::string&)) {
        SubscribeOnce(eventName, MakeHandler(listener, method));
    }
    template <class T>
    static void UnSubscribe(const std::string& eventName, T* listener, void (T::*method)(const std::string&)) {
        UnSubscribe(eventName, MakeHandler(listener, method));
    }
    static void Subscribe(const std::string& eventName, const Handler& listener);
    static void SubscribeOnce(const std::string& eventName, const Handler& listener);
    static void UnSubscribe(const std::string& eventName, const Handler& listener);
    static void TriggerEvent(const std::string& eventName, const std::string& param);
    // Registrations over all names, dead ones not yet dropped included; 0 without a bus.
    static size_t HandlerCount();

    // Lists are shared with the triggers walking them and copied before a change, so a trigger
    // always walks the list as it stood when it began.
    std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<HandlerList>>> eventDictionary;

private:
    static engine::Ref<EventManager> eventManager;
    HandlerList& Writable(std::shared_ptr<HandlerList>& list);
    void DropDead(std::shared_ptr<HandlerList>& list);
};

} // namespace topout
