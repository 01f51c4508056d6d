/*
 * Stores the flags behind the lobby's badges and hands them to the screens that currently have an
 * instance. Server kinds and the client's own kinds live in two separate maps, and storing a flag
 * changes no screen until a refresh reads it back. The reward cube works differently: an alarm, or
 * a time already reached, raises its flag and updates the screens in one step.
 */
#include "ui/notice_badge.h"

#include "app/game_manager.h"
#include "app/scenes/lobby_scene.h"
#include "core/clock.h"
#include "core/log.h"
#include "lobby/achievements/achievement_screen.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/clan/clan_screen.h"
#include "lobby/home/home_screen.h"
#include "lobby/home/top_bar.h"
#include "lobby/mail/mailbox.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/social/chat_screen.h"
#include "lobby/social/friends_screen.h"
#include "net/define/constants.h"
#include "toolkit/widgets/sprite.h"

using NetDefine::NEW_NOTICE;

core::OrderedMap<NEW_NOTICE, bool> NUNotice::NewData;
core::OrderedMap<NUNotice::Type, bool> NUNotice::NewData_Other;

void NUNotice::Init() {
    FreeCubeTime = core::DateTime::MinValue();
    isGetNewCard = false;
    hasActivePVPCube = false;
}

void NUNotice::Set(NEW_NOTICE kind, bool value) { NewData.Set(kind, value); }

void NUNotice::Set(Type type, bool value) { NewData_Other.Set(type, value); }

bool NUNotice::GetNotice(NEW_NOTICE kind) { return NewData.Get(kind); }

void NUNotice::Set(const NoticeList& list) {
    // Later entries overwrite earlier ones of the same kind, and kinds absent from the list keep
    // their flags.
    for (const auto& notice : list)
        Set(static_cast<NEW_NOTICE>(notice->sNoticeIdx), notice->bNoticeOnOff);
}

// Compares the enum's numeric values, both ends included, so the kinds of one group must stay
// adjacent in the enum.
bool NUNotice::AnyNotice(NEW_NOTICE first, NEW_NOTICE last) {
    return std::ranges::any_of(NewData, [&](const auto& entry) {
        return entry.second && entry.first >= first && entry.first <= last;
    });
}

NUNotice::NoticeList NUNotice::GetNoticeListFromDic() {
    NoticeList list;
    for (const auto& [kind, flag] : NewData) {
        auto& notice = list.AddNew();
        notice.sNoticeIdx = static_cast<int16_t>(kind);
        notice.bNoticeOnOff = flag;
    }
    return list;
}

void NUNotice::RefreshAll(const NoticeList& list) {
    // Only the kinds are taken from the list. The flags come from the store, so the list has to be
    // stored first for its values to appear.
    for (const auto& notice : list) Refresh(static_cast<NEW_NOTICE>(notice->sNoticeIdx));
}

// The home screen and the top bar are told of every kind; the chain below then picks the one
// screen that owns the kind. The ranges for mail, achievements and chapters rely on the order of
// the enum.
void NUNotice::Refresh(NEW_NOTICE kind) {
    if (const auto home = LH_Main::Instance()) home->RefreshNotice(kind);
    if (const auto bar = NP_Top::Instance()) bar->RefreshNotice(kind);

    const bool flag = GetNotice(kind);
    if (kind == NEW_NOTICE::SEASON) {
        if (const auto hub = LH_PVP::Instance()) hub->RefreshNew_RewardSeason();
    } else if (kind == NEW_NOTICE::FRIEND) {
        if (const auto friends = LH_Friend::Instance()) friends->RefreshNew(flag);
    } else if (kind == NEW_NOTICE::CLAN) {
        if (const auto clan = LH_Clan::Instance()) clan->sp_New->object().SetActive(flag);
    } else if (kind >= NEW_NOTICE::POST && kind <= NEW_NOTICE::CASHPOST) {
        if (const auto mailbox = LH_Mail::Instance()) mailbox->RefreshNew(kind, flag);
    } else if (kind >= NEW_NOTICE::ACHIEVE_DAY && kind <= NEW_NOTICE::ACHIEVE_NORMAL) {
        if (const auto achievements = LH_Achieve::Instance()) achievements->RefreshNew(kind, flag);
    } else if (kind >= NEW_NOTICE::STAR_CH1 && kind <= NEW_NOTICE::STAR_CH4) {
        if (const auto chapters = LH_ChapterSelect::Instance()) chapters->RefreshNew(kind, flag);
    }
}

void NUNotice::Refresh(Type type) {
    // Of the client's own kinds only the two chats are drawn from here, and only while the lobby
    // scene exists.
    if ((type != Type::Chat && type != Type::Chat_Clan) || !SH_Main::Instance()) return;
    if (const auto chat = LH_Chat::Instance()) chat->RefreshNew(type, NewData_Other.Get(type));
    // The bar has a single chat mark for both channels, so it stays lit until both flags are off.
    if (const auto bar = NP_Top::Instance())
        bar->RefreshChatNotice(NewData_Other.Get(Type::Chat) || NewData_Other.Get(Type::Chat_Clan));
}

void NUNotice::RefreshOtherAll() {
    for (const Type type : NewData_Other.Keys()) Refresh(type);
}

void NUNotice::SetAlarmTimer(Type type, core::DateTime nextActiveTime) {
    if (type != Type::PVP_CUBE) return;
    core::LogInfo("PVPCubeTime : {}", nextActiveTime.ToString());
    // Stopped before the early returns below, so that a time meaning "none" also cancels an alarm
    // set earlier.
    StopAlarmTimer(type);
    hasActivePVPCube = false;
    // These values mean that no cube is waiting. They must be sorted out before the subtraction,
    // since the minimum and the epoch lie in the past and would raise the badge at once.
    for (const core::DateTime none :
         {core::DateTime::MaxValue(), core::DateTime::MinValue(),
          NetDefine::SERVER_TIME::ZeroTime(), core::DateTime::UnixEpoch()}) {
        if (nextActiveTime == none) return;
    }
    const double milliseconds = (nextActiveTime - core::Clock::Now()).TotalMilliseconds();
    // A time already reached needs no timer. One 90 seconds ahead sets a timer of 90000
    // milliseconds.
    if (milliseconds <= 0) return NewNotice_PVP_Cube_Enable();
    MeGM::SetAlarmTimer(static_cast<int>(type), NewNotice_PVP_Cube_Enable, milliseconds, false);
}

void NUNotice::StopAlarmTimer(Type type) {
    // An empty callback takes the place of the one stored under this type's number. The cube flag
    // is left as it was.
    MeGM::SetAlarmTimer(static_cast<int>(type), nullptr, 0, false);
}

void NUNotice::NewNotice_PVP_Cube_Enable() {
    // Set before the screens are told, so that they find the new value when they refresh.
    hasActivePVPCube = true;
    if (const auto home = LH_Main::Instance()) home->RefreshNew_PVP();
    if (const auto hub = LH_PVP::Instance()) hub->RefreshNew_RewardCube();
}
