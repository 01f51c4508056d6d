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
/// What the lanes together have spent in this frame.
uint64_t frame_spent = 0;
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
    // Each frame since the last lets go of what the lane may spend in every frame.
    const uint64_t steady = Share() / kSteadyShare;
    const uint64_t frames = frame - frame_;
    load_ = steady > 0 && frames > load_ / steady ? 0 : load_ - frames * steady;
    frame_ = frame;
    spent_ = 0;
}

bool MainThread::Lane::CanAfford(uint64_t most) {
    const bool affords = CanAfford(most, budget_.frame_work);
    if (!affords) {
        // Whether the lane's own budget would have taken it, and only the frame's could not.
        refused_by_frame_ = most <= budget_.frame_work && spent_ <= budget_.frame_work - most;
    }
    return affords;
}

bool MainThread::Lane::CanAfford(uint64_t most, uint64_t own) {
    BeginFrame();
    // Each link's first message, while the frame has budget left or once other links have left
    // it none, so that every link moves on.
    if (spent_ == 0 && (frame_spent < kFrameWork || crowded_)) return true;
    return most <= own && spent_ <= own - most && most <= kFrameWork &&
           frame_spent <= kFrameWork - most;
}

uint64_t MainThread::Lane::Share() const { return std::min(budget_.frame_work, kLaneShare); }

uint64_t MainThread::Lane::Spent() {
    BeginFrame();
    return spent_;
}

bool MainThread::Lane::FallsBehind() {
    if (std::exchange(last_frame_behind_, frame) == frame) return false;
    BeginFrame();
    // Left less than half its share by the other links, with a message that its own budget would
    // have taken: they, not this one, sent too much. Half, since messages come whole, so that a
    // link that has had about its share counts as behind however its messages fall.
    crowded_ = refused_by_frame_ && spent_ < Share() / 2;
    if (crowded_) return false;
    if (++frames_behind_ <= budget_.frames_behind) return false;
    StartAfresh();
    return true;
}

bool MainThread::Lane::KeepsTheFramesFull() {
    BeginFrame();
    if (load_ <= kFullShares * Share()) return false;
    StartAfresh();
    return true;
}

void MainThread::Lane::StartAfresh() {
    frames_behind_ = 0;
    crowded_ = false;
    load_ = 0;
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
    frame_spent = 0;
    std::vector<std::shared_ptr<Lane>> taken;
    int ran = 0;
    // Takes what the lanes afford, in order, and returns what waits. A lane that cannot afford a
    // message leaves its later ones waiting too, so that each link's messages keep their order.
    const auto take = [&](std::deque<Posted> posted, const auto& affords) {
        std::deque<Posted> waiting;
        std::vector<std::shared_ptr<Lane>> held;
        for (Posted& work : posted) {
            if (work.lane) {
                if (std::ranges::find(held, work.lane) != held.end() || !affords(work)) {
                    held.push_back(work.lane);
                    waiting.push_back(std::move(work));
                    continue;
                }
                if (std::ranges::find(taken, work.lane) == taken.end()) taken.push_back(work.lane);
                const Taking message(*work.lane);
                Run(work.work);
            } else {
                Run(work.work);
            }
            ++ran;
        }
        return waiting;
    };
    // First each link up to its share of the frame, then any link while the frame has budget left,
    // so that a link that sends much takes what the others leave, and no more than its share from
    // them.
    std::deque<Posted> waiting = take(TakeAll(), [](const Posted& work) {
        return work.lane->CanAfford(work.most, work.lane->Share());
    });
    waiting = take(std::move(waiting),
                   [](const Posted& work) { return work.lane->CanAfford(work.most); });
    std::vector<std::shared_ptr<Lane>> behind;
    for (const Posted& work : waiting) {
        if (std::ranges::find(behind, work.lane) == behind.end()) behind.push_back(work.lane);
    }

    for (const auto& lane : taken) {
        if (std::ranges::find(behind, lane) == behind.end()) lane->CatchesUp();
    }
    std::vector<std::shared_ptr<Lane>> flooded;
    for (const auto& lane : behind) {
        if (lane->FallsBehind()) flooded.push_back(lane);
    }
    for (const auto& lane : taken) {
        if (std::ranges::find(flooded, lane) == flooded.end() && lane->KeepsTheFramesFull())
            flooded.push_back(lane);
    }
    std::erase_if(waiting, [&](const Posted& posted) {
        return std::ranges::find(flooded, posted.lane) != flooded.end();
    });
    // The links that the others crowded out go first in the next frame.
    std::ranges::stable_partition(waiting,
                                  [](const Posted& posted) { return posted.lane->crowded_; });
    {
        // Ahead of what the work above posted.
        const std::scoped_lock lock(mutex);
        queue.insert(queue.begin(), std::make_move_iterator(waiting.begin()),
                     std::make_move_iterator(waiting.end()));
    }
    for (const auto& lane : flooded) Run([&] { lane->Flood(); });
    return ran;
}

void MainThread::Clear() { TakeAll(); }

void MainThread::Spend(uint64_t units) {
    if (!taking) return;
    taking->BeginFrame();
    taking->spent_ += std::min(units, UINT64_MAX - taking->spent_);
    taking->load_ += std::min(units, UINT64_MAX - taking->load_);
    frame_spent += std::min(units, UINT64_MAX - frame_spent);
}

}  // namespace core
