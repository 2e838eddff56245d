#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/content/ContentRecords.h"
#include "game/core/AreaIds.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Resources;
}

namespace topout {

// Owns the catalogue for the whole run: reads it once when first started, groups the routes by
// area and answers the menus', the progress keeper's and the scene flow's questions about areas
// and routes. The queries reach the single instance themselves; with no manager they log the
// missing-manager error and give nothing. Identifiers are compared exactly, scanning in
// catalogue order.
//
// The pointers handed out point into the catalogue and stay valid until the next LoadContent.
class ContentManager : public engine::Component {
public:
    Metadata routeMetadata;
    // Area identifier -> the routes whose sceneID is that area, in catalogue order.
    std::unordered_map<std::string, std::vector<RouteMetadata>> routesByArea;
    std::string currentArea;
    // Names of the scenes the game builds itself ("Start", the title's scene): an area of the
    // catalogue by one of these names would take that scene's place, so it is refused.
    std::vector<std::string> builtInScenes;

    static ContentManager* instance();

    // Reads the packaged resource "metadataFile" into the instance and groups its routes. A
    // catalogue that is missing or fails to parse costs one error line and leaves no areas.
    // An area named like a built-in scene or asking for more stars than there can be, a route
    // whose star goals are not three of 1 to 99998 moves, loosest first, and a route whose id an
    // earlier route already has, are left out with a warning each.
    static void LoadContent();
    static std::vector<std::string> GetAreaIds();
    static const AreaMetadata* GetArea(const std::string& areaID);
    // The area identifier (sceneID), not its display name.
    static std::optional<std::string> GetAreaNameForRoute(const std::string& routeID);
    static const RouteMetadata* GetRoute(const std::string& routeID);
    // The area's own list; nullptr for an identifier that is not an area.
    static const std::vector<RouteMetadata>* GetRoutesForArea(const std::string& areaID);
    // The next route of the same area that is not yet at three stars; "" gives the first
    // tutorial route. Never wraps and never moves on to another area.
    static const RouteMetadata* GetNextRoute(const std::string& currentRoute);

    // The game's reading of the content files: the catalogue, and a route's file through the
    // one route reader (LoadRouteFile), parsed once while its text stays the same when a manager
    // is running. On failure `problem` names the file and what is wrong with it, e.g.
    // "routes/x.json: holdsData.lockArrayFlat: expected an array", and `out` is left as it was.
    static bool ReadCatalogue(const engine::Resources& resources, Metadata& out, std::string& problem);
    static bool ReadRouteFile(const engine::Resources& resources, const std::string& routeID, RouteContent& out,
                              std::string& problem);
    // The resource name of a route's file: "routes/<routeID>".
    static std::string RouteFileName(const std::string& routeID) { return kRoutesFolder + routeID; }
    // The route id a resource name of RouteFileName stands for.
    static std::string RouteIdOfFile(const std::string& name) {
        return name.starts_with(kRoutesFolder) ? name.substr(std::string_view(kRoutesFolder).size()) : name;
    }

    // A route climbed outside the catalogue: the day's route, made in this run, or the player's
    // own route (or one shared with them), read from where they keep it. GetRoute and
    // ReadRouteFile find it as they find a catalogue route and its area's scene climbs it, but no
    // area lists it. There is one at a time: it stays (retry, the success page) until the next
    // takes its place.
    struct OutsideClimb {
        enum class Kind {
            Daily, // its climbs go to the day's record and the streak
            Free,  // nothing of its climbs is kept in the progress
        };
        Kind kind = Kind::Free;
        RouteMetadata entry;
        RouteContent content;
        // The page that leaving the climb, or its success page, leads to.
        std::string backPage;
        // The page "next" on its success page leads to: it has no next route.
        std::string nextPage;
    };
    static void SetOutsideClimb(OutsideClimb climb);
    // The outside climb when `routeID` is its route; nullptr otherwise.
    static const OutsideClimb* GetOutsideClimb(const std::string& routeID);
    // The outside climb's entry when its area is `areaID`; nullptr otherwise.
    static const RouteMetadata* OutsideClimbIn(const std::string& areaID);
    static bool IsDailyRoute(const std::string& routeID);
    static bool IsFreeClimb(const std::string& routeID);

    // Whether the route's area is in the catalogue and its file can be read, so that choosing
    // it leads to its climb. When not, the player is told (ReportUnplayable) and the caller
    // stays where it is.
    static bool ConfirmRouteFile(const std::string& routeID);
    // One error line, and POPUP_MESSAGE with what the player reads: "<name> cannot be played: "
    // and `reason`.
    static void ReportUnplayable(const std::string& routeID, const std::string& problem,
                                 const std::string& reason = "its route file cannot be read");

    // The player's own route (or one shared with them) as the outside climb, a free climb whose
    // way back and next lead to `page`. Reading it checks it as any route file; false with
    // `problem` when it fails, and the outside climb stays as it was.
    static bool SetFreeClimb(const RouteMetadata& entry, const std::string& routeText, const std::string& page,
                             std::string& problem);

    static constexpr const char* kCatalogueResource = "metadataFile";
    static constexpr const char* kRoutesFolder = "routes/";
    static constexpr const char* kFirstArea = areas::kAutumnLake;
    static constexpr const char* kFirstRoute = "right_left_right";

protected:
    void Start() override;

private:
    void RefuseClashes();
    // A route chosen is read at once, a second and a half before its scene is built, so the
    // frame that builds the scene finds it parsed.
    void OnRouteSelected(const std::string& routeID);

    static engine::Ref<ContentManager> contentManager;
    // Route files as last parsed, by resource name, with the text they were parsed from: the
    // climbing scene's camera and its route loader read the same file in the frame that builds
    // the scene, and a big route takes a while to parse, so it is parsed when it is chosen. A
    // changed text is parsed again.
    struct ParsedRoute {
        std::string text;
        RouteContent content;
    };
    std::unordered_map<std::string, ParsedRoute> parsedRoutes;
    std::optional<OutsideClimb> outsideClimb;
};

} // namespace topout
