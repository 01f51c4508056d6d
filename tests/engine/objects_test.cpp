/*
 * Checks the life cycle of objects and components, and the engine's math helpers, against small
 * worlds built from template text. A probe component appends a line to one global list from its
 * hooks, handlers and routines, and the tests compare that list with the exact order they expect.
 * Reading the list also empties it, so an expectation covers just what happened since the last
 * read.
 */
#include "engine/templates/schema.h"
#include "tests/engine/world_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<std::string> events;

struct Probe : Component {
    std::function<void()> when_enabled;
    Ref<Object> other;

    void Note(const std::string& what) { events.push_back(object().name + " " + what); }
    void OnCreate() override { Note("create"); }
    // Logs before the callback runs, so whatever the callback sets off is listed after this
    // object's own "enable".
    void OnEnable() override {
        Note("enable");
        if (when_enabled) when_enabled();
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Hit(int damage) { Note("hit " + std::to_string(damage)); }
    void Ping() { Note("ping"); }

    Routine Inner() {
        Note("inner");
        co_await Seconds(0.1f);
        Note("waited");
    }
    // With `fail` set and `other` left empty, the call through the empty reference raises the
    // error that ends the routine. Otherwise, switching off its own object doesn't cut the routine
    // short at once: it runs on to its next wait and is dropped there, so "piece finished" is
    // logged and "never" isn't.
    Routine Outer(bool fail) {
        co_await Inner();
        if (fail) other->SetActive(true);
        co_await Until([&] { return object().tag == "go"; });
        object().SetActive(false);
        Note("piece finished");
        co_await NextFrame();
        Note("never");
    }

    static void Describe(Schema<Probe>& schema) {
        // Most templates here leave `other` out, so it must be optional. Handlers are listed so
        // that messages can reach them by name.
        OPTIONAL_FIELDS(other);
        HANDLERS(Hit, Ping);
    }
};
REGISTER_COMPONENT(Probe);

struct Objects : WorldTest {
    // A bare call throws away the hooks logged while a test sets up.
    static std::vector<std::string> Events() { return std::exchange(events, {}); }
    void SetUp() override { events.clear(); }
};

TEST_F(Objects, HooksFollowActivationAndDestructionWaitsForTheFramesEnd) {
    const Ref<Object> a = Build("{name: a, active: false, Probe:, children: [{name: b, Probe: }]}");
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre());
    a->SetActive(true);
    EXPECT_THAT(Events(), ElementsAre("a create", "a enable", "b create", "b enable"));
    const Ref<Probe> b = a->Child(0)->Get<Probe>();
    // Destruction is only requested here: the reference holds until the frame ends, and both
    // probes still get their start in that frame before they are disabled and destroyed.
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre("a start", "b start", "a disable", "b disable", "a destroy",
                                      "b destroy"));
    EXPECT_FALSE(a || b);
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(Objects, AHookMayDeactivateOrMoveObjectsDuringTheWalk) {
    Object& root = Build(
        "{active: false, children: [{name: a, Probe: }, {name: b, Probe: }, {name: c, Probe: }]}");
    // Set while the root is inactive, since the hook runs inside SetActive(true). Moving c out
    // from under the root leaves it active when the root goes off again, so c is still created,
    // but after a's disable. b is never reached and logs nothing.
    root.Child(0)->Get<Probe>()->when_enabled = [&] {
        root.Find("c")->SetParent(nullptr);
        root.SetActive(false);
    };
    root.SetActive(true);
    EXPECT_THAT(Events(), ElementsAre("a create", "a enable", "a disable", "c create", "c enable"));
}

TEST_F(Objects, ClonesRemapInsideReferencesAndKeepOutsideOnes) {
    // `icon` lies inside the cloned row, so the copy must point to its own icon; `title` lies
    // outside, so both icons share it.
    Object& list = Build(
        "children: [{name: row, Probe: {other: icon}, children: [{name: icon, Probe: {other: "
        "title}}]}, {name: title}]");
    Object& copy = list.Find("row")->Clone(&list);
    EXPECT_EQ(copy.name, "row(Clone)");
    EXPECT_EQ(copy.Get<Probe>()->other.get(), copy.Child(0));
    EXPECT_EQ(copy.Child(0)->Get<Probe>()->other.get(), list.Find("title"));
}

