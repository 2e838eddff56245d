#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The platform log: one line per message, the message text unchanged. Sinks decide where lines
// go; error-level lines are marked as errors by the text sinks ("error: ...").

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Keeps every line in memory; tests attach one and assert on the lines.
class CaptureSink : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view text) override;
    const std::vector<Line>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
};

// Writes marked lines to a C stream (stderr, stdout) or to a file it owns.
class StreamSink : public LogSink {
public:
    static std::unique_ptr<StreamSink> Stderr();
    static std::unique_ptr<StreamSink> Stdout();
    // nullptr when the file cannot be opened.
    static std::unique_ptr<StreamSink> File(const std::string& path);
    ~StreamSink() override;
    void Write(LogLevel level, std::string_view text) override;

private:
    StreamSink(void* stream, bool owned) : file(stream), owns(owned) {}
    void* file;
    bool owns;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Sinks are not owned; remove a sink before destroying it.
void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);
} // namespace Log

// Attaches a capture sink for the lifetime of the object.
class ScopedLogCapture {
public:
    ScopedLogCapture() { Log::AddSink(&sink); }
    ~ScopedLogCapture() { Log::RemoveSink(&sink); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureSink sink;
};

} // namespace engine
