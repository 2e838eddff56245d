#pragma once

#include <optional>
#include <string>
#include <vector>

// The game's packaged text resources (routes, tuning tables), looked up by name: "routes/x"
// means the file routes/x.json. A content folder, when given, is searched before the packaged
// assets, so a modder or a test can replace any single file without touching the rest.
//
// Names come from content files, so they are checked before they touch the disk: absolute
// names, names containing ".." and names with a backslash are refused with one error line.
// A name that is fine but not found is not logged; the caller knows what it was for.

namespace engine {

class Resources {
public:
    Resources(std::string contentDir, std::string assetsDir);

    // The text of <name>.json from the content folder, else from the assets; nothing when it
    // is in neither or the name is refused. A file that is there but cannot be read (no
    // permission, a folder, a device, too big) is not passed over for the other root's: the
    // player pointed at it. `problem`, when given, then says why ("not found" when in neither).
    std::optional<std::string> LoadText(const std::string& name, std::string* problem = nullptr) const;

    // The names (file names without ".json", no folder prefix) of the .json files directly
    // in `folder` of either root, sorted and without duplicates. "" lists the roots themselves.
    std::vector<std::string> List(const std::string& folder) const;

    const std::string& contentDir() const { return content; }
    const std::string& assetsDir() const { return assets; }

private:
    std::string content;
    std::string assets;
};

} // namespace engine
