// A world with the battle clock running, and a stand-in for the unit view that notes its messages.
#pragma once

#include "battle_client/battle_timer.h"
#include "battle_fx/unit_display.h"
#include "engine/templates/schema.h"
#include "tests/engine/world_test_base.h"

// Each handler notes its name and amount as text, so a test can compare the messages, their order
// and their values in one go.
class Recorder : public engine::Component {
public:
    std::vector<std::string> heard;

    static void Describe(engine::Schema<Recorder>& schema) {
        HANDLERS(Damage, DamagedHit, Fire, Recycle, Die, StopMove);
    }

private:
    void Damage(int amount) { heard.push_back("Damage " + std::to_string(amount)); }
    void DamagedHit(int amount) { heard.push_back("DamagedHit " + std::to_string(amount)); }
    void Fire() { heard.push_back("Fire"); }
    void Recycle() { heard.push_back("Recycle"); }
    void Die() { heard.push_back("Die"); }
    void StopMove(DiSetUnit::SA_DashInfo) { heard.push_back("StopMove"); }
};
inline const bool kRecorderRegistered = engine::RegisterComponent<Recorder>("Recorder");

class FxTest : public WorldTest {
protected:
    FxTest() {
        // The clock is static, so what an earlier test left behind has to go first.
        BiTimer::Reset();
        BiTimer::SetIsPauseTimer(true);
    }
    // The pool is static too, and would hand the next test clones from a world that has ended.
    ~FxTest() override { FN_Player::Cleanup(); }

    /// Since the last call.
    static std::vector<std::string> Heard(const DiSetUnit& unit) {
        // The unit's own object must carry a Recorder, since the result of Get is used unchecked.
        return std::exchange(unit.object().Get<Recorder>()->heard, {});
    }
};
