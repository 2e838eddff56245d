#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace topout {

struct RouteMetadata;

// What the choosing pages (title, locations, routes, route detail) share.
namespace choice_flow {

// Makes `routeID`'s area the current one, checks that its file can be read and raises the start
// sequence. A route that cannot be read is never swapped for another: the player is told, and
// false means the page stays.
bool StartClimb(const std::string& routeID);
// The same without reading the file, for a route already checked (the command line's).
void StartCheckedClimb(const RouteMetadata& route);


// Whether the page `object` lies on is showing and can be used: active, and every canvas group
// from it up interactable and letting rays hit. Handlers of a page check it, so a second press in
// the frame a page leaves (a key and a click together) does nothing.
bool Usable(const engine::GameObject& object);

// A child made at run time under a page: it lives as long as the page, across scene loads for
// the persistent menus.
engine::GameObject& MakeChild(engine::GameObject& parent, const std::string& name);

} // namespace choice_flow

} // namespace topout
