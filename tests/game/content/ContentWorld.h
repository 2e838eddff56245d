#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/store/DataFolder.h"
#include "game/content/ContentManager.h"
#include "game/content/ContentRecords.h"
#include "game/content/ProgressManager.h"
#include "game/core/EventManager.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/BusJournal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Its own namespace: the tests of other folders may have helpers with the same names.
namespace content_test {

// Lines that begin with `prefix`.
inline int LinesStartingWith(const engine::CaptureSink& sink, const std::string& prefix) {
    int n = 0;
    for (const auto& line : sink.Lines())
        n += line.text.rfind(prefix, 0) == 0;
    return n;
}

// Whether some line holds `part` anywhere.
inline bool Mentions(const engine::CaptureSink& sink, const std::string& part) {
    for (const auto& line : sink.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// A small world for the content and progress tests: a data folder and a content folder of
// their own, the bus, the content manager and the progress keeper, and a journal of the
// progress events. The catalogue is written to the content folder before the runtime starts.
class ContentWorld : public ::testing::Test {
protected:
    store_test::TempDir tmp;
    engine::ScopedLogCapture log;
    std::string dataDir = tmp / "data";
    std::string contentDir = tmp / "content";
    std::unique_ptr<engine::Runtime> rt;
    flow_test::BusJournal* journal = nullptr;

    void Start(const std::string& catalogue, bool deterministic = true) {
        if (!catalogue.empty()) store_test::WriteRaw(contentDir + "/metadataFile.json", catalogue);
        engine::RuntimeOptions options;
        options.dataDir = dataDir;
        options.contentDir = contentDir;
        options.deterministicFiles = deterministic;
        rt = std::make_unique<engine::Runtime>(options);
        engine::GameObject& managers = rt->CreateObject("Managers");
        managers.AddComponent<topout::EventManager>();
        managers.AddComponent<topout::ContentManager>();
        managers.AddComponent<topout::ProgressManager>();
        journal = &managers.AddComponent<flow_test::BusJournal>();
        journal->Follow({topout::EventManager::PROGRESS_UPDATE, topout::EventManager::POPUP_MESSAGE});
        Frame();
    }

    // One frame: starts new components and delivers the file work of earlier frames.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            rt->Frame(1.0 / 60);
    }

    std::string SavePath() const { return dataDir + "/saveGameJson.json"; }
    std::string SaveText() const { return store_test::ReadRaw(SavePath()); }
    void WriteSave(const std::string& text) const { store_test::WriteRaw(SavePath(), text); }

    topout::ProgressManager& progress() { return *topout::ProgressManager::instance(); }

    static topout::RouteRuntime Route(const std::string& id) {
        topout::RouteRuntime route;
        route.routeID = id;
        return route;
    }
    static void Top(const std::string& id, int moves, bool hinted = false) {
        topout::ProgressManager::UpdateProgress(Route(id), moves, true, hinted);
    }
    static void Fall(const std::string& id, int moves = 3) {
        topout::ProgressManager::UpdateProgress(Route(id), moves, false);
    }
};

} // namespace content_test
