#pragma once
// A world for the tests of language and loading: a headless host whose device speaks a chosen language, an
// engine, and a key-value store in a temporary folder that survives a restart of the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Engine.h"

namespace lf::test {

class LocaleHost : public HeadlessHost {
public:
    explicit LocaleHost(Options options) : HeadlessHost(std::move(options)) {}
    const DeviceFacts& Device() const override { return facts; }
    DeviceFacts facts;
};

class LoadingWorld : public ::testing::Test {
protected:
    LoadingWorld() : _host(HeadlessHost::Options{.dataFolder = MakeFolder()}) {
        Host::SetCurrent(&_host);
        Start();
    }

    ~LoadingWorld() override {
        Stop();
        Host::SetCurrent(nullptr);
        std::filesystem::remove_all(_folder);
    }

    Engine& World() { return *_engine; }
    KeyValueStore& Store() { return *_store; }
    DeviceFacts& Device() { return _host.facts; }

    void Frame(double seconds = HeadlessHost::kFrameSeconds) { _engine->Frame(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) { Frames(int(seconds / HeadlessHost::kFrameSeconds + 0.5)); }

    // Quits the game (the store writes what it holds) and starts a new world on the same folder.
    void Restart() {
        Stop();
        Start();
    }

private:
    void Start() {
        _store = std::make_unique<KeyValueStore>(_folder);
        _engine.emplace();
        _prefs = std::make_unique<Prefs>(*_store);
        _engine->AddSystem(_prefs.get());
    }
    void Stop() {
        _engine.reset();
        _prefs.reset();
        _store.reset();
    }

    std::string MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanefire-loading-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _folder = pattern;
        return pattern;
    }

    std::string _folder;
    LocaleHost _host;
    std::unique_ptr<KeyValueStore> _store;
    std::optional<Engine> _engine;
    std::unique_ptr<Prefs> _prefs;
};

}  // namespace lf::test
