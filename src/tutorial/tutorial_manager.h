// Decides which tutorial step is due, and runs its scenario.
#pragma once

#include "core/log.h"
#include "engine/engine.h"
#include "net/define/stage_enums.h"
#include "net/packet/fields.h"
#include "ui/args.h"
#include "ui/prebuilt.h"

namespace Protocol::CGamePacket {
struct CPvpRewardItem;
struct G_C_TUTORIAL_EVENT;
}  // namespace Protocol::CGamePacket

namespace TUTO {

class TBase;

class TManager : public engine::Component, public Prebuilt<TManager> {
public:
    /// Does nothing the second time.
    void Init() { NOT_BUILT(); }
    void RequestTutorial(NetDefine::TUTORIAL_INDEX, const Args& = {}) { NOT_BUILT(); }
    void PlayTutorial(NetDefine::TUTORIAL_INDEX,
                      const NetworkLib::Shared<Protocol::CGamePacket::G_C_TUTORIAL_EVENT>&) {
        NOT_BUILT();
    }

    bool IsCleared(NetDefine::TUTORIAL_INDEX) const { return NOT_BUILT(), true; }
    /// Whether the running scenario is that step's.
    bool IsPlaying(NetDefine::TUTORIAL_INDEX) const { return NOT_BUILT(), false; }
    void StopTutorial() { NOT_BUILT(); }
    /// The scenarios about reward cubes bring a cube of their own.
    void AddScenarioCube(NetworkLib::List<Protocol::CGamePacket::CPvpRewardItem>&) { NOT_BUILT(); }
    void GlobalBlockRefresh() { NOT_BUILT(); }

    bool IsBlocked = false;
    /// Whether `CurrentScene` is a `PVP_1` or a `PVP_2`.
    bool IsInPvpScenario() const { return NOT_BUILT(), false; }

    bool TEST_OPENING = false;
    bool IsInitialized = false;
    engine::Ref<TBase> CurrentScene;
};

}  // namespace TUTO
