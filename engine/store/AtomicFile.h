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

// A long write that is renamed over `path` once whole (a sound recording) grows beside it in
// "<path>.part<pid>", so a killed writer's part can be told from a running one's.
std::string PartPathFor(const std::string& path);
// Removes beside `path` the parts of writers that no longer run, and a bare "<path>.part" that
// a killed run left before parts carried their writer. Returns how many went.
int RemoveStaleParts(const std::string& path);

// True for an existing regular file (or a link to one); folders do not count.
bool FileExists(const std::string& path);

} // namespace engine
