// The clock that battle code, effects, tweens and tutorials read. Seconds; main thread only.
#pragma once

class BiTimer {
public:
    static float GetTime();
    static float GetDeltaTime();
    /// The game clock less its battle-time pauses, with which tutorials freeze the battle alone.
    static float GetBattleTime();
    static float GetBattleDeltaTime();
    /// Sampled once a frame; the delta reaches back to the last frame that read it.
    static float GetRealTime();
    static float GetRealDeltaTime();

    /// When on, the game and battle clocks can be paused and sped up. When off, as in a network
    /// battle, they are the real clock.
    static bool IsPauseTimer();
    static void SetIsPauseTimer(bool on);

    // These two set the engine's time scale.
    static bool IsPaused();
    static void SetIsPaused(bool paused);
    static float TimeScale();
    static void SetTimeScale(float scale);

    static bool IsBattleTimePaused();
    static void SetIsBattleTimePaused(bool paused);

    static void Reset();
};
