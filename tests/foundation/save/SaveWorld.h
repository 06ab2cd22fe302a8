#pragma once
// A world for the save's tests: a headless host with a clock the test moves, an engine, and a key-value
// store in a temporary folder that survives a restart of the game.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Engine.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/PlayerPrefSaveService.h"
#include "foundation/save/SavePackage.h"
#include "foundation/save/SaveUtility.h"

namespace lf {

// Local time is UTC+07:00 all year, so expected texts can be worked out by hand.
class SaveWorld : public ::testing::Test {
protected:
    static constexpr int64_t StartUtcMs = 1772452800000;  // 2026-03-02T12:00:00Z, 19:00 local

    SaveWorld() : _host(HeadlessHost::Options{.dataFolder = MakeFolder()}) {
        if (const char* tz = getenv("TZ")) _previousTz = tz;
        setenv("TZ", "LFT-7", 1);
        tzset();
        Host::SetCurrent(&_host);
        _store = std::make_unique<KeyValueStore>(_folder);
        _engine.emplace();
    }

    ~SaveWorld() override {
        _engine.reset();
        _store.reset();
        Host::SetCurrent(nullptr);
        if (_previousTz)
            setenv("TZ", _previousTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        std::filesystem::remove_all(_folder);
    }

    KeyValueStore& Store() { return *_store; }
    HeadlessHost& GameHost() { return _host; }

    void InstallService() { SaveUtility::SetHandler(std::make_unique<PlayerPrefSaveService>(*_store)); }

    // Start-up's first stage: the package loads every record.
    SavePackage& Start() {
        PlayerDataManager::Instance().Init(std::make_unique<SavePackage>(*_store));
        return SavePackage::Default();
    }

    // Quits the game (the store writes what it holds) and starts a new world on the same folder.
    void Restart() {
        _engine.reset();
        _store.reset();
        _store = std::make_unique<KeyValueStore>(_folder);
        _engine.emplace();
    }

    // Lines logged while `body` runs.
    template <typename Body>
    std::vector<std::string> Logged(Body&& body) {
        std::vector<std::string> lines;
        const bool wasEnabled = Log::Enabled();
        Log::SetEnabled(true);
        Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        body();
        Log::SetSink({});
        Log::SetEnabled(wasEnabled);
        return lines;
    }

private:
    std::string MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanefire-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _folder = pattern;
        return pattern;
    }

    std::string _folder;
    std::optional<std::string> _previousTz;
    HeadlessHost _host;
    std::unique_ptr<KeyValueStore> _store;
    std::optional<Engine> _engine;
};

}  // namespace lf
