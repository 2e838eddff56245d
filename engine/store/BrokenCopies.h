#pragma once

#include <string>

namespace engine {

// A file that could not be read is never lost: before anything replaces it, its text is kept
// beside it as "<path>.bad", "<path>.bad2", ... up to "<path>.bad<kBrokenCopies>", in the order
// the broken files were found. A copy of the same text is not made twice. When every name is
// taken, the oldest copy goes and the others move down one name, so the newest are kept.
inline constexpr int kBrokenCopies = 9;

struct BrokenCopy {
    std::string path;    // where the text is kept; "" when it could not be written
    bool fresh = false;  // written now, rather than found already kept
    std::string error;   // why not, when path is ""
};

BrokenCopy KeepBrokenCopy(const std::string& path, const std::string& text);

} // namespace engine
