// The client's fixed values, and where its content and files are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "net/define/battle_enums.h"

namespace QD {

/// The kind of a downloadable file.
enum class ResourceExtType { None = 0, PAK = 10, CCS = 20, SD = 30, HD = 40, CARD = 50 };
enum class LoaderState { None = 0, Loading = 1, Done = 2, Error = 10 };

namespace CONST {

inline constexpr uint8_t MaxEnhance = 10;
inline constexpr int MaxMailCount = 100;
inline constexpr int MaxDeckCount = 3;
inline constexpr int MaxSlotCount = 10;
inline constexpr int MaxPVPRewardCount = 5;
inline constexpr int MaxClanMember = 50;
inline constexpr int MaxChatChannel = 2000;
inline constexpr int MaxFriendCount = 30;
inline constexpr int SystemDlgAddDepth = 300;
inline constexpr int ClanCreateCost = 20000;
inline constexpr int MaxLeague = 7;
inline constexpr int Chapter1_RefID = 210001;
inline constexpr float MaxCancelTime = 10;

inline constexpr char LogoScene[] = "Logo";
inline constexpr char EntryScene[] = "Entry";
inline constexpr char TitleScene[] = "Title";
inline constexpr char LobbyScene[] = "Lobby";
inline constexpr char MainScene[] = "10_Main";
inline constexpr char RestartScene[] = "Restart";
inline constexpr char UIRoot[] = "UIRoot";

// The triggers of a unit's animator.
inline constexpr char Build[] = "Build";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char Spawn[] = "Spawn";
inline constexpr char Idle[] = "Idle";
inline constexpr char Attack[] = "Attack";
inline constexpr char Move[] = "Move";
inline constexpr char Siege[] = "Siege";
inline constexpr char Die[] = "Die";
inline constexpr char Disappear[] = "Disappear";
inline constexpr char Ability1[] = "Ability1";
inline constexpr char Ability2[] = "Ability2";
inline constexpr char Ability3[] = "Ability3";

/// Empty for a state without an animation.
std::string_view GetTriggerName(NetDefine::UNIT_STATE state);
inline std::string_view GetTriggerName(uint8_t state) {
    return GetTriggerName(static_cast<NetDefine::UNIT_STATE>(state));
}

// The separators of table text.
inline constexpr char SheetSplitters[] = "&&";
inline constexpr char RecordSplitters[] = "@@";
inline constexpr char FieldSplitterStr[] = ",";
/// Stands for a comma inside a field.
inline constexpr char ConvertedFieldSplitter[] = "##";
inline constexpr char PairSplitter = '|';

inline constexpr char Lang_Korean[] = "ko";
inline constexpr char Lang_English[] = "en";

// The resource pool's times in seconds, and its limits in bytes.
inline constexpr float poolLifeCycle = 300;
inline constexpr float poolLCCheckDelay = 30;
inline constexpr int64_t poolMemoryLimit = 100 << 20;
inline constexpr int64_t poolMemoryEmergency = 150 << 20;

// The hours in which notifications need the player's consent.
inline constexpr int NightPush_StartHour = 21;
inline constexpr int NightPush_EndHour = 8;

inline constexpr char TablePack[] = "ccs.pak";

/// The content server's folders; empty until `InitResourcePath`.
inline std::string HashTablePath, ResourcePath;
/// Takes them from the service state in force.
void InitResourcePath();

/// The name under which the hash table lists a file.
std::string GetHashTableName(ResourceExtType type, std::string_view resourceFileName);
/// The file's URL. It ends with a slash when the hash table does not list the file.
std::string GetResourcePath(ResourceExtType type, std::string_view resourceFileName);

// Folders of the player's data.
std::filesystem::path ReplayDataPath();
std::filesystem::path RankerReplayDataPath();
std::filesystem::path BannerDataPath();

}  // namespace CONST

/// The loading screen's progress bar, as the loaders see it.
namespace LOADINGSCREEN {

/// Starts it at 0.
void Init();
/// From 0 to 1.
float Progress();
void SetProgress(float progress);

}  // namespace LOADINGSCREEN
}  // namespace QD
