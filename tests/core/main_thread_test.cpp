#include "core/main_thread.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using core::MainThread;

constexpr uint64_t kHalf = MainThread::kFrameWork / 2;

struct PostedWork : testing::Test {
    PostedWork() { MainThread::Clear(); }
    ~PostedWork() override { MainThread::Clear(); }

    /// A message of `lane` that may cost `most` and spends `spends`, and writes `name` down.
    void Send(const std::shared_ptr<MainThread::Lane>& lane, std::string name, uint64_t most,
              uint64_t spends) {
        MainThread::Post(lane, most, [this, name = std::move(name), spends] {
            MainThread::Spend(spends);
            ran.push_back(name);
        });
    }

    std::vector<std::string> ran;
    int floods = 0;
    std::shared_ptr<MainThread::Lane> lane =
        std::make_shared<MainThread::Lane>([this] { ++floods; });
};

TEST_F(PostedWork, LeavesWhatAFrameCannotAffordForTheNextInOrderAndRunsTheRest) {
    const auto other = std::make_shared<MainThread::Lane>(nullptr);
    Send(lane, "a", kHalf, kHalf - 1);
    Send(lane, "b", kHalf, kHalf - 1);
    // More than the frame has left: it waits, and so does what comes after it on its link.
    Send(lane, "c", kHalf, 1);
    Send(lane, "d", 0, 0);
    // Another link's first message and work of no link go on meanwhile, and go first: a message
    // past the link's share waits until the others have had theirs.
    Send(other, "other", MainThread::kFrameWork, 1);
    MainThread::Post([this] { ran.push_back("plain"); });
    EXPECT_EQ(MainThread::RunPosted(), 4);
    EXPECT_THAT(ran, testing::ElementsAre("a", "other", "plain", "b"));
    EXPECT_EQ(lane->Spent(), 2 * (kHalf - 1));
    EXPECT_EQ(other->Spent(), 1);

    // The next frame takes them first, ahead of what came since.
    Send(lane, "e", 0, 0);
    EXPECT_EQ(MainThread::RunPosted(), 3);
    EXPECT_THAT(ran, testing::ElementsAre("a", "other", "plain", "b", "c", "d", "e"));

    // A frame always takes one message, whatever it may cost: of a link that has sent nothing
    // before, which is not behind by it.
    const auto fresh = std::make_shared<MainThread::Lane>([this] { ++floods; });
    Send(fresh, "huge", 4 * MainThread::kFrameWork, MainThread::kFrameWork);
    EXPECT_EQ(MainThread::RunPosted(), 1);
    EXPECT_EQ(floods, 0);
}

TEST_F(PostedWork, DropsALinkThatTheFramesLeaveBehindForTooLong) {
    const struct {
        /// Frames in which it sends more than a frame takes, then one that it lets catch up.
        int frames_behind;
        bool flooded;
    } cases[] = {
        {MainThread::kFramesBehind, false},
        {MainThread::kFramesBehind + 1, true},
    };
    // Each message may cost a frame, so that a frame takes one, and spends little, so that only
    // the waiting counts.
    constexpr uint64_t kSpends = MainThread::kLaneShare / MainThread::kSteadyShare;
    for (const auto& [frames_behind, flooded] : cases) {
        SCOPED_TRACE(frames_behind);
        floods = 0;
        ran.clear();
        for (int message = 0; message < frames_behind + 1; ++message)
            Send(lane, std::to_string(message), MainThread::kFrameWork, kSpends);
        for (int frame = 0; frame < frames_behind; ++frame) MainThread::RunPosted();
        EXPECT_EQ(floods, flooded ? 1 : 0);
        EXPECT_EQ(ran.size(), frames_behind);
        // A flooded link's waiting messages are forgotten; the other one's last is taken now.
        MainThread::RunPosted();
        EXPECT_EQ(ran.size(), frames_behind + (flooded ? 0 : 1));
        // A link that has caught up starts again from no frame behind.
        Send(lane, "again", MainThread::kFrameWork, kSpends);
        Send(lane, "again", MainThread::kFrameWork, kSpends);
        MainThread::RunPosted();
        MainThread::RunPosted();
        EXPECT_EQ(floods, flooded ? 1 : 0);
    }
}

