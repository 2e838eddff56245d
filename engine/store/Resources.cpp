/*
 * Turns resource names into .json paths below two root folders, and reads or lists what is there.
 * Both lookups put the name through the same check, then try the content root before the assets
 * root, skipping a root with an empty path. Nothing is cached, so each call looks at the disk
 * afresh.
 */
#include "engine/store/Resources.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".json";

// Why `name` may not be used as a path below the resource roots, or "" when it may.
std::string Refusal(const std::string& name) {
    // The leading slash is tested by itself because on Windows "/x" has no drive and is not
    // absolute; the root name test catches "C:x" there.
    const fs::path path(name);
    if (!name.empty() && (name.front() == '/' || path.is_absolute() || path.has_root_name()))
        return "is absolute";
    // Matches the two dots anywhere, so a harmless "a..b" is refused too.
    if (name.find("..") != std::string::npos) return "contains \"..\"";
    if (name.find('\\') != std::string::npos) return "contains a backslash";
    return "";
}

bool Accepted(const std::string& what, const std::string& name) {
    const std::string why = Refusal(name);
    if (why.empty()) return true;
    Log::Error("Resource " + what + " '" + name + "' is refused: it " + why + ".");
    return false;
}

} // namespace

Resources::Resources(std::string contentDir, std::string assetsDir)
    : content(std::move(contentDir)), assets(std::move(assetsDir)) {}

std::optional<std::string> Resources::LoadText(const std::string& name, std::string* problem) const {
    auto fail = [problem](std::string why) {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (name.empty()) {
        Log::Error("Resource name is empty.");
        return fail("no name given");
    }
    if (!Accepted("name", name)) return fail("the name is refused");
    for (const std::string* root : {&content, &assets}) {
        if (root->empty()) continue;
        const std::string path = *root + "/" + name + kExtension;
        std::error_code ec;
        // symlink_status does not follow links, so a link to nowhere counts as present and ends in
        // a read error instead of falling through to the assets.
        if (!fs::exists(fs::symlink_status(path, ec))) continue;
        std::string text, why;
        if (!ReadWholeFile(path, text, &why)) return fail(why);
        return text;
    }
    return fail("not found");
}

std::vector<std::string> Resources::List(const std::string& folder) const {
    std::vector<std::string> names;
    if (!Accepted("folder", folder)) return names;
    for (const std::string* root : {&content, &assets}) {
        if (root->empty()) continue;
        std::error_code ec;
        const fs::path dir = folder.empty() ? fs::path(*root) : fs::path(*root) / folder;
        // A missing folder or a failed step sets ec, which ends this root only; names already
        // gathered stay.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& entry = it->path();
            std::error_code typeError;
            if (entry.extension() == kExtension && it->is_regular_file(typeError))
                names.push_back(entry.stem().string());
        }
    }
    // unique drops only neighbouring equals, so the sort must come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace engine
