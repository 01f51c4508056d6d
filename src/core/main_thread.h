// The queue through which socket and timer threads hand work to the main thread, and the budget
// of work a frame that bounds the links' messages.
//
// A link (a Socket.IO connection, the battle link) hands the main thread its messages as a lane
// of its own. A frame affords all the lanes together work units (core/work_budget.h) up to
// `kFrameWork`: a message is taken only while its lane and the frame can still afford the most
// that its handling may cost, and what the frame cannot afford waits for the next frame, in order.
// Each lane first takes up to its share of the frame, a third, and then what the others leave, so
// that a link that sends much takes the frame from the others no further than its share. A link
// that is still left behind after `kFramesBehind` frames in a row, each of which gave it at least
// about its share, sends more than the game can handle and is dropped as flooded, with the
// reconnect that follows any loss. A link that the others left less than half its share is not
// behind by its own messages: it is not counted, and goes first in the next frame. A link that
// leaves nothing waiting may still keep the frames full, sending as much as each takes: what its
// messages spend beyond `kSteadyShare` of its share a frame adds up, and once it passes
// `kFullShares` of its share the link is dropped as flooded too.
//
// Work that no link sends (a download's completion, the platform's answers) has no lane and runs
// whole in the frame after it was posted; what bounds it is where it is posted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace core {

class MainThread {
public:
    /// What the messages of all the links may cost in one frame, with what their handling makes:
    /// some 0.4 s of work where a unit stands for 6 ns, as a reply's costliest work, its grants'
    /// analytics events, does. A frame takes one message of each link while it has budget left,
    /// whatever the message may cost, so the heaviest honest reply, a "take all" of 1,000 purchase
    /// mails of one card each (24.9 Mi), is taken with the small replies that come with it; a
    /// veteran's login of 6 Mi with a cube of 100 cards (3 Mi) and its notices is five times over.
    /// It can be no smaller: a battle message may cost 58 Mi, with its taking and recording, and
    /// the battle link takes many small ones in a frame.
    static constexpr uint64_t kFrameWork = uint64_t{64} << 20;
    /// A link's share of `kFrameWork`: the game has three links.
    static constexpr uint64_t kLaneShare = kFrameWork / 3;
    /// Frames that may leave a link's messages waiting, with none between them that takes them
    /// all, before the link counts as flooded: with the frame that finds it so, two frames at
    /// `kFrameWork`, some 0.8 s of work however many links send too much, and under 2 s on a busy
    /// machine. Honest traffic leaves none waiting, and a reply or a battle snapshot that spends
    /// much of a frame leaves what comes after it one frame at most.
    static constexpr int kFramesBehind = 1;
    /// What a lane's messages may spend in every frame for ever, as a part of its share: an
    /// eighth, some 16 ms of work. The honest links spend far less frame after frame: the
    /// busiest honest match's messages, with 500 units on the field, 0.24 Mi a tick at most.
    static constexpr uint64_t kSteadyShare = 8;
    /// What a lane's messages may spend beyond that, over the frames in which they do, before the
    /// link counts as flooded, in shares: six, two frames at `kFrameWork`, some 0.8 s of work.
    /// Honest traffic comes in bursts of a frame or two, the heaviest a "take all" of 1,000
    /// purchase mails (24.9 Mi), which it takes five times over; a link that keeps the frames
    /// full at whatever pace, a frame's share each, is dropped within seven frames.
    static constexpr uint64_t kFullShares = 6;

    /// What a lane's messages may cost a frame, within the frame's own budget, and how many frames
    /// in a row may leave them waiting. Every link of the game has these; a test that floods a lane
    /// under a time limit may give it less, so that flooding it takes less work.
    struct Budget {
        uint64_t frame_work = kFrameWork;
        int frames_behind = kFramesBehind;
    };

    /// One link's messages and what they cost this frame. Made and used on the main thread.
    class Lane {
    public:
        /// `on_flooded` drops the link; it is called on the main thread, once the link's waiting
        /// messages are forgotten.
        explicit Lane(std::function<void()> on_flooded) : on_flooded_(std::move(on_flooded)) {}
        Lane(std::function<void()> on_flooded, Budget budget)
            : on_flooded_(std::move(on_flooded)), budget_(budget) {}

        /// Whether this frame can still afford a message of the lane that may cost `most`.
        bool CanAfford(uint64_t most);
        /// What the lane may take before the others have had theirs: `kLaneShare`, or less where
        /// its own budget is less.
        uint64_t Share() const;
        /// What its messages have spent this frame.
        uint64_t Spent();
        /// For a lane that keeps its own queue: this frame leaves its messages waiting. True when
        /// that makes the lane flooded, and the caller then drops the link. A frame in which the
        /// other lanes left it less than half its share does not count.
        bool FallsBehind();
        /// For a lane that keeps its own queue: this frame has taken all its messages.
        void CatchesUp() {
            frames_behind_ = 0;
            crowded_ = false;
        }
        /// For a lane that keeps its own queue, once a frame has taken what it takes of it: true
        /// when the lane's messages have kept the frames full for too long (`kFullShares`), and
        /// the caller then drops the link.
        bool KeepsTheFramesFull();
        /// For a lane that keeps its own queue and serves one link after another: nothing of the
        /// last link's frames counts against the next one. A lane found flooded starts afresh by
        /// itself.
        void StartAfresh();
        void Flood() const {
            if (on_flooded_) on_flooded_();
        }

    private:
        friend class MainThread;
        void BeginFrame();
        /// Within `own` for the lane, and within what the frame has left.
        bool CanAfford(uint64_t most, uint64_t own);

        std::function<void()> on_flooded_;
        Budget budget_;
        uint64_t frame_ = 0;
        uint64_t spent_ = 0;
        uint64_t last_frame_behind_ = 0;
        int frames_behind_ = 0;
        /// The last frame that left its messages waiting gave it less than half its share.
        bool crowded_ = false;
        /// The last message that the lane could not afford was refused by the frame's budget
        /// alone.
        bool refused_by_frame_ = false;
        /// What its messages have spent beyond `kSteadyShare` a frame, this frame's included, over
        /// the frames in which they did.
        uint64_t load_ = 0;
    };

    /// While it lives, `Spend` charges the lane, whose message is being handled.
    class Taking {
    public:
        explicit Taking(Lane& lane);
        ~Taking();
        Taking(const Taking&) = delete;
        Taking& operator=(const Taking&) = delete;

    private:
        Lane* outer_;
    };

    /// From any thread. Work that no link sends, which each frame runs whole.
    static void Post(std::function<void()> work);
    /// From any thread. A message of `lane` whose handling may cost `most` work units, which it
    /// charges with `Spend`.
    static void Post(const std::shared_ptr<Lane>& lane, uint64_t most, std::function<void()> work);
    /// Begins a frame and runs, in order, what was posted before this call, as far as each lane
    /// affords; the frame loop does so once a frame. An error in one piece of work is logged.
    /// Returns how many ran.
    static int RunPosted();
    /// Drops the waiting work, at shutdown.
    static void Clear();

    /// Charges the lane whose message is being handled, if any.
    static void Spend(uint64_t units);
};

}  // namespace core
