#pragma once

#include "engine/scene/Component.h"

#include <concepts>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace topout {

// What an event carries. Every payload travels as one text (the handlers read that text); the
// kind of an event says which texts its raisers may send, so a wrong payload does not compile.
struct TextPayload {};   // free text: a route or area id, a menu name, a message, a sound or camera cue
struct TogglePayload {}; // on or off, sent as "True" or "False"
struct PausePayload {};  // sent as "PAUSE_GAME" or "UNPAUSE_GAME"
struct FixedPayload {};  // always the same text, written beside the event's key
struct SoundPayload {};  // one of the game's sounds, sent by its name

enum class PauseChange { Pause, Resume };

// The sounds the game asks for, and the names they travel under.
enum class GameSound { Move, Fall, Land, JumpLand, Success, Click, ClickAlt, Refuse };
constexpr const char* GameSoundName(GameSound sound) {
    switch (sound) {
    case GameSound::Move: return "MOVE";         // a move is carried out
    case GameSound::Fall: return "FALL";         // a hold timer ran out
    case GameSound::Land: return "LAND";         // the landing after a fall
    case GameSound::JumpLand: return "JUMPLAND"; // the landing of a jump
    case GameSound::Success: return "SUCCESS";   // the route is topped
    case GameSound::Click: return "CLICK";       // interface and lesson clicks, the success page's ticks
    case GameSound::ClickAlt: return "CLICK_ALT"; // a popup, the success page opening
    case GameSound::Refuse: return "REFUSE";     // a move is refused
    }
    return "";
}

