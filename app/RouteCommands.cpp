/*
 * Runs the `topout route` commands, which make, change, solve, check and share route files from
 * the command line. RunRouteCommand binds the options to local strings, lets CLI11 parse the
 * arguments and calls the one function that belongs to the command. Those functions check ids,
 * folders and values as they go and throw a Failure for bad input, which RunRouteCommand turns
 * into one message and status 2. Commands that edit a project work on a RouteEditorData in memory
 * and write it through Export, so a refused value stops them before the project is touched.
 */
#include "app/RouteCommands.h"

#include "app/CommandLine.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Resources.h"
#include "game/climbing/rules/ClimbRules.h"
#include "game/content/ContentJson.h"
#include "game/daily/DailyRoute.h"
#include "game/core/AreaIds.h"
#include "game/content/ShareCode.h"
#include "game/editor/PlayerRoutes.h"
#include "game/editor/RouteCheck.h"
#include "game/editor/RouteEditorData.h"
#include "game/editor/RouteProject.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <ostream>

namespace app {

namespace {

using topout::RouteContent;

// The exit status for bad arguments, ids or files. Status 1 is kept apart for a route that was
// read but fails in solve or check, so scripts can tell the two cases apart.
constexpr int kBad = 2;

// A message for a bad argument, id or file.
struct Failure {
    // Printed after "topout route: ", so it has to make sense alone and name the option or file
    // concerned.
    std::string message;
};

// The whole string has to be one number: for "12x" from_chars stops at the x, end is not the end
// of the string, and the result is false although value already holds 12. Callers therefore use
// value only after true. A minus sign is accepted, so ranges are the caller's to check; a plus
// sign, a leading space or a number too large for int is refused.
bool ToInt(const std::string& s, int& value) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// "AxB" with whole numbers on both sides of `separator`.
bool ToPair(const std::string& s, char separator, int& a, int& b) {
    // Splits at the first separator only. "3x4x5" leaves "4x5" for the second number, which ToInt
    // refuses, and an empty side is refused in the same way.
    const size_t at = s.find(separator);
    return at != std::string::npos && ToInt(s.substr(0, at), a) && ToInt(s.substr(at + 1), b);
}

// RouteIdProblem answers with an empty string for a good id. Commands call this before the id
// becomes part of a project path.
void RequireId(const std::string& id) {
    if (std::string problem = topout::RouteIdProblem(id); !problem.empty()) throw Failure{problem};
}

void RequireFolder(const std::string& dir, const char* what) {
    // The error_code form reports a failed lookup as false instead of throwing a filesystem
    // exception, which the handler for Failure would not catch.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw Failure{std::string(what) + ": '" + dir + "' is not a folder"};
}

topout::Metadata PackagedCatalogue() {
    topout::Metadata catalogue;
    std::string text, error;
    // When the file cannot be read the catalogue simply stays empty; RequireArea then refuses an
    // area with an empty list of known ones.
    if (engine::ReadWholeFile(PackagedAssetsDir() + "/metadataFile.json", text))
        topout::ParseMetadata(text, catalogue, error);
    return catalogue;
}

// The project's catalogue, or the packaged areas with no routes for a project without one.
topout::Metadata ProjectCatalogue(const std::string& project) {
    topout::Metadata catalogue;
    std::string error;
    if (!topout::ReadProjectCatalogue(project, catalogue, error)) throw Failure{error};
    // Only the areas are borrowed. A project catalogue that has routes but no areas keeps its own
    // routes.
    if (catalogue.areas.empty()) catalogue.areas = PackagedCatalogue().areas;
    return catalogue;
}

// Returns a pointer into the catalogue passed in, or null when the id has no entry. The caller has
// to keep that catalogue alive and unchanged while it uses the entry, so do not pass a temporary.
// With duplicate ids the first entry wins.
const topout::RouteMetadata* EntryOf(const topout::Metadata& catalogue, const std::string& id) {
    for (const auto& r : catalogue.routes)
        if (r.routeID == id) return &r;
    return nullptr;
}

// The match is exact, including case. On a miss the message lists the known areas, so the author
// can pick one.
void RequireArea(const topout::Metadata& catalogue, const std::string& area) {
    for (const auto& a : catalogue.areas)
        if (a.sceneID == area) return;
    std::string known;
    for (const auto& a : catalogue.areas) known += (known.empty() ? "" : ", ") + a.sceneID;
    throw Failure{"--area: '" + area + "' is not an area of the catalogue (" + known + ")"};
}

// Loads the tables the solver needs, with or without jumps. Project commands pass the project's
// content folder; commands that have only a file, a code or a date pass an empty one beside the
// packaged assets.
topout::SolverRules Rules(const std::string& contentDir, bool jumps) {
    const engine::Resources tables(contentDir, PackagedAssetsDir());
    topout::SolverRules rules;
    std::string error;
    if (!topout::LoadSolverRules(tables, jumps, rules, error)) throw Failure{error};
    return rules;
}

// `authoring` reads a route still being made (no start or no top yet), as the editor does.
RouteContent ReadRoute(const std::string& path, bool authoring) {
    RouteContent route;
    std::string error;
    std::vector<std::string> fixes;
    // Passing a list for the fixes is what selects the tolerant reading; the list itself is
    // dropped here. ExportTo reads this way so that unfinished routes can be exported, while Solve
    // and Code pass null.
    if (!topout::ReadRouteFile(path, route, error, authoring ? &fixes : nullptr)) throw Failure{error};
    return route;
}

// Writes the edited route into the project and prints where.
void Export(topout::RouteEditorData& editor, const std::string& project, std::ostream& out) {
    std::string error;
    if (!editor.ExportRoute(topout::ProjectContentDir(project), ProjectCatalogue(project).areas, error)) throw Failure{error};
    out << "wrote " << editor.routeID << " to " << topout::ProjectRoutePath(project, editor.routeID) << "\n";
}

// The solver's verdict in the route's area, and a warning when a star goal is tighter than the
// fewest moves: nobody could earn that star.
std::string VerdictInProject(const RouteContent& route, const std::string& project, const std::string& area,
                             const std::vector<int>& goals = {}) {
    // Whether jumps count is decided by the area in the project's catalogue, not by a flag as in
    // Solve.
    const topout::Metadata catalogue = ProjectCatalogue(project);
    const bool jumps = topout::climb_rules::AreaHasJumps(catalogue, area);
    const topout::SolveResult result = topout::SolveRoute(route, Rules(topout::ProjectContentDir(project), jumps));
    std::string text = result.Verdict() + (jumps ? " (with jumps)" : "");
    // The smallest goal is the hardest one, wherever it stands in the list. With goals 12,9,7 and
    // an optimum of 8 the smallest is 7, so the warning is added; with 12,9,8 it is not. The
    // emptiness test has to come first, because min_element on an empty list gives nothing to
    // dereference.
    if (result.solvable && !goals.empty() && *std::min_element(goals.begin(), goals.end()) < result.optimum)
        text += "\nwarning: the star goal " + std::to_string(*std::min_element(goals.begin(), goals.end())) +
                " cannot be met: the fewest moves are " + std::to_string(result.optimum);
    return text;
}

int New(const std::string& id, const std::string& size, const std::string& project, const std::string& area,
        std::ostream& out) {
    RequireId(id);
    RequireFolder(project, "--project");
    int width = 0, height = 0;
    // ToPair also accepts signs and zero, so IsAuthorGridSize has to settle the range. "8x" fails
    // in ToPair already.
    if (!ToPair(size, 'x', width, height) || !topout::IsAuthorGridSize(width, height))
        throw Failure{"--size: expected WxH from 1x1 to " + std::to_string(topout::kMaxAuthorColumns) + "x" +
                      std::to_string(topout::kMaxAuthorRows) + ", got '" + size + "'"};
    // A new route does not replace one that is there; changing an existing file is the work of
    // `route set`.
    if (engine::FileExists(topout::ProjectRoutePath(project, id)))
        throw Failure{"route " + id + " already exists: " + topout::ProjectRoutePath(project, id)};
    RequireArea(ProjectCatalogue(project), area);
    topout::RouteEditorData editor;
    // CreateNewRoute takes no arguments, so the size has to be in the editor before the call. Id,
    // area and name are filled in on the blank route afterwards, the id doubling as the first
    // name.
    editor.selectedDimensions = {static_cast<float>(width), static_cast<float>(height)};
    editor.CreateNewRoute();
    editor.routeID = id;
    editor.sceneID = area;
    editor.currentRoute.routeData.routeName = id;
    Export(editor, project, out);
    return 0;
}

// What `route set` may change besides a cell; empty fields are left as they are.
struct RouteFields {
    // Numbers stay text until ApplyFields, so that an option left out (empty) differs from a given
    // 0, which is a valid colour.
    std::string name, grade, area, colour, goals;
    bool Empty() const { return name.empty() && grade.empty() && area.empty() && colour.empty() && goals.empty(); }
};

// "A,B,C": three star goals of at least one move.
std::vector<int> GoalList(const std::string& text) {
    std::vector<int> goals;
    size_t from = 0;
    // The test is <= so that a trailing comma is noticed. For "12,9,7" the pieces start at 0, 3
    // and 5 and from ends at 7, past the length of 6. For "12,9," from stops at 5, equal to the
    // length, and the empty last piece is refused.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        int g = 0;
        if (!ToInt(text.substr(from, comma - from), g) || g < 1) return {};
        goals.push_back(g);
        from = comma + 1;
    }
    // An empty list is the single sign of failure, for a bad piece and for a wrong number of goals
    // alike.
    return goals.size() == 3 ? goals : std::vector<int>{};
}

// Changes only the editor in memory. A throw halfway leaves some fields applied, but Set has not
// exported by then, so the file keeps its old content. It runs after the area and goals have been
// taken from the catalogue, because the options must win over them.
void ApplyFields(topout::RouteEditorData& editor, const RouteFields& fields, const topout::Metadata& catalogue) {
    topout::RouteRuntime& route = *editor.currentRouteData;
    if (!fields.name.empty()) route.routeName = fields.name;
    int number = 0;
    if (!fields.grade.empty()) {
        if (!ToInt(fields.grade, number) || number < 1 || number > 9)
            throw Failure{"--grade: expected a grade from 1 to 9, got '" + fields.grade + "'"};
        route.grade = number;
    }
    if (!fields.colour.empty()) {
        if (!ToInt(fields.colour, number) || number < 0 || number > 99)
            throw Failure{"--colour: expected a hold colour from 0 to 99, got '" + fields.colour + "'"};
        route.holdColor = number;
    }
    if (!fields.area.empty()) {
        RequireArea(catalogue, fields.area);
        editor.sceneID = fields.area;
    }
    if (!fields.goals.empty()) {
        editor.moveGoals = GoalList(fields.goals);
        // An empty option was skipped above, so an empty list here can only mean that GoalList
        // refused the text.
        if (editor.moveGoals.empty())
            throw Failure{"--goals: expected three star goals A,B,C of at least 1 move, got '" + fields.goals + "'"};
    }
}

// Changes one cell, the route's own values, or both in a single write. Questions about which
// options go together are settled first, before any route is read.
int Set(const std::string& id, const std::string& project, const std::string& cell, const std::string& codeText,
        const std::string& lock, const RouteFields& fields, std::ostream& out) {
    RequireId(id);
    RequireFolder(project, "--project");
    // True when exactly one of the two is given, so the later code needs to test only cell.
    if (cell.empty() != codeText.empty()) throw Failure{"--cell and --code go together"};
    if (cell.empty() && !lock.empty()) throw Failure{"--lock needs --cell and --code"};
    if (cell.empty() && fields.Empty())
        throw Failure{"nothing to set: give --cell X,Y --code C, or --name, --grade, --area, --colour, --goals"};
    topout::RouteEditorData editor;
    std::vector<std::string> fixes;
    std::string error, text;
    const std::string path = topout::ProjectRoutePath(project, id);
    if (!engine::FileExists(path)) throw Failure{"no route " + id + " in the project: " + path + " is missing"};
    engine::ReadWholeFile(path, text);
    if (!editor.ImportRoute(text, fixes, error)) throw Failure{path + ": " + error};
    const topout::Metadata catalogue = ProjectCatalogue(project);
    // The catalogue entry, where there is one, decides the area and goals, replacing what the
    // import left in the editor. Without this step, exporting after a change of one cell could
    // move the route to another area.
    if (const auto* entry = EntryOf(catalogue, id)) {
        editor.sceneID = entry->sceneID;
        editor.moveGoals = entry->moveGoals;
    }
    ApplyFields(editor, fields, catalogue);
    std::string changed;
    if (!cell.empty()) {
        int x = 0, y = 0, code = 0;
        if (!ToPair(cell, ',', x, y)) throw Failure{"--cell: expected X,Y with whole numbers, got '" + cell + "'"};
        // Can be checked only now, because the size comes from the imported route. On a grid 3
        // wide and 5 high, x runs from 0 to 2 and y from 0 to 4.
        if (x < 0 || y < 0 || x >= editor.Width() || y >= editor.Height())
            throw Failure{"--cell: (" + cell + ") is outside the " + std::to_string(editor.Width()) + " x " +
                          std::to_string(editor.Height()) + " grid"};
        if (!ToInt(codeText, code) || code < 0 || code > 99)
            throw Failure{"--code: expected a hold code from 0 to 99, got '" + codeText + "'"};
        // For example "1001" locks left and down. "101" fails on its length and "1021" on the 2.
        if (!lock.empty() && (lock.size() != 4 || lock.find_first_not_of("01") != std::string::npos))
            throw Failure{"--lock: expected four sides of 0 or 1 in the order left, up, right, down, got '" + lock +
                          "'"};
        // The cell is picked first, then the code and lock are set, and UpdateHold comes last to
        // apply them. Without --lock the selected lock stays as it is after the pick, and that
        // value is what the message prints.
        editor.PickHold(x, y);
        editor.selectedHoldType = code;
        if (!lock.empty()) editor.selectedLockType = lock;
        editor.UpdateHold();
        changed = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is code " + std::to_string(code) +
                  ", lock " + editor.selectedLockType + "; ";
    }
    Export(editor, project, out);
    // The verdict only informs: the route is already written, and the status is 0 even when it
    // cannot be solved, so a route can be built up cell by cell.
    out << changed << VerdictInProject(editor.currentRoute, project, editor.sceneID, editor.moveGoals) << "\n";
    return 0;
}

int Import(const std::string& file, const std::string& project, const std::string& area, std::ostream& out) {
    RequireFolder(project, "--project");
    std::string text, error;
    std::error_code ec;
    // Tested before existence so that a folder gets a message of its own.
    if (std::filesystem::is_directory(file, ec)) throw Failure{file + ": is a folder, not a route file"};
    if (!engine::FileExists(file)) throw Failure{file + ": no such file"};
    if (!engine::ReadWholeFile(file, text, &error)) throw Failure{file + ": " + error};
    topout::RouteEditorData editor;
    std::vector<std::string> fixes;
    if (!editor.ImportRoute(text, fixes, error)) throw Failure{file + ": " + error};
    // The id comes out of the imported file, not from an argument, so this is the earliest point
    // where it can be checked. It must pass before Export builds a path from it.
    RequireId(editor.routeID);
    const topout::Metadata catalogue = ProjectCatalogue(project);
    const auto* entry = EntryOf(catalogue, editor.routeID);
    // --area wins, then the area the project already lists for this id, then Alpine. Whichever is
    // chosen still has to be in the catalogue.
    editor.sceneID = !area.empty() ? area : entry ? entry->sceneID : topout::areas::kAlpine;
    RequireArea(catalogue, editor.sceneID);
    // A file that brings exactly three goals keeps them; otherwise the goals of the project's
    // entry stay in force, so importing a route again does not lose them.
    if (editor.moveGoals.size() != 3 && entry) editor.moveGoals = entry->moveGoals;
    for (const std::string& fix : fixes) out << "fixed: " << fix << "\n";
    Export(editor, project, out);
    out << VerdictInProject(editor.currentRoute, project, editor.sceneID) << "\n";
    return 0;
}

int ExportTo(const std::string& id, const std::string& project, const std::string& to, std::ostream& out) {
    RequireId(id);
    RequireFolder(project, "--project");
    const RouteContent route = ReadRoute(topout::ProjectRoutePath(project, id), true);
    // The text is written anew from the parsed route, not copied, so its layout may differ from
    // the project file.
    const std::string text = topout::WriteRouteContent(route) + "\n";
    // When printing, the route is the only output, so it can be piped straight into a file.
    if (to.empty()) {
        out << text;
        return 0;
    }
    std::string error;
    if (!engine::WriteFileAtomic(to, text, &error)) throw Failure{"--to: " + to + ": " + error};
    out << "exported " << id << " to " << to << "\n";
    return 0;
}

int Solve(const std::string& file, bool jumps, const std::string& pace, std::ostream& out) {
    const RouteContent route = ReadRoute(file, false);
    // A lone file has no project or area to consult, so --jumps alone decides which moves are
    // allowed.
    topout::SolverRules rules = Rules("", jumps);
    if (!pace.empty()) {
        char* end = nullptr;
        // Checked as the solver keeps it: a pace too small for a float is no pace at all.
        const float seconds = static_cast<float>(std::strtod(pace.c_str(), &end));
        // Comparing end with the end of the text refuses leftovers such as "1.5s". Writing
        // !(seconds > 0) instead of seconds <= 0 also refuses NaN, for which both comparisons are
        // false. "1e-60" becomes 0 as a float and is refused too.
        if (end != pace.c_str() + pace.size() || !(seconds > 0) || seconds > 60)
            throw Failure{"--pace: expected seconds per move above 0 and up to 60, got '" + pace + "'"};
        rules.secondsPerMove = seconds;
    }
    const topout::SolveResult result = topout::SolveRoute(route, rules);
    out << result.Verdict() << "\n";
    for (const auto& move : result.moves) out << move.Text() << "\n";
    // An unsolvable route is an answer and not an error, hence 1 and not kBad.
    return result.solvable ? 0 : 1;
}

int Check(const std::string& dir, std::ostream& out) {
    RequireFolder(dir, "check");
    if (!engine::FileExists(dir + "/metadataFile.json")) throw Failure{dir + ": no catalogue metadataFile.json"};
    // Two views of one folder: content names it alone, while tables names the packaged assets as
    // well.
    const engine::Resources content(dir, "");
    const engine::Resources tables(dir, PackagedAssetsDir());
    std::vector<topout::RouteCheckLine> lines;
    std::string error;
    if (!topout::CheckContentFolder(content, tables, lines, error)) throw Failure{dir + ": " + error};
    // Doubles as the result: still empty after the loop means that no line failed. A folder that
    // yields no lines passes with "all 0 routes pass".
    std::string failing;
    for (const auto& line : lines) {
        out << (line.ok ? "ok    " : "FAIL  ") << line.routeID << ": " << line.text << "\n";
        if (!line.ok) failing += (failing.empty() ? "" : ", ") + line.routeID;
    }
    if (failing.empty()) {
        out << "all " << lines.size() << " routes pass\n";
        return 0;
    }
    out << "failing routes: " << failing << "\n";
    return 1;
}

int Code(const std::string& file, std::ostream& out) {
    const RouteContent route = ReadRoute(file, false);
    std::string code, problem;
    // The route was read strictly, so an unfinished one is refused before it gets here. Only the
    // code goes to out, which lets a script capture it.
    if (!topout::EncodeShareCode(route, code, problem)) throw Failure{file + ": " + problem};
    out << code << "\n";
    return 0;
}

int Decode(const std::string& code, const std::string& project, const std::string& id, std::ostream& out) {
    RequireFolder(project, "--project");
    // Trimmed before anything else, because the default id is made from the last characters of the
    // code and stray space would get into it. The same trimmed text is then decoded.
    const std::string trimmed = topout::TrimShareCode(code);
    const std::string routeID = id.empty() ? topout::SharedRouteId(trimmed) : id;
    RequireId(routeID);
    topout::SharedRoute route;
    std::string problem;
    // Read with jumps allowed whatever the route's area turns out to be; nothing is written to the
    // project until the code has been accepted.
    if (!topout::ReadSharedRoute(trimmed, routeID, Rules("", true), route, problem))
        throw Failure{"code refused: " + problem};
    if (!topout::WriteSharedRoute(topout::ProjectContentDir(project), route, ProjectCatalogue(project).areas, problem))
        throw Failure{problem};
    out << "wrote " << routeID << " to " << topout::ProjectRoutePath(project, routeID) << ": "
        << route.verdict.Verdict() << (route.entry.sceneID == topout::areas::kAlpine ? "" : " with jumps") << "\n";
    return 0;
}

// The day's route file, printed or written to `to`; the same date gives the same bytes.
int Daily(const std::string& date, bool jumps, const std::string& to, std::ostream& out) {
    topout::DailyDate day;
    std::string problem;
    if (!topout::ParseDailyDate(date, day, problem)) throw Failure{"daily: " + problem};
    // The flag goes in twice, as the form of the route and into the rules, and the two have to
    // agree.
    const topout::DailyRoute daily = topout::MakeDailyRoute(day, jumps, Rules("", jumps));
    const std::string text = topout::WriteRouteContent(daily.content) + "\n";
    if (to.empty()) {
        out << text;
        return 0;
    }
    std::string error;
    if (!engine::WriteFileAtomic(to, text, &error)) throw Failure{"--export: " + to + ": " + error};
    out << "wrote " << daily.entry.routeID << " to " << to << ": optimum " << daily.optimum << ", grade "
        << daily.entry.grade << "\n";
    return 0;
}

} // namespace

