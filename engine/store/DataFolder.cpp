#include "engine/store/DataFolder.h"

#include "engine/store/AtomicFile.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

struct DataFolder::Job {
    bool write = false;
    std::string path;
    std::string text;
    // Set for an update: the new text from the file's text as it is then.
    Update update;
};

struct DataFolder::Result {
    bool ok = false;
    std::string text;
};

namespace {

// Under the file's advisory lock, so another process doing the same waits: reads the file as it
// is, makes the new text and writes it. `written` is the new text, or why it failed.
bool UpdateFileLocked(const std::string& path, const DataFolder::Update& update, std::string& written) {
    std::string problem;
    const bool done = WithFileLock(path + ".lock", [&] {
        std::string current;
        const bool exists = FileExists(path);
        if (exists && !ReadWholeFile(path, current, &problem, kMaxRecordBytes)) return false;
        std::string text = update(exists, current);
        if (!WriteFileAtomic(path, text, &problem)) return false;
        written = std::move(text);
        return true;
    }, &problem);
    if (!done) written = problem;
    return done;
}

} // namespace

// The state the worker and the main thread share. Everything but `folder` (fixed before the
// worker starts) is guarded by `mutex`.
struct DataFolder::Shared {
    explicit Shared(const std::string& dir) : folder(dir) {}

    const std::string folder;
    std::mutex mutex;
    std::condition_variable wake;  // a job arrived, or it is time to stop
    std::condition_variable idle;  // the last pending job finished
    std::deque<Job> jobs;
    std::deque<Result> ready;
    size_t pending = 0;  // queued plus running
    bool stopping = false;
    std::thread worker;

    Result Perform(const Job& job) const {
        Result result;
        if (job.update) {
            result.ok = UpdateFileLocked(job.path, job.update, result.text);
        } else if (job.write) {
            if (!folder.empty()) {
                std::error_code ec;
                std::filesystem::create_directories(folder, ec);
            }
            result.ok = WriteFileAtomic(job.path, job.text);
        } else {
            // Only small records are read here; a failed read hands back why instead.
            std::string why;
            result.ok = ReadWholeFile(job.path, result.text, &why, kMaxRecordBytes);
            if (!result.ok) result.text = std::move(why);
        }
        return result;
    }

    void Work() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Stopping still empties the queue first, so no issued write is lost.
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // The disk work runs unlocked, so the main thread can issue jobs and collect results
            // meanwhile; the job has left the queue and belongs to this loop alone.
            lock.unlock();
            Result result = Perform(job);
            lock.lock();
            ready.push_back(std::move(result));
            // The count drops only after the result is in ready, under the same lock, so a Drain
            // woken at zero finds every result.
            if (--pending == 0) idle.notify_all();
        }
    }
};

DataFolder::DataFolder(std::string dir, bool deterministic)
    : folder(std::move(dir)), synchronous(deterministic), shared(std::make_unique<Shared>(folder)) {}

DataFolder::~DataFolder() {
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->stopping = true;
    }
    shared->wake.notify_all();
    if (shared->worker.joinable()) shared->worker.join();
}

std::string DataFolder::PathOf(const std::string& name) const {
    return folder.empty() ? "" : folder + "/" + name;
}

bool DataFolder::Exists(const std::string& path) const { return FileExists(path); }

bool DataFolder::Occupied(const std::string& path) const { return EntryExists(path); }

void DataFolder::ReadTextAsync(const std::string& path, std::function<void(bool ok, std::string text)> done) {
    Issue(Job{false, path, {}, {}}, std::move(done));
}

void DataFolder::WriteTextAsync(const std::string& path, std::string text,
                                std::function<void(bool ok)> done) {
    Callback callback;
    if (done) callback = [done = std::move(done)](bool ok, std::string) { done(ok); };
    Issue(Job{true, path, std::move(text), {}}, std::move(callback));
}

void DataFolder::UpdateTextAsync(const std::string& path, Update update,
                                 std::function<void(bool ok, std::string written)> done) {
    Issue(Job{true, path, {}, std::move(update)}, std::move(done));
}

bool DataFolder::StartWorker() {
    if (shared->worker.joinable()) return true;
    try {
        shared->worker = std::thread([s = shared.get()] { s->Work(); });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void DataFolder::Issue(Job job, Callback done) {
    callbacks.push_back(std::move(done));
    // Without a thread to spare the work is still done, just inside the call.
    if (!synchronous && !StartWorker()) synchronous = true;
    // The fallback happens only when no worker ever started, so no queued job can be overtaken and
    // results stay in issue order.
    if (synchronous) {
        Result result = shared->Perform(job);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->ready.push_back(std::move(result));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->jobs.push_back(std::move(job));
        ++shared->pending;
    }
    shared->wake.notify_one();
}

void DataFolder::RunCompletions() {
    std::deque<Result> batch;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        // Swapping the results out lets callbacks run without the lock, which Issue takes when
        // they start new work.
        batch.swap(shared->ready);
    }
    for (Result& result : batch) {
        Callback done = std::move(callbacks.front());
        callbacks.pop_front();
        if (done) done(result.ok, std::move(result.text));
    }
}

void DataFolder::Drain() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            // In synchronous mode pending stays 0, so ready alone decides; callbacks that issue
            // more work cause another round.
            shared->idle.wait(lock, [this] { return shared->pending == 0; });
            if (shared->ready.empty()) return;
        }
        RunCompletions();
    }
}

} // namespace engine
