#include "engine/store/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

// The only POSIX calls of the store live here, so a port touches this block alone.
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

namespace posix {

long ProcessId() { return static_cast<long>(::getpid()); }

// fflush only hands the bytes to the kernel; fsync is what makes them survive a power cut.
bool SyncFile(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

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

} // namespace

bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    if (path.empty()) return Fail(error, "no file name given");
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return Fail(error, "cannot create folder '" + folder.string() + "': " + ec.message());
    }
    if (fs::is_directory(target, ec)) return Fail(error, "'" + path + "' is a folder");

    const std::string temp = TempPathFor(path);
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

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error) {
    out.clear();
    if (path.empty()) return Fail(error, "no file name given");
    std::error_code ec;
    if (fs::is_directory(path, ec)) return Fail(error, "'" + path + "' is a folder");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Fail(error, "cannot open '" + path + "': " + Reason(errno));
    char buffer[1 << 14];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int code = errno;
    std::fclose(file);
    if (failed) {
        out.clear();
        return Fail(error, "cannot read '" + path + "': " + Reason(code));
    }
    return true;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

} // namespace engine
