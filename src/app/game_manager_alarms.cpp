// The game manager's notifications for a player who is away, and its alarms for one who is not.
#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "core/clock.h"
#include "data/client/text_container.h"
#include "engine/services/interval_timer.h"
#include "handlers/game_handlers.h"
#include "platform/service_manager.h"
#include "platform/service_values.h"

using ZV::VALUE::LocalPushType;

namespace {

constexpr int kTextEnergyFull = 180159;
constexpr int kTextFreeCubeReady = 180160;
constexpr int kTextWinCubeReady = 180161;
constexpr int kTextRewardCubeReady = 180173;

/// Several notifications of one type are told apart by their position.
void Schedule(LocalPushType type, int position, core::DateTime time, const std::string& text) {
    // A time that has passed, or falls at night without the player's consent, is skipped silently.
    if (MeGM::IsRegistLocalPush(time)) {
        // The type's number is the base of the id, so the third entry of a list gets the type's
        // number plus 2.
        SDKManager::Instance()->SetLocalPush(ToInt(type) + position, time, text);
    }
}

void ScheduleAll() {
    using enum LocalPushType;
    if (QD::OPTION::PUSH::FullAP) {
        Schedule(FULL_AP, 0, NiStub_G2C::tEnergyFull, CiTextContainer::Get(kTextEnergyFull));
    }
    // This one option covers all three kinds of cube below.
    if (!QD::OPTION::PUSH::Reward) return;

    // The position advances even when `Schedule` turns a time down. If the first cube is already
    // open, the second still gets position 1.
    for (int position = 0; const auto& cube : NiStub_G2C::cPVPRewardList) {
        Schedule(
            PVP_CUBE, position++, cube->dtOpenTime,
            CiTextContainer::Format(kTextRewardCubeReady, CiTextContainer::Get(cube->nItemID)));
    }
    for (int position = 0; const core::DateTime time : NiStub_G2C::tFreeCubeList) {
        Schedule(SHOP_FREE_CUBE, position++, time, CiTextContainer::Get(kTextFreeCubeReady));
    }
    Schedule(SHOP_PVP_CUBE, 0, NiStub_G2C::tBattleCube, CiTextContainer::Get(kTextWinCubeReady));
}

}  // namespace

void MeGM::SetLocalPush(bool pause) {
    // Until the user's information is there, nothing is scheduled and nothing is cancelled.
    if (!SDKManager::Instance()->isGetUserInfo) return;
    pause ? ScheduleAll() : SDKManager::Instance()->CancelLocalPush(SDKManager::kAllLocalPushes);
}

bool MeGM::IsRegistLocalPush(core::DateTime time) {
    // Night runs across midnight, hence "or". With a start of 21 and an end of 8, hour 23 passes
    // the first test and hour 3 the second, while hour 8 is day again.
    const bool at_night =
        time.Hour() >= QD::CONST::NightPush_StartHour || time.Hour() < QD::CONST::NightPush_EndHour;
    return time > core::Clock::Now() && (!at_night || QD::OPTION::PUSH::NightAlarm);
}

void MeGM::SetAlarmTimer(int notice_type, std::function<void()> callback, double interval,
                         bool repeat) {
    static std::map<int, engine::IntervalTimer> timerList;
    // The first use of a kind creates its timer, which then stays in the map, so a later call
    // reaches the same timer.
    engine::IntervalTimer& timer = timerList[notice_type];
    callback ? timer.Start(interval, repeat, std::move(callback)) : timer.Stop();
}
