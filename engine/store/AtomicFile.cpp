#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

// The only POSIX calls of the store live here, so a port touches this block alone.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

namespace posix {

long ProcessId() { return static_cast<long>(::getpid()); }

// Whether a process of that id runs (one we may not signal still runs).
bool ProcessRuns(long pid) {
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// fflush only hands the bytes to the kernel; fsync is what makes them survive a power cut.
bool SyncFile(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

// flock locks are the process's own and go with it, so a killed holder never blocks the next.
int LockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    return fd;
}

void UnlockFile(int fd) {
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

// The rename itself lives in the folder's entry list, which needs its own sync to be durable.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace posix

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

std::string Reason(int code) { return std::generic_category().message(code); }

// Several threads (and several processes sharing a data folder) may write the same target at
// once; the pid and a counter keep their temporary files apart.
std::string TempPathFor(const std::string& path) {
    static std::atomic<unsigned long> counter{0};
    return path + ".tmp" + std::to_string(posix::ProcessId()) + "-" + std::to_string(counter++);
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Whether `file` is a name the game writes into its data folder: a ".json" record, a kept
// broken copy of one (".json.bad", ".json.bad2", ...) or a ".png" screenshot.
bool OurFileName(std::string_view file) {
    if (EndsWith(file, ".json") || EndsWith(file, ".png")) return file.size() > 5;
    const size_t bad = file.rfind(".json.bad");
    if (bad == std::string_view::npos || bad == 0) return false;
    const std::string_view number = file.substr(bad + 9);
    return number.empty() || AllDigits(number);
}

// The writer's process id when `name` is one of TempPathFor's names for a file of ours
// ("x.json.tmp4711-3"), else 0.
long WriterOf(const std::string& name) {
    const size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0 || !OurFileName(std::string_view(name).substr(0, tmp))) return 0;
    const std::string_view rest = std::string_view(name).substr(tmp + 4);
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1)))
        return 0;
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    return ec == std::errc() ? pid : 0;
}

} // namespace

bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    if (path.empty()) return Fail(error, "no file name given");
    std::error_code ec;
    // A link is written through to the file it names, so the link itself stays a link.
    fs::path target(path);
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::weakly_canonical(target, ec);
        if (ec) return Fail(error, "cannot follow the link '" + path + "': " + ec.message());
    }
    ec.clear();
    const fs::path folder = target.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return Fail(error, "cannot create folder '" + folder.string() + "': " + ec.message());
    }
    if (fs::is_directory(target, ec)) return Fail(error, "'" + path + "' is a folder");

    const std::string temp = TempPathFor(target.string());
    // "x": never reuse a file someone else is writing.
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (!file) return Fail(error, "cannot create '" + temp + "': " + Reason(errno));
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
              posix::SyncFile(file);
    int code = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return Fail(error, "cannot write '" + temp + "': " + Reason(code));
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Fail(error, "cannot replace '" + path + "': " + ec.message());
    }
    posix::SyncFolder(folder);
    return true;
}

namespace {

std::string Bytes(size_t bytes) {
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error, size_t limit) {
    out.clear();
    if (path.empty()) return Fail(error, "no file name given");
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return Fail(error, "'" + path + "' is a folder");
    // A pipe would block the game and a device may never end.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return Fail(error, "'" + path + "' is not a regular file");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Fail(error, "cannot open '" + path + "': " + Reason(errno));
    char buffer[1 << 14];
    size_t got = 0;
    bool tooBig = false;
    while (!tooBig && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        tooBig = out.size() + got > limit;
        if (!tooBig) out.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    const int code = errno;
    std::fclose(file);
    if (tooBig) {
        out.clear();
        return Fail(error, "'" + path + "' is larger than the " + Bytes(limit) + " such a file may have");
    }
    if (failed) {
        out.clear();
        return Fail(error, "cannot read '" + path + "': " + Reason(code));
    }
    return true;
}

int RemoveStaleTempFiles(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
    const long self = posix::ProcessId();
    // Only the folder itself: what lies below it (or behind a link in it) is not the game's.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (it->is_symlink(fileError) || !it->is_regular_file(fileError)) continue;
        const long writer = WriterOf(it->path().filename().string());
        if (writer == 0 || writer == self || posix::ProcessRuns(writer)) continue;
        if (fs::remove(it->path(), fileError)) ++removed;
    }
    return removed;
}

bool WithFileLock(const std::string& lockPath, const std::function<bool()>& work, std::string* error) {
    std::error_code ec;
    const fs::path folder = fs::path(lockPath).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const int fd = posix::LockFile(lockPath);
    if (fd < 0) return Fail(error, "cannot lock '" + lockPath + "': " + Reason(errno));
    const bool done = work();
    posix::UnlockFile(fd);
    return done;
}

std::string PartPathFor(const std::string& path) { return path + ".part" + std::to_string(posix::ProcessId()); }

int RemoveStaleParts(const std::string& path) {
    if (path.empty()) return 0;
    const fs::path target(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + ".part";
    // Found first and removed after: a folder changed while it is listed may skip entries.
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code fileError;
        if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(fileError)) continue;
        const std::string_view id = std::string_view(name).substr(prefix.size());
        long writer = 0;
        if (!id.empty()) {
            if (!AllDigits(id) || std::from_chars(id.data(), id.data() + id.size(), writer).ec != std::errc()) continue;
            if (writer == posix::ProcessId() || posix::ProcessRuns(writer)) continue;
        }
        stale.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& part : stale) {
        std::error_code fileError;
        if (fs::remove(part, fileError)) ++removed;
    }
    return removed;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool EntryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(fs::symlink_status(path, ec));
}

} // namespace engine
