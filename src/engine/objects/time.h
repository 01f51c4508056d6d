// The frame's time, in seconds. Every value but `Real` stays the same throughout a frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame, after a hitch or a pause, counts as this much scaled time.
    static constexpr float kLongestDelta = 1.f / 3;

    /// Scaled. Inside `FixedUpdate` the delta is `kFixedStep`.
    static float Delta();
    static float Now();
    static float UnscaledDelta();
    static float Unscaled();
    /// The clock's reading at this moment, on the same scale as `Unscaled`.
    static float Real();
    static int64_t Frame();

    /// A new scale applies from the next frame.
    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int frames_per_second);

private:
    friend class World;
    friend class RoutineRunner;
    static void Reset();
    static void BeginFrame();
    /// True for each fixed step that this frame owes.
    static bool NextFixedStep();
    static double PreciseNow(bool scaled);
};

}  // namespace engine