// One event of the bus: its key (the name journals and logs show) and the kind of its payload.
// Raisers and subscribers name the declared event, never the key, so a misspelt event is a
// compile error (the constructor is explicit: a braced key does not pass for an event).
template <class Kind>
struct BusEvent {
    constexpr explicit BusEvent(const char* eventKey, const char* fixedText = "") : key(eventKey), fixed(fixedText) {}
    const char* key;
    const char* fixed; // what a FixedPayload event always carries
};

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

    // Every event of the game, declared once. A deleted event is one nobody raised or nobody heard.
    static constexpr BusEvent<TextPayload> MENU_TRANSITION_STARTED{"MENU_TRANSITION_STARTED"};
    static constexpr BusEvent<TextPayload> MENU_TRANSITION_COMPLETE{"MENU_TRANSITION_COMPLETE"};
    static constexpr BusEvent<TextPayload> AREA_SELECTED{"AREA_SELECTED"};
    static constexpr BusEvent<TextPayload> ROUTE_SELECTED{"ROUTE_SELECTED"};
    static constexpr BusEvent<TextPayload> ROUTE_STARTED{"ROUTE_STARTED"};
    static constexpr BusEvent<TextPayload> ROUTE_COMPLETE{"ROUTE_COMPLETE"};
    static constexpr BusEvent<FixedPayload> ROUTE_ABORTED{"ROUTE_ABORTED", ""};
    static constexpr BusEvent<FixedPayload> PLAYER_RESET_TO_LAST_SAVEHOLD{"PLAYER_RESET_TO_LAST_SAVEHOLD", "True"};
    static constexpr BusEvent<FixedPayload> START_CLIMB{"START_CLIMB", "START_CLIMB"};
    static constexpr BusEvent<FixedPayload> MODAL_SHOW{"MODAL_SHOW", "SHOW_MODAL"};
    static constexpr BusEvent<FixedPayload> MODAL_HIDE{"MODAL_HIDE", "MODAL_HIDE"};
    static constexpr BusEvent<TogglePayload> VIRTUAL_BUTTONS_TOGGLE{"VIRTUAL_BUTTONS_TOGGLE"};
    static constexpr BusEvent<TogglePayload> MUSIC_TOGGLE{"MUSIC_TOGGLE"};
    static constexpr BusEvent<TogglePayload> SOUND_TOGGLE{"SOUND_TOGGLE"};
    static constexpr BusEvent<TogglePayload> HOLDS_TOGGLE{"HOLDS_TOGGLE"};
    static constexpr BusEvent<PausePayload> PAUSE_GAME{"PAUSE_GAME"};
    static constexpr BusEvent<TextPayload> SCENE_CHANGE_STARTED{"SCENE_CHANGE_STARTED"};
    static constexpr BusEvent<TextPayload> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};
    static constexpr BusEvent<FixedPayload> ENABLE_VISTA{"ENABLE_VISTA", "True"};
    static constexpr BusEvent<FixedPayload> DISABLE_VISTA{"DISABLE_VISTA", "True"};
    static constexpr BusEvent<TogglePayload> TOGGLE_VISTA_VIEW{"TOGGLE_VISTA_VIEW"};
    static constexpr BusEvent<FixedPayload> TIMER_PENALTY{"PENALTY", "PENALTY"};
    static constexpr BusEvent<FixedPayload> PROGRESS_UPDATE{"PROGRESS_UPDATE", "PROGRESS_UPDATE"};
    static constexpr BusEvent<TextPayload> POPUP_MESSAGE{"MESSAGE"};
    static constexpr BusEvent<TextPayload> CAMERA_TRANSITION{"CAMERA_TRANSITION_START"};
    static constexpr BusEvent<SoundPayload> PLAY_SOUND{"SOUND"};
    static constexpr BusEvent<FixedPayload> START_FALL{"START_FALL", ""};
    static constexpr BusEvent<FixedPayload> SHOW_HOWTO{"HOWTO", ""};
    static constexpr BusEvent<FixedPayload> PLAYER_MOVE{"MOVE", "MOVE"};

    // The bus of the loaded scenes, found on first use; nothing (and an error line) without one.
    static EventManager* instance();
    void Init();

    template <class T>
    static Handler MakeHandler(T* listener, void (T::*method)(const std::string&)) {
        engine::Component* target = listener;
        return {target, target->lifeToken(), static_cast<Method>(method)};
    }
    template <class Kind, class T>
    static void Subscribe(const BusEvent<Kind>& event, T* listener, void (T::*method)(const std::string&)) {
        SubscribeKey(event.key, MakeHandler(listener, method));
    }
    template <class Kind>
    static void Subscribe(const BusEvent<Kind>& event, const Handler& listener) {
        SubscribeKey(event.key, listener);
    }
    // For handlers whose repeats change nothing: subscribes unless this component and method
    // are registered for the event already, so a component enabled again and again holds one.
    template <class Kind, class T>
    static void SubscribeOnce(const BusEvent<Kind>& event, T* listener, void (T::*method)(const std::string&)) {
        SubscribeOnceKey(event.key, MakeHandler(listener, method));
    }
    template <class Kind, class T>
    static void UnSubscribe(const BusEvent<Kind>& event, T* listener, void (T::*method)(const std::string&)) {
        UnSubscribeKey(event.key, MakeHandler(listener, method));
    }
    template <class Kind>
    static void UnSubscribe(const BusEvent<Kind>& event, const Handler& listener) {
        UnSubscribeKey(event.key, listener);
    }

    static void TriggerEvent(const BusEvent<TextPayload>& event, const std::string& text) { TriggerKey(event.key, text); }
    // Only a truth value: a text such as "False" would otherwise turn into true.
    static void TriggerEvent(const BusEvent<TogglePayload>& event, std::same_as<bool> auto on) {
        TriggerKey(event.key, on ? "True" : "False");
    }
    static void TriggerEvent(const BusEvent<PausePayload>& event, PauseChange change) {
        TriggerKey(event.key, change == PauseChange::Pause ? "PAUSE_GAME" : "UNPAUSE_GAME");
    }
    static void TriggerEvent(const BusEvent<FixedPayload>& event) { TriggerKey(event.key, event.fixed); }
    static void TriggerEvent(const BusEvent<SoundPayload>& event, GameSound sound) {
        TriggerKey(event.key, GameSoundName(sound));
    }

    // By key, for what follows events by the names the journal shows (test journals); the game
    // itself raises and hears the declared events above.
    static void SubscribeKey(const std::string& key, const Handler& listener);
    static void SubscribeOnceKey(const std::string& key, const Handler& listener);
    static void UnSubscribeKey(const std::string& key, const Handler& listener);
    static void TriggerKey(const std::string& key, const std::string& param);
    template <class T>
    static void SubscribeKey(const std::string& key, T* listener, void (T::*method)(const std::string&)) {
        SubscribeKey(key, MakeHandler(listener, method));
    }
    template <class T>
    static void SubscribeOnceKey(const std::string& key, T* listener, void (T::*method)(const std::string&)) {
        SubscribeOnceKey(key, MakeHandler(listener, method));
    }
    template <class T>
    static void UnSubscribeKey(const std::string& key, T* listener, void (T::*method)(const std::string&)) {
        UnSubscribeKey(key, MakeHandler(listener, method));
    }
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
