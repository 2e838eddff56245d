#pragma once

#include "game/content/ContentRecords.h"
#include "game/menus/BaseMenu.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Runtime;
class Text;
} // namespace engine

namespace topout {

// The player's own routes, kept in the data folder's "routes/": a page of them at a time, each
// with Play (a free climb: no stars, no unlocks), Edit (the route editor, which comes back here),
// Share (its code, copied to the clipboard where there is one) and Delete (after a question);
// under them New route and Enter a code (typed, or pasted from the clipboard), which adds the
// route of a friend's code once it checks out and the solver finds a way up.
class YourRoutesMenu : public BaseMenu {
public:
    static YourRoutesMenu& Build(engine::Runtime& rt, engine::GameObject& menus);

    static constexpr const char* kMenuName = "YOUR_ROUTES_MENU";
    static constexpr int kRowsPerPage = 3;
    // A code longer than this is no code: typing stops there.
    static constexpr size_t kMaxTyped = 4096;

    std::string GetName() const override { return kMenuName; }
    void Shown() override;
    void Cancel() override;

    // Where the routes are kept (the data folder); empty: nowhere, and the page says so.
    std::string dataDir;
    std::vector<RouteMetadata> routes;
    int firstShown = 0;

    // Makes the player's route `routeID` the free climb (ContentManager::SetFreeClimb); false
    // with `problem` when its file cannot be read or the game would refuse it.
    static bool ChooseOwnRoute(const std::string& dataDir, const std::string& routeID, RouteMetadata& entry,
                               std::string& problem);
    // The same, and the climb starts.
    static bool PlayOwnRoute(const std::string& dataDir, const std::string& routeID, std::string& problem);
    // A friend's code, checked, solved and kept among the player's routes under a free id (the
    // code's own unless a packaged route has it); `said` tells what was added ("Added <id>:
    // optimum N."). False with `problem`, nothing written, when the code is refused.
    static bool KeepSharedCode(engine::Runtime& rt, const std::string& dataDir, const std::string& text,
                               std::string& routeID, std::string& said, std::string& problem);

    void Refresh();
    void Play(int row);
    void Edit(int row);
    void NewRoute();
    void AskDelete(int row);
    void ConfirmDelete();
    void ShowShare(int row);
    void CopyCode();
    void OpenCodeEntry();
    void PasteCode();
    void AddCode();
    void ClosePanels();
    void Back();
    void Turn(int pages);
    void Say(const std::string& text);

    // Built by Build.
    struct Row {
        engine::GameObject* object = nullptr;
        engine::Text* name = nullptr;
        engine::Text* about = nullptr;
    };
    std::vector<Row> rows;
    engine::CanvasGroup* body = nullptr;
    engine::Text* status = nullptr;
    engine::Text* emptyText = nullptr;
    engine::GameObject* earlierBtn = nullptr;
    engine::GameObject* laterBtn = nullptr;
    engine::CanvasGroup* sharePanel = nullptr;
    engine::Text* shareTitle = nullptr;
    engine::Text* shareCode = nullptr;
    engine::Text* shareNote = nullptr;
    engine::CanvasGroup* deletePanel = nullptr;
    engine::Text* deleteQuestion = nullptr;
    engine::CanvasGroup* codePanel = nullptr;
    engine::Text* codeField = nullptr;
    engine::Text* codeNote = nullptr;

protected:
    void Update() override;

private:
    void Open(engine::CanvasGroup* panel);
    void OpenEditor(const std::string& routeID);
    const RouteMetadata* RouteAt(int row) const;
    std::vector<std::string> TakenIds() const;

    std::string pendingDelete;
    std::string code;
    std::string typed;
    bool typing = false;
};

} // namespace topout
