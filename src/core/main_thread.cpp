#include "core/main_thread.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "core/log.h"

namespace core {
namespace {

struct Posted {
    std::function<void()> work;
    /// Null for work that no link sends.
    std::shared_ptr<MainThread::Lane> lane;
    uint64_t most = 0;
};

std::mutex mutex;
std::deque<Posted> queue;

// Of the main thread only.
uint64_t frame = 0;
MainThread::Lane* taking = nullptr;

std::deque<Posted> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(queue, {});
}

void Run(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LogError("[Error] : {}", error.what());
    }
}

}  // namespace

void MainThread::Lane::BeginFrame() {
    if (frame_ == frame) return;
    frame_ = frame;
    spent_ = 0;
}

bool MainThread::Lane::CanAfford(uint64_t most) {
    BeginFrame();
    return spent_ == 0 || (most <= budget_.frame_work && spent_ <= budget_.frame_work - most);
}

uint64_t MainThread::Lane::Spent() {
    BeginFrame();
    return spent_;
}

bool MainThread::Lane::FallsBehind() {
    if (std::exchange(last_frame_behind_, frame) == frame) return false;
    if (++frames_behind_ <= budget_.frames_behind) return false;
    frames_behind_ = 0;
    return true;
}

MainThread::Taking::Taking(Lane& lane) : outer_(std::exchange(taking, &lane)) {}

MainThread::Taking::~Taking() { taking = outer_; }

void MainThread::Post(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    queue.push_back({std::move(work)});
}

void MainThread::Post(const std::shared_ptr<Lane>& lane, uint64_t most,
                      std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    queue.push_back({std::move(work), lane, most});
}

int MainThread::RunPosted() {
    ++frame;
    std::deque<Posted> waiting;
    // The lanes that this frame leaves waiting: their later messages wait too, in order.
    std::vector<std::shared_ptr<Lane>> behind, taken;
    int ran = 0;
    for (Posted& posted : TakeAll()) {
        if (posted.lane) {
            const bool held = std::ranges::find(behind, posted.lane) != behind.end();
            if (held || !posted.lane->CanAfford(posted.most)) {
                if (!held) behind.push_back(posted.lane);
                waiting.push_back(std::move(posted));
                continue;
            }
        }
        if (posted.lane) {
            if (std::ranges::find(taken, posted.lane) == taken.end()) taken.push_back(posted.lane);
            const Taking message(*posted.lane);
            Run(posted.work);
        } else {
            Run(posted.work);
        }
        ++ran;
    }

    for (const auto& lane : taken) {
        if (std::ranges::find(behind, lane) == behind.end()) lane->CatchesUp();
    }
    std::erase_if(behind, [](const auto& lane) { return !lane->FallsBehind(); });
    std::erase_if(waiting, [&](const Posted& posted) {
        return std::ranges::find(behind, posted.lane) != behind.end();
    });
    {
        // Ahead of what the work above posted.
        const std::scoped_lock lock(mutex);
        queue.insert(queue.begin(), std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
    }
    for (const auto& flooded : behind) Run([&] { flooded->Flood(); });
    return ran;
}

void MainThread::Clear() { TakeAll(); }

void MainThread::Spend(uint64_t units) {
    if (!taking) return;
    taking->BeginFrame();
    taking->spent_ += std::min(units, UINT64_MAX - taking->spent_);
}

}  // namespace core