TEST_F(Objects, ReparentingKeepsWorldOrLocalPlacement) {
    Object& parent = Build("{at: [10, 0, 0], rotate: [0, 90, 0], scale: 2}");
    Object& child = Build("at: [0, 0, 1]");
    // Local [0, 0, 1] is scaled to [0, 0, 2], turned 90 degrees about y to [2, 0, 0], then moved
    // by 10 to x = 12. Detaching without Keep::Local holds that world placement, so the parent's
    // turn and scale pass into the child's local values.
    child.SetParent(&parent, Keep::Local);
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5);
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5);
    EXPECT_NEAR(child.LocalEuler().y, 90, 1e-3);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(Objects, MessagesConvertOrDropTheirArgument) {
    Object& a = Build("{name: a, Probe: }");
    Events();
    EXPECT_TRUE(a.Send("Hit", int16_t{3}) && a.Send("Ping", 4));
    EXPECT_FALSE(a.Send("Unknown"));
    EXPECT_THAT(Events(), ElementsAre("a hit 3", "a ping"));
    EXPECT_TRUE(log.Errors().empty()) << "a message may go unheard";

    Object& b = Build("{name: needy, Probe: }");
    Events();
    b.SendRequired("Ping");
    EXPECT_TRUE(log.Errors().empty());
    b.SendRequired("Unknown");
    // An inactive object hears nothing, so the second "Ping" is logged as an error just like the
    // unknown name.
    b.SetActive(false);
    b.SendRequired("Ping");
    EXPECT_THAT(Events(), ElementsAre("needy ping", "needy disable"));
    const auto unheard = [](const char* message) {
        return testing::AllOf(testing::HasSubstr("needy"), testing::HasSubstr(message));
    };
    EXPECT_THAT(log.Errors(), ElementsAre(unheard("\"Unknown\""), unheard("\"Ping\"")));
    log.Clear();
}

TEST_F(Objects, RoutinesStartAtOnceWaitAndStopWithTheirObject) {
    Probe& probe = *Build("{name: a, Probe: }").Get<Probe>();
    RunFrames();
    Events();
    const RoutineHandle routine = probe.StartRoutine(probe.Outer(false));
    EXPECT_THAT(Events(), ElementsAre("a inner"));
    // Seconds counts scaled time: ten frames at scale 0 bring the wait no nearer, and it ends on
    // the fifth frame at scale 1.
    Time::SetScale(0);
    RunFrames(10);
    Time::SetScale(1);
    RunFrames(4);
    EXPECT_THAT(Events(), ElementsAre());
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre("a waited"));
    probe.object().tag = "go";
    RunFrames(3);
    EXPECT_THAT(Events(), ElementsAre("a disable", "a piece finished"));
    EXPECT_FALSE(routine.IsRunning());
    // The routine switched its object off, and an inactive object keeps no routine running.
    EXPECT_FALSE(probe.StartRoutine(probe.Inner()).IsRunning());
}

TEST_F(Objects, AnErrorEndsItsRoutineWithALogLine) {
    Probe& probe = *Build("Probe:").Get<Probe>();
    const RoutineHandle routine = probe.StartRoutine(probe.Outer(true));
    RunFrames(10);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Probe on Test")));
    log.Clear();
}

TEST_F(Objects, AScenesCreationHooksPrecedeItsStartsAndKeptRootsSurvive) {
    // a refers to b, which comes later in the file, so references must be resolved once both
    // exist.
    UseFiles({{"scenes/One.yaml", "children: [{name: a, Probe: {other: b}}, {name: b, Probe: }]"}});
    const Ref<Object> kept = Object::Create("kept"), dropped = Object::Create("dropped");
    World::KeepAcrossScenes(*kept);
    const auto load = World::LoadScene("One");
    EXPECT_FALSE(load->done);
    RunFrames(2);
    EXPECT_THAT(Events(),
                ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));
    EXPECT_TRUE(load->done && kept && !dropped);
    EXPECT_EQ(World::FindFirst<Probe>()->other.get(), World::Find("b"));
}

TEST(Math, FollowsTheEnginesConventionsWithoutNaN) {
    EXPECT_LT((Euler({30, 0, 0}) * kForward).y, 0) << "a positive pitch looks down";
    // Angles come back from 0 up to 360, so a pitch of -20 reads as 340.
    EXPECT_LT(glm::distance(EulerAngles(Euler({-20, 200, 10})), Vec3(340, 200, 10)), 1e-2);
    // Looking straight along the up axis, or along no direction at all, leaves no sideways axis to
    // derive, yet must give a usable rotation.
    EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), 1e-5);
    EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);

    float position = 0, velocity = 0;
    // Zero smoothing over zero time must not divide by zero.
    EXPECT_EQ(SmoothDamp(position, 1, velocity, 0, kNoSpeedLimit, 0), 0);
    for (int step = 0; step < 10; ++step)
        position = SmoothDamp(position, 100, velocity, 0.1f, 5, 0.1f);
    EXPECT_TRUE(position > 2 && position <= 5) << "held to the speed limit";

    EXPECT_EQ(Curve().Evaluate(1), 0);
    const Curve curve = [] {
        const core::WorkBudget work("the template curve", Template::kLoadWork);
        return ReadCurve(Node::Parse("{keys: [[0, 0], [2, 4]], wrap: ping_pong}", ""));
    }();
    // Past the last key at 2 the curve runs backwards: 3.5 mirrors to 4 - 3.5 = 0.5, where the
    // line from 0 to 4 has reached 1.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1);
}

}  // namespace
}  // namespace engine
