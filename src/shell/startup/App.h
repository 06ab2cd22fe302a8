#pragma once
// The game as a whole on one host: the world, the registered templates, and the first scene. main.cpp and
// the test driver make one and run its frames.
#include <memory>

#include "shell/startup/GameOptions.h"

namespace lf {

class DataFolder;
class DrawingSystem;
class KeyValueStore;
class Prefs;
class Engine;
class Host;

class App {
public:
    // Opens the data folder and its store first; throws DataFolderError when the folder cannot be written
    // or another running game holds it.
    App(Host& host, const GameOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& World() { return *_engine; }
    DrawingSystem& Drawing() { return *_drawing; }
    Host& OwnHost() { return _host; }
    const GameOptions& Options() const { return _options; }

    // One frame; false once the host wants to quit.
    bool Frame();
    // The device's quit callbacks, then the world's end.
    void Quit();

private:
    void ConnectUi();

    Host& _host;
    GameOptions _options;
    std::unique_ptr<DataFolder> _folder;
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Prefs> _prefs;
    std::unique_ptr<DrawingSystem> _drawing;
    bool _quit = false;
};

// Fills the registries of templates and scenes; safe to call more than once.
void RegisterAllTemplates();

// The scene the game starts in.
inline constexpr const char* kFirstScene = "InitScene";

}  // namespace lf
