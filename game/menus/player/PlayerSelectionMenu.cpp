/*
 * Ties the character page to the menu events: Start subscribes to page changes, and a change to
 * another page's name makes this one leave.
 */
#include "game/menus/player/PlayerSelectionMenu.h"

#include "engine/scene/GameObject.h"
#include "game/core/EventManager.h"

namespace topout {

void PlayerSelectionMenu::Start() {
    EventManager::Subscribe(EventManager::MENU_TRANSITION_STARTED, this, &PlayerSelectionMenu::OnGameStarted);
}

void PlayerSelectionMenu::OnTransitionComplete(const std::string& nextMenu) {
    BaseMenu::OnTransitionComplete(nextMenu);
    if (nextMenu == GetName() && firstShow) firstShow->SetActive(true);
}

void PlayerSelectionMenu::OnGameStarted(const std::string& context) {
    if (context != GetName()) Left();
}

void PlayerSelectionMenu::Back() {
    // Once Start has subscribed, OnGameStarted hears this event too, as the name is not this
    // page's.
    EventManager::TriggerEvent(EventManager::MENU_TRANSITION_STARTED, "ROUTE_DETAIL_MENU");
    Left();
}

} // namespace topout
