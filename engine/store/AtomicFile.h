#pragma once

#include <string>

// Whole-file reads and crash-safe whole-file writes. None of these log: they report what went
// wrong through `error` and the caller decides whether that is worth a line.

namespace engine {

// Writes `text` to a temporary file next to `path`, forces it to disk, then renames it over
// `path`. A crash at any point leaves either the old file or the new one, never a torn mix.
// Missing parent folders are created. Safe to call from several threads at once.
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);

// Reads the whole file as bytes into `out` (cleared first).
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr);

// Removes, anywhere under `folder`, the temporary files WriteFileAtomic leaves when its process
// is killed mid-write ("<name>.tmp<pid>-<n>") and whose process no longer runs. Other files,
// and the temporary files of writers still at work, are left alone. Returns how many went.
int RemoveStaleTempFiles(const std::string& folder);

// True for an existing regular file (or a link to one); folders do not count.
bool FileExists(const std::string& path);

} // namespace engine
