/*
 * Looks for a free name or an equal text in one pass over the numbered names, and only when that
 * pass finds neither does it shift the files to free the last name.
 */
#include "engine/store/BrokenCopies.h"

#include "engine/store/AtomicFile.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// The first copy carries no number: "a.json" gives "a.json.bad", then "a.json.bad2".
std::string CopyName(const std::string& path, int n) { return path + ".bad" + (n > 1 ? std::to_string(n) : ""); }

BrokenCopy Write(const std::string& name, const std::string& text) {
    BrokenCopy copy;
    if (WriteFileAtomic(name, text, &copy.error)) {
        copy.path = name;
        copy.fresh = true;
    }
    return copy;
}

} // namespace

BrokenCopy KeepBrokenCopy(const std::string& path, const std::string& text) {
    for (int n = 1; n <= kBrokenCopies; ++n) {
        const std::string name = CopyName(path, n);
        if (!FileExists(name)) return Write(name, text);
        std::string kept;
        if (ReadWholeFile(name, kept) && kept == text) return {name, false, ""};
    }
    // Every name holds another text: the first one found is the oldest.
    std::error_code ec;
    std::filesystem::remove(CopyName(path, 1), ec);
    // Going upwards, each rename lands on the name just vacated; stopping at the first error keeps
    // the next rename from overwriting a file that did not move.
    for (int n = 2; n <= kBrokenCopies && !ec; ++n)
        std::filesystem::rename(CopyName(path, n), CopyName(path, n - 1), ec);
    if (ec) return {"", false, "cannot make room for another copy: " + ec.message()};
    return Write(CopyName(path, kBrokenCopies), text);
}

} // namespace engine