TEST_F(PostedWork, DropsALinkThatKeepsTheFramesFullWhateverItsPace) {
    // Each frame takes all that the link sends, in messages of a share at most, so that it is
    // never behind.
    constexpr uint64_t kShare = MainThread::kLaneShare;
    constexpr uint64_t kSteady = kShare / MainThread::kSteadyShare;
    const auto burst_then = [](uint64_t after, size_t frames) {
        std::vector<uint64_t> pace{3 * kShare, 3 * kShare};
        pace.resize(2 + frames, after);
        return pace;
    };
    const struct {
        const char* what;
        /// What it sends in each frame, over and over.
        std::vector<uint64_t> pace;
        int frames;
        /// The frame that finds it flooded, counted from 1, or 0.
        int flooded_at;
    } cases[] = {
        {"its share in every frame", {kShare}, 40, 7},
        {"all that a frame affords", {3 * kShare}, 40, 3},
        {"its share in three frames of four", {kShare, kShare, kShare, 0}, 40, 9},
        {"its share in every other frame", {kShare, 0}, 40, 15},
        {"a quarter of its share in every frame", {kShare / 4}, 100, 47},
        {"what it may spend in every frame", {kSteady}, 1'000, 0},
        {"two frames at the whole budget, then what it may", burst_then(kSteady, 100), 102, 0},
        {"that burst after a pause that lets it go, again and again", burst_then(0, 48), 200, 0},
    };
    for (const auto& [what, pace, frames, flooded_at] : cases) {
        SCOPED_TRACE(what);
        const auto link = std::make_shared<MainThread::Lane>([this] { ++floods; });
        floods = 0;
        int found_at = 0;
        for (int frame = 0; frame < frames && found_at == 0; ++frame) {
            const uint64_t spends = pace[static_cast<size_t>(frame) % pace.size()];
            for (uint64_t sent = 0; sent < spends; sent += kShare) {
                const uint64_t message = std::min(kShare, spends - sent);
                Send(link, "flood", message, message);
            }
            const size_t before = ran.size();
            MainThread::RunPosted();
            ASSERT_EQ(ran.size() - before, (spends + kShare - 1) / kShare) << "all are taken";
            if (floods > 0) found_at = frame + 1;
        }
        EXPECT_EQ(found_at, flooded_at);
        EXPECT_LE(floods, 1);
    }
}

TEST_F(PostedWork, HoldsTheLinksTogetherToOneFramesBudgetAndDropsEachThatSendsTooMuch) {
    // Each link had a frame's budget of its own, so that three links that sent too much took
    // three frames' work in every frame.
    int dropped[3] = {};
    std::vector<std::shared_ptr<MainThread::Lane>> links;
    for (int& count : dropped)
        links.push_back(std::make_shared<MainThread::Lane>([&] { ++count; }));
    const uint64_t costly = MainThread::kLaneShare / 2;
    for (int message = 0; message < 100; ++message) {
        for (const auto& link : links) Send(link, "flood", costly, costly);
    }
    for (int frame = 0; frame <= MainThread::kFramesBehind; ++frame) {
        MainThread::RunPosted();
        uint64_t all = 0;
        for (const auto& link : links) {
            all += link->Spent();
            // Each has its share, and no more.
            EXPECT_EQ(link->Spent(), 2 * costly);
        }
        EXPECT_LE(all, MainThread::kFrameWork);
    }
    EXPECT_THAT(dropped, testing::Each(1)) << "all three, together";
    EXPECT_EQ(ran.size(), 3 * 2 * (MainThread::kFramesBehind + 1));
}

TEST_F(PostedWork, TakesALinkThatAnotherCrowdedOutFirstAndDoesNotCountItBehind) {
    // A link whose messages wait only because another spent the frame is not behind by them.
    const auto crowding = std::make_shared<MainThread::Lane>(nullptr);
    std::vector<std::string> expected;
    for (int frame = 0; frame <= MainThread::kFramesBehind + 1; ++frame) {
        Send(crowding, "big", MainThread::kFrameWork, MainThread::kFrameWork);
        Send(lane, "small", MainThread::kLaneShare, 1);
        MainThread::RunPosted();
        if (frame > 0) expected.push_back("small");
        expected.push_back("big");
    }
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(floods, 0);
}

TEST_F(PostedWork, HoldsALaneToABudgetOfItsOwn) {
    const auto small = std::make_shared<MainThread::Lane>(
        [this] { ++floods; }, MainThread::Budget{.frame_work = 100, .frames_behind = 1});
    Send(small, "a", 50, 50);
    Send(small, "b", 50, 50);
    Send(small, "c", 50, 1);
    Send(small, "d", 50, 1);
    MainThread::RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre("a", "b"));
    MainThread::RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre("a", "b", "c", "d"));

    // Left behind by a second frame in a row, where the game's links may be left behind by three.
    for (const char* name : {"e", "f", "g"}) Send(small, name, 100, 100);
    MainThread::RunPosted();
    EXPECT_EQ(floods, 0);
    MainThread::RunPosted();
    EXPECT_EQ(floods, 1);
    MainThread::RunPosted();
    EXPECT_THAT(ran, testing::ElementsAre("a", "b", "c", "d", "e", "f"));
}

}  // namespace
