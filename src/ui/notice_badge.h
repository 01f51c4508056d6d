// The state behind the lobby's "new" badges. It lasts as long as the process, and is pushed to
// whichever screens exist.
#pragma once

#include <map>

#include "core/ordered_map.h"
#include "net/define/social_enums.h"
#include "net/protocol/game/player_records.h"

class NUNotice {
public:
    /// The kinds that the client keeps for itself.
    enum class Type {
        Chat = 1,
        Chat_Clan = 2,
        Shop = 10,
        PVP = 20,
        PVP_CUBE = 21,
        PVP_SEASON = 22
    };
    using NoticeList = NetworkLib::List<Protocol::CGamePacket::CNewNotice>;

    static core::OrderedMap<NetDefine::NEW_NOTICE, bool> NewData;
    static core::OrderedMap<Type, bool> NewData_Other;
    static inline core::DateTime FreeCubeTime;
    /// The last match brought a new card.
    static inline bool isGetNewCard = false;
    /// A reward cube can be opened now.
    static inline bool hasActivePVPCube = false;

    /// Resets the three single values, and keeps the flags.
    static void Init();

    /// These only store; screens change on a refresh.
    static void Set(const NoticeList& list);
    static void Set(NetDefine::NEW_NOTICE kind, bool value);
    static void Set(Type type, bool value);
    static bool GetNotice(NetDefine::NEW_NOTICE kind);
    /// Whether the flag of any kind from `first` to `last` is on.
    static bool AnyNotice(NetDefine::NEW_NOTICE first, NetDefine::NEW_NOTICE last);
    /// In the order in which the kinds were first stored.
    static NoticeList GetNoticeListFromDic();

    static void RefreshAll(const NoticeList& list);
    static void Refresh(NetDefine::NEW_NOTICE kind);
    static void Refresh(Type type);
    static void RefreshOtherAll();

    /// For `PVP_CUBE`: raises the badge at that local time, in place of any earlier alarm.
    static void SetAlarmTimer(Type type, core::DateTime nextActiveTime);
    static void StopAlarmTimer(Type type);

private:
    static void NewNotice_PVP_Cube_Enable();
};

/// The warehouse's new mark. It is kept, but no screen draws it.
class NUNew {
public:
    enum class TYPE { WAREHOUSE = 6 };

    static inline std::map<int, bool> warehouseConditions;

    static void SetNew(TYPE type, int cond, bool value) {
        if (type == TYPE::WAREHOUSE) warehouseConditions[cond] = value;
    }
    static void MergeNew(TYPE type, int cond, bool value) {
        if (type == TYPE::WAREHOUSE) warehouseConditions[cond] |= value;
    }
    static void Clear(TYPE type, int cond) { SetNew(type, cond, false); }
};
