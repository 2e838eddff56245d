#pragma once

#include "engine/scene/DataAsset.h"

#include <functional>
#include <string>

namespace topout {

// What the route editor was started with: the project it saves into and the route it opens
// (empty: a new one).
class EditorLaunch : public engine::DataAsset {
public:
    // The editor's scene.
    static constexpr const char* kScene = "RouteEditor";

    std::string projectDir;
    // Set when the editor saves into a content folder itself rather than a project's (the
    // player's own routes in the data folder).
    std::string contentDir;
    std::string routeID;
    // Opened from the game's "Your routes" page: closing goes back there, not out of the game.
    bool inGame = false;
    // Climbs a saved route in the game (with the jumps open when `jumps`) and returns when that
    // climb is over; false when the game could not be started or refused the route, with what
    // it said in `problem` when it said anything. Empty: no play-testing in this run.
    std::function<bool(const std::string& routeID, bool jumps, std::string& problem)> playTest;

    // Closing: the window's close button (the shell sets `closeAsked` and keeps the window open
    // while there are unsaved edits) or Escape. The editor sets `closing` once it may close:
    // at once when everything is saved, else after its Save / Discard / Cancel question.
    bool unsavedEdits = false;
    bool closeAsked = false;
    bool closing = false;
    // The window's close asked while editing in the game: once the editor may close, the game
    // ends instead of going back to the player's routes. Cancel keeps the window and the editor.
    bool quitOnClose = false;
};

} // namespace topout
