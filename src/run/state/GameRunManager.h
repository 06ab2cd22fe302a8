#pragma once
// The run state: whether the player has started the run, and whether the world may move (started, no
// pausing screen open, no boss in the way). Every moving lane object and the enemy crowd follow its four
// events, which live with the world so that each world has its own listeners.
#include "engine/core/Signal.h"
#include "foundation/singletons/MonoSingleton.h"

namespace lf {

class GameRunManager : public MonoSingleton<GameRunManager> {
public:
    // Raised only when the running state changes, and OnStartGame before the OnPlay of the same start.
    static Signal<>& OnPlay();
    static Signal<>& OnPause();
    static Signal<>& OnStop();
    static Signal<>& OnStartGame();

    bool IsStartGame() const { return _isStartGame; }
    bool IsRunning() const { return _isRunning; }
    // A pausing screen is open; the enemy crowd reads it.
    bool PopupPaused() const { return _popupPaused; }
    bool BossBlocked() const { return _bossBlocked; }
    // Started and no pausing screen open, whatever a boss does: reward gates roll on past a boss.
    bool IsRunningIgnoringBossBlock() const { return _isStartGame && !_popupPaused; }

    // Before each build: every flag false, no event.
    void InitGame();
    void StartGame();
    // A pausing screen opened or the last one closed.
    void Pause();
    void Play();
    void SetBossBlocked(bool blocked);
    // Recomputes IsRunning from the flags, raising OnPause or OnPlay on a change.
    void RefreshRunning();
    // Win, defeat, replay and the next build. Raises OnStop, never OnPause; the pause and boss flags stay.
    void Stop();

private:
    bool _isStartGame = false;
    bool _isRunning = false;
    bool _popupPaused = false;
    bool _bossBlocked = false;
};

}  // namespace lf
