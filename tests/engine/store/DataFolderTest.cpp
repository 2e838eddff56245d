/*
 * Checks asynchronous file reads and writes that are carried out in the order they were issued,
 * while their completions wait until the issuing thread asks for them. The fixture builds one
 * folder object per test, and the whole suite runs twice, with a worker thread and in the
 * deterministic mode. Tests deliver completions through RunCompletions, or through Drain, which
 * goes on until no work is left, including work that completions issue themselves. The log is
 * captured because failures are to reach the caller through the completion and leave no log line.
 */
#include "engine/store/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

using store_test::Entries;
using store_test::ReadRaw;
using store_test::TempDir;
using store_test::WriteRaw;

// Every behaviour below must hold with the worker thread and in the deterministic mode.
class DataFolderTest : public ::testing::TestWithParam<bool> {
protected:
    // The order of these members matters: dir is built from tmp and files from dir, and
    // destruction runs backwards, so files ends its work while the log capture and the temporary
    // folder still exist.
    TempDir tmp;
    ScopedLogCapture log;
    std::string dir = tmp / "data";
    DataFolder files{dir, GetParam()};

    // Keeps delivering until `done` holds; a hung worker fails the test instead of hanging it.
    template <class Pred>
    void RunUntil(Pred done) {
        // At most 5000 rounds with a sleep of 1 ms or more each, so a completion that never comes
        // fails the test after some five seconds or longer.
        for (int i = 0; i < 5000 && !done(); ++i) {
            files.RunCompletions();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }
};

TEST_P(DataFolderTest, PathOfJoinsTheFolderAndAnEmptyFolderGivesNoPath) {
    EXPECT_EQ(files.dir(), dir);
    EXPECT_EQ(files.PathOf("settings.json"), dir + "/settings.json");
    EXPECT_EQ(DataFolder("", GetParam()).PathOf("settings.json"), "");
}

TEST_P(DataFolderTest, CompletionsRunOnTheCallingThreadAndOnlyInsideRunCompletions) {
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<bool> delivering{false};
    // The fields are atomic so that a completion wrongly run on the worker thread would be
    // recorded as such, without a data race.
    struct Seen {
        std::atomic<int> calls{0};
        std::atomic<bool> ok{false};
        std::atomic<bool> onMain{false};
        std::atomic<bool> insideRun{false};
    } write, read;
    std::string readText;
    auto note = [&](Seen& seen, bool ok) {
        seen.ok = ok;
        seen.onMain = std::this_thread::get_id() == main;
        seen.insideRun = delivering.load();
        // Counted last, so whoever sees the new count also sees the flags stored before it.
        ++seen.calls;
    };

    const std::string path = files.PathOf("progress.json");
    files.WriteTextAsync(path, "{\"top\": 3}", [&](bool ok) { note(write, ok); });
    files.ReadTextAsync(path, [&](bool ok, std::string text) {
        readText = std::move(text);
        note(read, ok);
    });
    EXPECT_EQ(write.calls, 0) << "never inside the issuing call";

    // Let the work finish on disk; the completions must still wait for RunCompletions.
    for (int i = 0; i < 5000 && ReadRaw(path).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The text on disk proves the write alone; the pause gives the read queued behind it time to
    // finish as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(write.calls + read.calls, 0);

    auto deliver = [&] {
        delivering = true;
        files.RunCompletions();
        delivering = false;
    };
    // Waiting for the read is enough, since it was issued after the write and completions keep
    // that order.
    for (int i = 0; i < 5000 && read.calls == 0; ++i) {
        deliver();
        if (read.calls == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (Seen* seen : {&write, &read}) {
        EXPECT_EQ(seen->calls, 1);
        EXPECT_TRUE(seen->ok);
        EXPECT_TRUE(seen->onMain);
        EXPECT_TRUE(seen->insideRun);
    }
    EXPECT_EQ(readText, "{\"top\": 3}");
    EXPECT_TRUE(log.sink.Lines().empty());
}

TEST_P(DataFolderTest, WritesLandInIssueOrderAndCompletionsFollowIt) {
    const std::string path = files.PathOf("count.txt");
    std::vector<int> order;
    // i is captured by value, as the loop variable is gone by the time Drain runs the completions.
    for (int i = 0; i < 50; ++i)
        files.WriteTextAsync(path, std::to_string(i), [&order, i](bool) { order.push_back(i); });
    bool read = false;
    files.ReadTextAsync(path, [&](bool ok, std::string text) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(text, "49") << "a read sees every write issued before it";
        read = true;
    });
    files.Drain();
    EXPECT_EQ(ReadRaw(path), "49");
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(read);
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"count.txt"}) << "no temporary files left";
}

TEST_P(DataFolderTest, FailuresReportNotOkAndLogNothing) {
    std::vector<std::string> seen;
    files.ReadTextAsync(files.PathOf("missing.json"), [&](bool ok, std::string text) {
        // On failure text carries the reason instead of content, and that reason has to hold the
        // file's name.
        seen.push_back(std::string("read ") + (ok ? "ok" : "failed") +
                       (text.find("missing.json") != std::string::npos ? ", naming the file" : ""));
    });
    WriteRaw(tmp / "blocker", "");
    files.WriteTextAsync(tmp / "blocker/save.json", "x",
                         [&](bool ok) { seen.push_back(std::string("write ") + (ok ? "ok" : "failed")); });
    files.ReadTextAsync("", [&](bool ok, std::string) { seen.push_back(ok ? "empty ok" : "empty failed"); });
    files.Drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"read failed, naming the file", "write failed", "empty failed"}));
    EXPECT_TRUE(log.sink.Lines().empty());
}

