// Knows which tutorial steps are done, runs a step's scenario, and decides which layers of the
// interface take touches meanwhile.
#pragma once

#include "engine/engine.h"
#include "net/define/battle_enums.h"
#include "net/define/stage_enums.h"
#include "net/packet/fields.h"
#include "ui/args.h"
#include "ui/prebuilt.h"

namespace Protocol::CGamePacket {
struct CPvpRewardItem;
struct G_C_TUTORIAL_EVENT;
}  // namespace Protocol::CGamePacket

namespace toolkit {
class EventCamera;
}

namespace TUTO {

class TBase;
class TTool;

class TManager : public engine::Component, public Prebuilt<TManager> {
public:
    using Step = NetDefine::TUTORIAL_INDEX;
    using Event = NetworkLib::Shared<Protocol::CGamePacket::G_C_TUTORIAL_EVENT>;

    /// Builds the overlay. Does nothing the second time.
    void Init();
    /// A step that the server does not list counts as done.
    bool IsCleared(Step step) const;

    /// Blocks input and asks the server for the step; the two match lessons start at once.
    /// `CREATE_NICK` takes the nickname, and `AUTO_GAME` the id of a stage record.
    void RequestTutorial(Step step, const Args& args = {});
    void PlayTutorial(Step step, const Event& packet);
    void StopTutorial();
    /// Runs a routine of the current scenario. If it fails, the tutorial stops with a log line, so
    /// that input is never left blocked.
    void ExecuteCoroutine(engine::Routine routine);
    /// Stops the scenario's routines and hides the overlay.
    void CleanUp();

    bool IsInPvpScenario() const {
        return CurrentNetID == Step::PVP_1_WIN || CurrentNetID == Step::PVP_2_WIN;
    }
    /// During a lesson on reward cubes, appends that lesson's cube.
    void AddScenarioCube(NetworkLib::List<Protocol::CGamePacket::CPvpRewardItem>& cubes) const;

    /// Shuts or opens the ordinary interface and the overlay. System popups always take touches.
    void BlockInput(bool ui, bool tutorial);
    /// The same as last time, unless the game manager blocks everything.
    void GlobalBlockRefresh();
    static void GamePause(NetDefine::TUTORIAL_PAUSE state);

    static void Describe(engine::Schema<TManager>& schema);

    // For developers: each makes its step count as not done. `PVP_5` has no scenario, so its
    // switch only builds the overlay early, as all of them do.
    bool TEST_OPENING = false, TEST_SUMMON = false, TEST_UNIT_ENHANCE = false;
    bool TEST_CREATE_NICK = false, TEST_AUTO_GAME = false, TEST_PVP_5 = false;
    bool TEST_PVP_1_WIN = false, TEST_PVP_1_CUBE_OPEN = false;
    bool TEST_PVP_2_WIN = false, TEST_PVP_2_CUBE_OPEN = false;

    engine::Ref<TTool> Tools;
    engine::Ref<toolkit::EventCamera> UICam;
    /// `MAX` while no scenario runs.
    Step CurrentNetID = Step::MAX;
    /// The server's message that started the step, if one did.
    Event NetData;
    engine::Ref<TBase> CurrentScene;
    bool IsPlaying = false;
    bool IsBlocked = false;
    bool IsTutorialBlocked = false;
    bool IsInitialized = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnMissedTap() const;
    std::vector<Step> ForcedSteps() const;
    engine::Routine Supervise(engine::Routine routine);
    engine::LayerMask OpenLayers() const;
};

}  // namespace TUTO
