/*
 * Keeps the player's options in the preference store and puts them into effect. Load fills the
 * variables from the store, and the Apply functions pass those variables on to sound, rendering,
 * notifications and the battle display, so Load has to come first. Assigning to a Saved value ends
 * in a SaveValue overload that writes it at once. Load assigns in the same way, so the defaults it
 * falls back on are stored too.
 */
#include "app/options.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/scenes/lobby_scene.h"
#include "app/sound_manager.h"
#include "battle_fx/lobby_model.h"
#include "battle_hud/battle_hud.h"
#include "core/text.h"
#include "engine/render/light.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "platform/service_manager.h"

using engine::Preferences;

namespace QD::OPTION {
namespace {

constexpr char kWatchedKey[] = "RankerVideo";
constexpr char kMorning[] = "오전";
constexpr char kAfternoon[] = "오후";

// Any device language other than Korean gives English.
std::string DeviceLanguage() {
    const bool korean = engine::Device::SystemLanguage() == CONST::Lang_Korean;
    return korean ? CONST::Lang_Korean : CONST::Lang_English;
}

/// As "2024-05-17 오후 1:05:09".
std::string ToKoreanDate(core::DateTime date) {
    return fmt::format("{} {} {}", date.ToString("yyyy-MM-dd"),
                       date.Hour() < 12 ? kMorning : kAfternoon, date.ToString("h:mm:ss"));
}

std::optional<core::DateTime> FromKoreanDate(std::string_view text) {
    const auto parts = core::Split(text, " ");
    if (parts.size() != 3 || (parts[1] != kMorning && parts[1] != kAfternoon)) return std::nullopt;
    // Pads the time to eight characters, so "1:05:09" becomes "01:05:09" before it is parsed.
    const auto date = core::DateTime::TryParse(fmt::format("{} {:0>8}", parts[0], parts[2]));
    if (!date) return std::nullopt;
    // Turns the 12-hour clock into 24 hours. For 1 in the afternoon the shift is 1 - 1 + 12 = 12,
    // giving 13; for 12 in the morning it is 0 - 12 + 0 = -12, giving 0; for 12 in the afternoon
    // it is 0.
    return date->AddHours(date->Hour() % 12 - date->Hour() + (parts[1] == kAfternoon ? 12 : 0));
}

// The type comes from the option alone, and the fallback is converted to it. Numbers, flags and
// enums are all stored as integers.
template <typename T>
void LoadNumber(Saved<T>& option, std::type_identity_t<T> fallback) {
    option = static_cast<T>(Preferences::GetInt(option.Key(), static_cast<int>(fallback)));
}

void LoadWatchedReplays() {
    // Emptied first, so that loading again does not double the list.
    ETC::hofWatchInfoList.clear();
    for (const std::string& digits : core::Split(Preferences::GetString(kWatchedKey), ",", true)) {
        if (const auto id = ObjectId::TryParse(digits)) ETC::hofWatchInfoList.push_back(*id);
    }
}

// Null while there is no lobby scene; the quality functions then leave the model out.
engine::Ref<DiSetUnitHD> LobbyModel() {
    return SH_Main::Instance() ? SH_Main::Instance()->CurrentUnitHD : nullptr;
}

int QualityOf(bool on) { return static_cast<int>(on ? QualityLevel::High : QualityLevel::Low); }

void Save_RankerVideo() {
    std::string text;
    // Each id goes in front with its comma, so 1, 2, 3 is stored as ",3,2,1". The order turns
    // round with each save and load, which does no harm to Watched, since it only looks for
    // membership.
    for (const ObjectId& id : ETC::hofWatchInfoList) text.insert(0, "," + id.ToString());
    Preferences::SetString(kWatchedKey, text);
}

}  // namespace

void SaveValue(const char* key, int value) { Preferences::SetInt(key, value); }

void SaveValue(const char* key, core::DateTime value) {
    Preferences::SetString(key, ToKoreanDate(value));
}

void SaveValue(const char* key, const std::string& value) {
    Preferences::SetString(key, value.empty() ? DeviceLanguage() : value);
}

void Load() {
    for (Saved<bool>* option :
         {&GAME::BGM, &GAME::SE, &GAME::GQ, &GAME::SQ, &GAME::IsBarUp, &PUSH::Event, &PUSH::FullAP,
          &PUSH::Reward, &PUSH::FullWP, &PUSH::NightAlarm}) {
        LoadNumber(*option, true);
    }
    LoadNumber(GAME::RQ, QualityLevel::High);
    LoadNumber(GAME::FRAME, FrameRateLevel::Medium);
    // The fallback is the value already held, so on a first run each button keeps its own text id,
    // such as 200060 for the first.
    for (Saved<int>& chat : GAME::BattleChat) LoadNumber(chat, chat.Get());

    ETC::clanHistoryLastReadTime =
        FromKoreanDate(Preferences::GetString(ETC::clanHistoryLastReadTime.Key()))
            .value_or(core::DateTime::MinValue());
    LoadWatchedReplays();
    LoadNumber(ETC::leagueState, NetDefine::PVP_LEAGUE_PROMOTION::NONE);

    const std::string language = Preferences::GetString(INFO::Language.Key());
    const bool known = language == CONST::Lang_Korean || language == CONST::Lang_English;
    INFO::Language = known ? language : DeviceLanguage();
    INFO::Version = engine::Device::AppVersion();
}

void ETC::Watch(ObjectId id) {
    // Keeps the list free of duplicates and spares the store a needless write.
    if (Watched(id)) return;
    hofWatchInfoList.push_back(id);
    Save_RankerVideo();
}

bool ETC::Watched(ObjectId id) { return std::ranges::count(hofWatchInfoList, id) > 0; }
void ETC::DeleteOldRankerReplay(ObjectId id) { std::erase(hofWatchInfoList, id); }

void ApplyBGM() { CiSoundMgr::SetBGM(GAME::BGM); }
void ApplySE() { CiSoundMgr::SetSE(GAME::SE); }
void ApplyRQ() { MeGM::ChangeResolution(); }
void ApplyFrame() { engine::Time::SetTargetFrameRate(static_cast<int>(GAME::FRAME.Get())); }
void ApplyEvent() { SDKManager::Instance()->SetPushAgreement(PUSH::Event); }
void ApplyLanguage() { MeGM::ChangeLanguage(); }

void ApplyGQ() {
    if (const auto model = LobbyModel()) model->SetMaterialQuality(QualityOf(GAME::GQ));
}

engine::Light* ApplySQ() {
    const auto lights = engine::World::FindAll<engine::Light>();
    // Reaches the lights that exist at the time of the call; one created later needs another call.
    for (engine::Light* light : lights) light->shadows = GAME::SQ;
    if (const auto model = LobbyModel()) model->SetShadowQuality(QualityOf(GAME::SQ));
    return lights.empty() ? nullptr : lights.front();
}

void ApplyBarPosition() {
    if (const auto hud = UH_Battle::Instance()) hud->RefreshBarPosition();
}

}  // namespace QD::OPTION
