/*
 * Passes each log message to every registered sink, in the order they were added. The list holds
 * plain pointers shared by the whole process, and with no sink attached a message goes nowhere.
 * One sink stores lines in memory, the other prints them to a C stream.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void CaptureSink::Write(LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); }

bool CaptureSink::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines whose whole text is equal; a partial match does not count.
int CaptureSink::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
}

std::unique_ptr<StreamSink> StreamSink::Stderr() { return std::unique_ptr<StreamSink>(new StreamSink(stderr, false)); }
std::unique_ptr<StreamSink> StreamSink::Stdout() { return std::unique_ptr<StreamSink>(new StreamSink(stdout, false)); }

std::unique_ptr<StreamSink> StreamSink::File(const std::string& path) {
    // Mode "w" empties an existing file.
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return nullptr;
    return std::unique_ptr<StreamSink>(new StreamSink(f, true));
}

StreamSink::~StreamSink() {
    // Only a stream opened by File is closed; stderr and stdout stay usable for others.
    if (owns) std::fclose(static_cast<FILE*>(file));
    else std::fflush(static_cast<FILE*>(file));
}

void StreamSink::Write(LogLevel level, std::string_view text) {
    FILE* f = static_cast<FILE*>(file);
    const char* mark = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(f, "%s%.*s\n", mark, static_cast<int>(text.size()), text.data());
    // Lines must survive a crash, so each one reaches the file at once.
    std::fflush(f);
}

namespace {
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}
} // namespace

namespace Log {
void Write(LogLevel level, std::string_view text) {
    // A sink must not add or remove sinks from inside Write, as that would invalidate this loop.
    for (LogSink* sink : Sinks()) sink->Write(level, text);
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void AddSink(LogSink* sink) { Sinks().push_back(sink); }
void RemoveSink(LogSink* sink) {
    auto& s = Sinks();
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}
} // namespace Log

} // namespace engine
