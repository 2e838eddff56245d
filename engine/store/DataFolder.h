#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

// The player's persistent data folder (saves, records, settings) and its file work.
//
// Reads and writes are issued from the main thread and their completions come back on the main
// thread, in issue order, from RunCompletions (called once a frame by the runtime) or Drain;
// never inside the call that issued them. Writes replace the whole file atomically.
//
// Threaded mode: one worker thread, started on first use, does the jobs in FIFO order, so two
// writes to one file land in the order they were issued and a read sees every write issued
// before it. The callbacks themselves never leave the main thread: the worker only hands back
// results.
// Deterministic mode (headless runs): the work happens inside the call, so what a frame logs
// never depends on thread timing; the completion still waits for the next RunCompletions.
//
// Failures reach the completion as ok=false and are not logged here: the caller knows what
// the file was for and writes the useful line.

namespace engine {

class DataFolder {
public:
    DataFolder(std::string dir, bool deterministic);
    // Finishes the jobs already issued (no write is lost), then stops the worker. Completions
    // not yet delivered are dropped.
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& dir() const { return folder; }
    // dir + "/" + name; "" when there is no data folder (nothing is persisted then).
    std::string PathOf(const std::string& name) const;
    // Looks at the disk now: writes still in flight are not seen. A regular file, or a link to one.
    bool Exists(const std::string& path) const;
    // Whether anything is there, a link to nowhere or a device included.
    bool Occupied(const std::string& path) const;

    // Reads a record of at most kMaxRecordBytes. When that fails, `text` says why.
    void ReadTextAsync(const std::string& path, std::function<void(bool ok, std::string text)> done);
    void WriteTextAsync(const std::string& path, std::string text, std::function<void(bool ok)> done = {});
    // Replaces the file with what `update` makes of it, holding the file's advisory lock
    // ("<path>.lock") from the read to the write, so that several processes sharing the folder
    // each build on the others' writes. `update` gets whether the file exists and its text; it
    // runs on the worker thread, so it may use only what it was given. `done` gets the text
    // written, or why nothing was.
    using Update = std::function<std::string(bool exists, const std::string& current)>;
    void UpdateTextAsync(const std::string& path, Update update,
                         std::function<void(bool ok, std::string written)> done);

    // Delivers the completions that are ready. Completions issued by these callbacks wait for
    // the next call.
    void RunCompletions();
    // Waits for every issued job and delivers all completions, including those of work the
    // callbacks issue in turn, until nothing is left.
    void Drain();

private:
    struct Job;
    struct Result;
    struct Shared;
    using Callback = std::function<void(bool ok, std::string text)>;

    bool StartWorker();
    void Issue(Job job, Callback done);

    std::string folder;
    bool synchronous;
    // Main thread only: one entry per issued job, in issue order; results arrive in the same
    // order, so the front always belongs to the oldest result.
    std::deque<Callback> callbacks;
    std::unique_ptr<Shared> shared;
};

} // namespace engine
