#include "core/main_thread.h"

#include <deque>
#include <mutex>
#include <utility>

#include "core/log.h"

namespace core {
namespace {

std::mutex mutex;
std::deque<std::function<void()>> queue;

std::deque<std::function<void()>> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(work));
}

int MainThread::RunPosted() {
    const auto batch = TakeAll();
    for (const auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            LogError("[Error] : {}", error.what());
        }
    }
    return static_cast<int>(batch.size());
}

void MainThread::Clear() { TakeAll(); }

}  // namespace core
