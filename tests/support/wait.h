// Waiting for another thread or process, with a limit that only a real failure reaches.
#pragma once

#include <chrono>
#include <thread>

#include "core/main_thread.h"

/// Runs the main thread's posted work until `condition` holds.
[[nodiscard]] bool Eventually(const auto& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (core::MainThread::RunPosted() == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