TEST_P(DataFolderTest, FirstWriteCreatesTheFolder) {
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_FALSE(files.Exists(files.PathOf("a.txt")));
    files.WriteTextAsync(files.PathOf("a.txt"), "hello");
    files.Drain();
    EXPECT_TRUE(files.Exists(files.PathOf("a.txt")));
    EXPECT_EQ(ReadRaw(files.PathOf("a.txt")), "hello");
}

TEST_P(DataFolderTest, WorkIssuedByACompletionIsDeliveredAtTheNextRun) {
    std::vector<std::string> steps;
    const std::string path = files.PathOf("chain.txt");
    files.WriteTextAsync(path, "one", [&](bool) {
        steps.push_back("written");
        files.ReadTextAsync(path, [&](bool, std::string text) { steps.push_back("read " + text); });
    });
    // The condition is checked after every single delivery, so a read delivered in the same run as
    // the write would show up as a second step below.
    RunUntil([&] { return !steps.empty(); });
    EXPECT_EQ(steps, std::vector<std::string>{"written"});
    RunUntil([&] { return steps.size() == 2; });
    EXPECT_EQ(steps, (std::vector<std::string>{"written", "read one"}));

    // Drain follows such chains to the end, as the runtime relies on at shutdown.
    steps.clear();
    files.WriteTextAsync(path, "two", [&](bool) {
        files.WriteTextAsync(path, "three", [&](bool) { steps.push_back("three"); });
    });
    files.Drain();
    EXPECT_EQ(steps, std::vector<std::string>{"three"});
    EXPECT_EQ(ReadRaw(path), "three");
}

TEST_P(DataFolderTest, DestroyingTheFolderFinishesIssuedWrites) {
    const std::string path = tmp / "late/last.txt";
    {
        // Nothing calls Drain or RunCompletions on this object; its destructor at the closing
        // brace has to put all twenty writes on disk, the last being 19.
        DataFolder shortLived(tmp / "late", GetParam());
        for (int i = 0; i < 20; ++i) shortLived.WriteTextAsync(path, std::to_string(i), [](bool) {});
    }
    EXPECT_EQ(ReadRaw(path), "19");
}

INSTANTIATE_TEST_SUITE_P(Modes, DataFolderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Deterministic" : "Threaded";
                         });

} // namespace
} // namespace engine
