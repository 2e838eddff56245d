#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Whole-file reads and crash-safe whole-file writes. None of these log: they report what went
// wrong through `error` and the caller decides whether that is worth a line.

namespace engine {

// Writes `text` to a temporary file next to `path`, forces it to disk, then renames it over
// `path`. A crash at any point leaves either the old file or the new one, never a torn mix.
// Missing parent folders are created. When `path` is a symbolic link, the file it leads to is
// the one replaced and the link stays. Safe to call from several threads at once.
bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);

// The most bytes a file of each kind may have: a bigger one is refused before it is read in,
// so a huge or endless file costs neither the memory nor the time of parsing it.
inline constexpr size_t kMaxContentBytes = size_t{8} << 20;  // content files, input timelines
inline constexpr size_t kMaxRecordBytes = size_t{1} << 20;   // the save and the settings
inline constexpr size_t kMaxReplayBytes = size_t{4} << 20;   // replays
inline constexpr size_t kMaxFontBytes = size_t{32} << 20;

// Reads the whole file as bytes into `out` (cleared first). Only a regular file (or a link to
// one) is read: a folder, a device or a pipe is refused before it is opened, and so is a file
// of more than `limit` bytes.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr,
                   size_t limit = kMaxContentBytes);

// Removes, directly in `folder` (not below it), the temporary files WriteFileAtomic leaves when
// its process is killed mid-write ("<name>.tmp<pid>-<n>") and whose process no longer runs, for
// names the game itself writes: "x.json", "x.json.bad<n>" and "x.png". Other files, links, and
// the temporary files of writers still at work are left alone. Returns how many went.
int RemoveStaleTempFiles(const std::string& folder);

// Runs `work` holding an exclusive advisory lock on `lockPath` (created when missing), waiting
// for another process that holds it. False with `error` when the lock cannot be had; else what
// `work` returns.
bool WithFileLock(const std::string& lockPath, const std::function<bool()>& work, std::string* error = nullptr);

// A long write that is renamed over `path` once whole (a sound recording) grows beside it in
// "<path>.part<pid>", so a killed writer's part can be told from a running one's.
std::string PartPathFor(const std::string& path);
// Removes beside `path` the parts of writers that no longer run, and a bare "<path>.part" that
// a killed run left before parts carried their writer. Returns how many went.
int RemoveStaleParts(const std::string& path);

// True for an existing regular file (or a link to one); folders do not count.
bool FileExists(const std::string& path);
// True when anything at all is there: a file, a folder, a device, a pipe or a link, even one
// that leads nowhere.
bool EntryExists(const std::string& path);

} // namespace engine