// Parses, then dispatches. Errors from CLI11 and Failures from the commands both end as status 2,
// so the commands' own 0 and 1 keep their meaning.
int RunRouteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Route commands for authors and scripts. Route ids use A-Z a-z 0-9 _ -; cells count x from "
                 "the left and y from the bottom.",
                 "topout route"};
    // Exactly one command per call. The variables below rely on this: several commands bind the
    // same one, such as id, file, jumps or to, and only the chosen command fills it.
    cli.require_subcommand(1);
    std::string id, size, project, area, cell, code, lock, file, to, dir, pace, date;
    RouteFields fields;
    bool jumps = false;

    CLI::App* newCmd = cli.add_subcommand("new", "Write a blank route file into the project");
    newCmd->add_option("id", id, "Route id")->required();
    newCmd->add_option("--size", size, "Grid size, columns x rows")->required()->type_name("WxH");
    newCmd->add_option("--project", project, "Project folder")->required()->type_name("DIR");
    newCmd->add_option("--area", area, "Area of the route (default Alpine)")->type_name("AREA");

    CLI::App* setCmd = cli.add_subcommand("set", "Set one cell's hold code and lock, or the route's own values");
    setCmd->add_option("id", id, "Route id")->required();
    setCmd->add_option("--project", project, "Project folder")->required()->type_name("DIR");
    setCmd->add_option("--cell", cell, "The cell, x from the left, y from the bottom")->type_name("X,Y");
    setCmd->add_option("--code", code, "Hold code: 0 bare, 1-4 tiny to large, 5 save, 6 top, 7 start")->type_name("C");
    setCmd->add_option("--lock", lock, "Locked sides as four 0/1: left, up, right, down")->type_name("LURD");
    setCmd->add_option("--name", fields.name, "The name shown in the menus")->type_name("TEXT");
    setCmd->add_option("--grade", fields.grade, "Grade, 1 to 9")->type_name("N");
    setCmd->add_option("--area", fields.area, "Area of the route")->type_name("AREA");
    setCmd->add_option("--colour", fields.colour, "Hold colour index")->type_name("N");
    setCmd->add_option("--goals", fields.goals, "Three star goals, loosest first")->type_name("A,B,C");

    CLI::App* importCmd = cli.add_subcommand("import", "Read any route file into the project, repairing it");
    importCmd->add_option("file", file, "Route file")->required();
    importCmd->add_option("--project", project, "Project folder")->required()->type_name("DIR");
    importCmd->add_option("--area", area, "Area of the route")->type_name("AREA");

    CLI::App* exportCmd = cli.add_subcommand("export", "Print a project's route file, or write it elsewhere");
    exportCmd->add_option("id", id, "Route id")->required();
    exportCmd->add_option("--project", project, "Project folder")->required()->type_name("DIR");
    exportCmd->add_option("--to", to, "Write it here instead of printing it")->type_name("FILE");

    CLI::App* solveCmd = cli.add_subcommand("solve", "The fewest moves to the top, and the moves");
    solveCmd->add_option("file", file, "Route file")->required();
    solveCmd->add_flag("--jumps", jumps, "Allow the two-cell jumps");
    solveCmd->add_option("--pace", pace, "Seconds per move for the hold timers (default 1)")->type_name("S");

    CLI::App* checkCmd = cli.add_subcommand("check", "Check every route of a content folder");
    checkCmd->add_option("dir", dir, "Content folder: metadataFile.json and routes/")->required();

    CLI::App* dailyCmd = cli.add_subcommand("daily", "The day's route, printed or written to a file");
    dailyCmd->add_option("date", date, "The day")->required()->type_name("YYYY-MM-DD");
    dailyCmd->add_flag("--jumps", jumps, "The form for players who have opened the jumps");
    dailyCmd->add_option("--export", to, "Write it here instead of printing it")->type_name("FILE");

    CLI::App* codeCmd = cli.add_subcommand("code", "Print the share code of a route file");
    codeCmd->add_option("file", file, "Route file")->required();

    // Separate from code, which holds the hold code of `set`.
    std::string shareCode;
    CLI::App* decodeCmd = cli.add_subcommand("decode", "Write the route of a share code into the project");
    decodeCmd->add_option("code", shareCode, "Share code")->required();
    decodeCmd->add_option("--project", project, "Project folder")->required()->type_name("DIR");
    decodeCmd->add_option("--id", id, "Route id (default shared_ and the code's last six characters)")->type_name("ID");

    // A word where the command goes is a mistyped command, not a missing one.
    if (!args.empty() && !args.front().starts_with("-")) {
        std::string known;
        bool found = false;
        // A new command has to be added to this list as well, or its name is refused as unknown
        // before CLI11 sees it. Arguments that begin with a dash, such as --help, skip this test.
        for (const CLI::App* command :
             {newCmd, setCmd, importCmd, exportCmd, solveCmd, checkCmd, dailyCmd, codeCmd, decodeCmd}) {
            known += (known.empty() ? "" : ", ") + command->get_name();
            found = found || command->get_name() == args.front();
        }
        if (!found) {
            err << "topout route: unknown route command '" << args.front() << "' (one of " << known << ")\n";
            return kBad;
        }
    }
    // CLI11 takes a vector of arguments from the back, so they go in last first: "solve a.json" is
    // passed as "a.json", "solve".
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with exit status 0. CLI11's various
        // error numbers are all folded into kBad.
        const int status = cli.exit(e, out, err);
        return status == 0 ? 0 : kBad;
    }
    try {
        if (newCmd->parsed()) return New(id, size, project, area.empty() ? topout::areas::kAlpine : area, out);
        if (setCmd->parsed()) return Set(id, project, cell, code, lock, fields, out);
        if (importCmd->parsed()) return Import(file, project, area, out);
        if (exportCmd->parsed()) return ExportTo(id, project, to, out);
        if (solveCmd->parsed()) return Solve(file, jumps, pace, out);
        if (dailyCmd->parsed()) return Daily(date, jumps, to, out);
        if (codeCmd->parsed()) return Code(file, out);
        if (decodeCmd->parsed()) return Decode(shareCode, project, id, out);
        // Check is what remains once the other commands are ruled out, since one command must have
        // been parsed. A new command needs its test above this line, or it would run Check.
        return Check(dir, out);
    } catch (const Failure& failure) {
        err << "topout route: " << failure.message << "\n";
        return kBad;
    }
}

} // namespace app
