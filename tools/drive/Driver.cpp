/*
 * Turns each text command into calls on the game and an answer in JSON. Execute splits the line
 * into words, checks the arguments and hands the work to a private method, to Bot or to
 * ServiceCommands; a bad argument is thrown and becomes an error answer in one place. The game
 * moves on only when App::Frame is called, so step, pointer and tap run frames themselves, while
 * state, buttons and texts just read what the last frame left behind. The quitting flag, once set,
 * stops both further frames and the caller's reading loop.
 */
#include "drive/Driver.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "drive/Bot.h"
#include "drive/ServiceCommands.h"
#include "engine/core/Failures.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/host/DataFolderPath.h"
#include "engine/host/GlSurface.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/Image.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "foundation/config/Global.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/save/SavePackage.h"
#include "level/crowd/EnemyCrowdManager.h"
#include "meta/lives/LifeManager.h"
#include "run/flow/MainController.h"
#include "run/match/GameController.h"
#include "run/player/PlayerManager.h"
#include "run/state/GameRunManager.h"
#include "shell/scenes/TransitionGameplay.h"
#include "shell/startup/App.h"
#include "shell/ui/panels/PanelManager.h"

namespace lf {
namespace {

// Splits on any run of whitespace and knows no quoting, so an argument is always a single word:
// `tap A B` gives three words and is refused by the size check in Execute.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Expects `words` to hold at least the command itself, since the messages name words[0]; Execute
// has turned away an empty line before it gets here.
double Number(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) throw std::invalid_argument(words[0] + " wants a number");
    size_t used = 0;
    double value = 0;
    // std::stod throws on text without a number and on one out of range, such as 1e999, with a
    // message that need not say which word was wrong; the rethrow names it.
    try {
        value = std::stod(words[index], &used);
    } catch (const std::exception&) {
        throw std::invalid_argument("not a number: " + words[index]);
    }
    // std::stod stops at the first character it cannot use and also accepts "inf" and "nan". For
    // "5s" it reads 5 with `used` at 1 of 2 characters, so the word is refused rather than taken
    // as 5.
    if (used != words[index].size() || !std::isfinite(value))
        throw std::invalid_argument("not a number: " + words[index]);
    return value;
}

std::string Ok() { return Json::MakeObject({{"ok", true}}).Dump(); }

// The message may repeat words from the command line, quotes included, so it goes through Json for
// escaping instead of being pasted into the text.
std::string Error(std::string_view message) {
    return Json::MakeObject({{"ok", false}, {"error", std::string(message)}}).Dump();
}

// Takes exactly one argument, spelled in lower case; anything else throws, and Execute makes the
// error answer of it.
bool OnOff(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[1] == "on") return true;
    if (words.size() == 2 && words[1] == "off") return false;
    throw std::invalid_argument(words[0] + " wants on or off");
}

}  // namespace

// Size and start time override the host's own defaults only when they were given. The host is
// built first because App gets a reference to it; the members are declared in the same order, so
// the app is also destroyed before the host.
Driver::Driver(const GameOptions& options) {
    HeadlessHost::Options hostOptions;
    hostOptions.dataFolder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
    if (options.size) hostOptions.screenSize = *options.size;
    if (options.nowUtcMs) hostOptions.startUtcMs = *options.nowUtcMs;
    _host = std::make_unique<HeadlessHost>(hostOptions);
    _app = std::make_unique<App>(*_host, options);
}

// Defined here, where App and HeadlessHost are complete types: the header only declares them, and
// unique_ptr needs the full type to delete its object.
Driver::~Driver() = default;

void Driver::Step(double seconds) {
    // Rounds to the nearest whole frame. At 1/60 s a frame, 0.5 s is 30 frames, 0.01 s (0.6 of a
    // frame) is one, and 0.005 s (0.3) is none.
    const long frames = std::lround(seconds / HeadlessHost::kFrameSeconds);
    for (long i = 0; i < frames && !_quitting; ++i) _app->Frame();
}

std::string Driver::Execute(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return Error("empty command");
    const std::string& command = words[0];
    // Whatever a command throws, from a malformed number to a failure inside the game, ends as an
    // error answer, so one bad command does not end the session.
    try {
        if (command == "step") {
            const double seconds = Number(words, 1);
            if (seconds < 0) return Error("step wants a time of 0 or more");
            Step(seconds);
            return Ok();
        }
        if (command == "state") return State();
        if (command == "pointer") {
            if (words.size() != 4) return Error("pointer wants down|move|up X Y");
            return Pointer(words[1], Number(words, 2), Number(words, 3));
        }
        if (command == "clock") {
            _host->MoveClock(Number(words, 1));
            return Ok();
        }
        if (command == "focus") {
            _app->World().SendFocus(OnOff(words));
            return Ok();
        }
        if (command == "pause") {
            _app->World().SendPause(OnOff(words));
            return Ok();
        }
        if (command == "low-memory") {
            _app->World().SendLowMemory();
            return Ok();
        }
        if (command == "buttons") return Buttons();
        if (command == "tap") {
            if (words.size() != 2) return Error("tap wants a button name");
            return Tap(words[1]);
        }
        if (command == "play") return Bot::Play(*this, Number(words, 1));
        if (command == "texts") return Texts();
        if (command == "shot") {
            if (words.size() != 2) return Error("shot wants a file name");
            return Shot(words[1]);
        }
        // An empty result means the word is none of the service commands, and the search goes on;
        // an error from a service command is an answer too and is returned here.
        if (auto answer = ServiceCommands::Execute(words, _app->World())) return *answer;
        if (command == "quit") {
            // Set before the app is told, so Step runs no more frames from here on. The answer is
            // still returned, and the caller sees Quitting() afterwards.
            _quitting = true;
            _app->Quit();
            return Ok();
        }
    } catch (const std::exception& error) {
        return Error(error.what());
    }
    return Error("unknown command: " + command);
}

