/*
 * Folds the start, pause and boss flags into one running flag and signals its changes. StartGame,
 * Pause, Play and SetBossBlocked each set their flag and leave the decision to RefreshRunning.
 * InitGame and Stop write the running flag directly, past that comparison.
 */
#include "run/state/GameRunManager.h"

namespace lf {
namespace {

struct RunEvents {
    Signal<> onPlay, onPause, onStop, onStartGame;
};

RunEvents& Events() { return Engine::Current().Static<RunEvents>(); }

}  // namespace

Signal<>& GameRunManager::OnPlay() { return Events().onPlay; }
Signal<>& GameRunManager::OnPause() { return Events().onPause; }
Signal<>& GameRunManager::OnStop() { return Events().onStop; }
Signal<>& GameRunManager::OnStartGame() { return Events().onStartGame; }

void GameRunManager::InitGame() {
    _isStartGame = false;
    _isRunning = false;
    _popupPaused = false;
    _bossBlocked = false;
}

void GameRunManager::StartGame() {
    OnStartGame().Invoke();
    _isStartGame = true;
    RefreshRunning();
}

void GameRunManager::Pause() {
    _popupPaused = true;
    RefreshRunning();
}

void GameRunManager::Play() {
    _popupPaused = false;
    RefreshRunning();
}

void GameRunManager::SetBossBlocked(bool blocked) {
    _bossBlocked = blocked;
    RefreshRunning();
}

void GameRunManager::RefreshRunning() {
    const bool wanted = IsRunningIgnoringBossBlock() && !_bossBlocked;
    // Overlapping causes raise a single OnPause, and OnPlay waits until the last of them clears.
    if (wanted == _isRunning) return;
    // Stored before the signal, so listeners already read the new state.
    _isRunning = wanted;
    if (wanted)
        OnPlay().Invoke();
    else
        OnPause().Invoke();
}

void GameRunManager::Stop() {
    _isStartGame = false;
    _isRunning = false;
    OnStop().Invoke();
}

}  // namespace lf
