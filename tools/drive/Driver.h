#pragma once
// The test driver: the real game from its first scene on, on the headless host, in virtual time. It reads
// one command a line and answers each with one line of JSON, acting only as a player and a device can.
#include <memory>
#include <string>
#include <string_view>

#include "shell/startup/GameOptions.h"

namespace lf {

class App;
class HeadlessHost;

class Driver {
public:
    explicit Driver(const GameOptions& options);
    ~Driver();

    // Carries out one command and gives its answer, {"ok":true,...} or {"ok":false,"error":"..."}.
    std::string Execute(std::string_view line);
    // True once `quit` was given; the caller then stops reading.
    bool Quitting() const { return _quitting; }

    App& Game() { return *_app; }
    HeadlessHost& Device() { return *_host; }

    // Runs frames of 1/60 s for that many seconds of virtual time.
    void Step(double seconds);

private:
    std::string State();
    std::string Shot(const std::string& file);
    std::string Buttons();
    std::string Tap(const std::string& name);
    std::string Texts();
    std::string Pointer(std::string_view kind, double x, double y);

    std::unique_ptr<HeadlessHost> _host;
    std::unique_ptr<App> _app;
    bool _quitting = false;
};

}  // namespace lf