// Each event gets a frame of its own, so a drag sent as down, move and up takes three frames and
// the game can react to every stage.
std::string Driver::Pointer(std::string_view kind, double x, double y) {
    PointerEvent event;
    if (kind == "down") {
        event.kind = PointerEvent::Kind::Down;
    } else if (kind == "move") {
        event.kind = PointerEvent::Kind::Move;
    } else if (kind == "up") {
        event.kind = PointerEvent::Kind::Up;
    } else {
        return Error("pointer wants down, move or up");
    }
    event.position = {static_cast<float>(x), static_cast<float>(y)};
    _app->World().Pointer().Push(event);
    _app->Frame();
    return Ok();
}

std::string Driver::Buttons() {
    Json list = Json::MakeArray();
    for (const ReachableButton& button : UiSystem::Current().ReachableButtons())
        list.Push(Json::MakeObject({{"name", button.name},
                                    {"x", static_cast<double>(button.position.x)},
                                    {"y", static_cast<double>(button.position.y)}}));
    return Json::MakeObject({{"ok", true}, {"buttons", std::move(list)}}).Dump();
}

// The first button with the name wins when several share it. Press and release are pushed in
// separate frames, so the game sees the button held before it is let go.
std::string Driver::Tap(const std::string& name) {
    for (const ReachableButton& button : UiSystem::Current().ReachableButtons()) {
        if (button.name != name) continue;
        Input& input = _app->World().Pointer();
        input.Push({PointerEvent::Kind::Down, button.position});
        _app->Frame();
        input.Push({PointerEvent::Kind::Up, button.position});
        _app->Frame();
        return Ok();
    }
    return Error("no button named " + name + " in reach");
}

// Lists the interface's texts first, then the text meshes in the registry's order; empty ones are
// left out of both.
std::string Driver::Texts() {
    Json list = Json::MakeArray();
    for (const VisibleText& text : UiSystem::Current().VisibleTexts())
        if (!text.text.empty()) list.Push(text.text);
    for (TextMesh* text : RenderRegistry::Current().texts.Items())
        if (!text->text.empty()) list.Push(text->text);
    return Json::MakeObject({{"ok", true}, {"texts", std::move(list)}}).Dump();
}

// Drawing has to be enabled before DrawNow, and the picture drawn before the pixels are read. No
// App::Frame is called, so a shot does not step the game.
std::string Driver::Shot(const std::string& file) {
    _host->EnableDrawing();
    _app->Drawing().DrawNow();
    const Image image = _host->Surface()->ReadPixels();
    if (!SavePng(image, file)) return Error("cannot write " + file);
    return Ok();
}

// Can be asked at any moment, also while scenes are loading: each manager that may not exist yet
// is tested first, and its fields fall back to false or zero. The kill test reads these answers by
// key, so renaming a field such as "coins" or "seconds" breaks it.
std::string Driver::State() {
    Engine& world = _app->World();
    Json state = Json::MakeObject({{"ok", true}});
    const TransitionGameplay* loading = TransitionGameplay::Current();
    state.Set("loading", loading && loading->IsTriggered());
    // Guards every read of the save below. Until it is true, level is 0 and the balances are "0",
    // which means "not loaded yet" and not an empty purse.
    const bool saveLoaded = PlayerDataManager::HasInstance() && PlayerDataManager::Current()->IsReady();
    state.Set("level", saveLoaded ? Global::CurrentMainLevel() : 0);
    state.Set("endless", MainController::InEndlessMode());
    const GameRunManager* run = GameRunManager::Current();
    state.Set("started", run && run->IsStartGame());
    state.Set("running", run && run->IsRunning());
    const PlayerManager* player = PlayerManager::Current();
    state.Set("soldiers", player ? player->GetSoldierCount() : 0);
    state.Set("x", player && player->player ? static_cast<double>(player->player->Position().x) : 0.0);
    state.Set("enemies", EnemyCrowdManager::ActiveEnemyCount());
    state.Set("progress", GameController::CurrentAttemptProgress());
    const MainController* main = MainController::Current();
    state.Set("metres", main ? main->EndlessScoreMeters() : 0);
    // Balances are written as strings, not JSON numbers, so that large amounts keep all their
    // digits; the kill test parses them back with BigInt.
    const auto balance = [saveLoaded](ResourceType type) {
        return saveLoaded ? SavePackage::Default().resourceData->Get(type).ToString() : std::string("0");
    };
    state.Set("coins", balance(ResourceType::CoinToken));
    state.Set("gems", balance(ResourceType::DiamondToken));
    state.Set("endlessCoins", balance(ResourceType::EndlessCoinToken));
    const LifeManager* lives = LifeManager::Current();
    state.Set("lives", lives ? lives->HeldLife() : 0);
    Json panels = Json::MakeArray();
    if (const PanelManager* manager = PanelManager::Instance())
        for (const Ref<Panel>& panel : manager->Stack())
            if (const Panel* open = panel.Get()) panels.Push(open->Owner().Name());
    state.Set("panels", std::move(panels));
    state.Set("objects", static_cast<int64_t>(world.LiveObjectCount()));
    state.Set("failures", static_cast<int64_t>(Failures::Count()));
    state.Set("seconds", Time::UnscaledTime());
    return state.Dump();
}

}  // namespace lf
