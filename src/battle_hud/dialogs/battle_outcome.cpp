/*
 * Holds the steps that the result dialogs share: unpacking their arguments, wording the time and
 * the headline, timing the reveal, and leaving or restarting. The two routines are meant to be
 * awaited in a dialog's own routine, which carries on when they finish.
 */
#include "battle_hud/dialogs/battle_outcome.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "battle_client/battle_client.h"
#include "battle_client/battle_info.h"
#include "connection/battle_proxy.h"
#include "core/format.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "toolkit/widgets/label.h"
#include "ui/time_texts.h"

namespace {

constexpr int kTextDraw = 309205, kTextWinner = 309209;
constexpr float kGoldSeconds = 2;
constexpr float kEffectSeconds = 1;
constexpr float kRestSeconds = 0.2f;

}  // namespace

BattleOutcome::BattleOutcome(const Args& args)
    : isWin(args.Get<bool>(0)),
      packet(args.Get<std::shared_ptr<Protocol::CPVPPacket::PVP_C_MATCH_RESULT>>(1)),
      beforeExp(args.Get<int>(2)),
      beforeLv(args.Get<int>(3)),
      newCardID(args.Get<int>(4)) {}

void PlayResultSound(int effect) {
    CiSoundMgr::SetBGM(false);
    CiSoundMgr::PlayOneShot(effect);
}

std::string PlayTimeText() {
    // A second is added, but never past the battle's length: with a duration of 180, an elapsed
    // 179.5 gives 180, not 180.5.
    return QD::UI::MinutesAndSeconds(core::TimeSpan::FromSeconds(
        std::min(BiBattleInfo::BattleElapsedTime + 1, BiBattleInfo::BattleDuration)));
}

std::string WinnerHeadline(bool draw) {
    return CiTextContainer::Get(draw ? kTextDraw : kTextWinner);
}

engine::Routine CountGold(engine::Ref<toolkit::Label> label, uint64_t gold) {
    const float start = engine::Time::Real();
    // Real time drives the count, so frame rate doesn't change its length: 1000 gold shows 500
    // after one second.
    for (float elapsed = 0; elapsed < kGoldSeconds; elapsed = engine::Time::Real() - start) {
        label->SetText(core::ToString(
            core::Truncate<int64_t>(static_cast<double>(gold) * elapsed / kGoldSeconds), "n0"));
        co_await engine::NextFrame();
    }
    // The loop's last frame falls short of two seconds, so the exact total is written here.
    label->SetText(core::ToString(gold, "n0"));
    co_await engine::Seconds(kRestSeconds);
}

engine::Routine LightPlates(engine::Ref<engine::Object> plate_fx) {
    co_await engine::Seconds(kEffectSeconds);
    plate_fx->SetActive(true);
    co_await engine::Seconds(kEffectSeconds);
}

void LeaveBattle(QD::StayWhere lobby_place) {
    MeGM::ResponseWait()->Show();
    NiStub_G2C::WhereAmI = lobby_place;
    // Without a client, only the indicator and the stored place change.
    if (const auto client = BiBattleClient::Instance()) client->Exit();
}

void RetryBattle() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2PVP::Send_C_PVP_MATCH_RESTART();
}
