#pragma once
// A world for the shell's services: a headless host whose device facts, permission and network a test can
// set, a key-value store in a fresh folder, and the game's registered assets.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>
#include "support/AudioDriver.h"

#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Prefs.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Engine.h"
#include "shell/startup/App.h"

namespace lf {

class TestHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;

    void SetSdkLevel(int level) { _device.sdkLevel = level; }

    Reachability NetworkReachability() const override { return reachability; }
    bool HasNotificationPermission() const override { return permission; }
    void RequestNotificationPermission(std::function<void(bool granted)> done) override {
        ++permissionRequests;
        if (failRequests) throw std::runtime_error("no permission service");
        if (grantOnRequest) permission = true;
        done(grantOnRequest);
    }
    void Vibrate(const std::vector<int64_t>& patternMs, const std::vector<int>& amplitudes, int repeat) override {
        if (failVibration) throw std::runtime_error("no vibrator");
        HeadlessHost::Vibrate(patternMs, amplitudes, repeat);
    }
    void CancelVibration() override { ++cancelledVibrations; }

    Reachability reachability = Reachability::LocalNetwork;
    bool permission = true;
    bool grantOnRequest = true;
    bool failRequests = false;
    bool failVibration = false;
    int permissionRequests = 0;
    int cancelledVibrations = 0;
};

class ShellWorld {
public:
    ShellWorld() : folder(MakeFolder()), host({.dataFolder = folder}) {
        Host::SetCurrent(&host);
        store = std::make_unique<KeyValueStore>(folder);
        engine = std::make_unique<Engine>();
        prefs = std::make_unique<Prefs>(*store);
        engine->AddSystem(prefs.get());
        RegisterAllTemplates();
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;
    ~ShellWorld() {
        Log::SetSink({});
        Log::SetEnabled(false);
        engine.reset();
        prefs.reset();
        store.reset();
        Host::SetCurrent(nullptr);
        // Best effort: the event client's storage thread may still be finishing a batch in the folder.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Runs frames of 1/60 s for `seconds` of unscaled time.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += HeadlessHost::kFrameSeconds) {
            host.BeginFrame();
            engine->Frame(HeadlessHost::kFrameSeconds);
        }
    }

    static std::string MakeFolder() {
        char pattern[] = "/tmp/lanefire-shell-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    const std::string folder;  // first: the host and the store are made in it
    TestHost host;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Prefs> prefs;
    std::vector<std::string> errors;
};

}  // namespace lf
