/*
 * Maps unit states to animator triggers and builds the places of content: URLs on the content
 * server and folders in the player's data. InitResourcePath has to run before GetResourcePath,
 * which otherwise starts from an empty prefix. The progress functions pass straight through to the
 * loading screen that MeGM gives.
 */
#include "app/constants.h"

#include "app/config.h"
#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/resources/data_loader.h"
#include "core/text.h"
#include "engine/services/device.h"

namespace QD::CONST {

std::string_view GetTriggerName(NetDefine::UNIT_STATE state) {
    using enum NetDefine::UNIT_STATE;
    switch (state) {
        case IDLE: return Idle;
        case CREATE: return Spawn;
        case MOVE:
        case CHASE: return Move;
        case ATTACK: return Attack;
        case SIEGE: return Siege;
        case DIE: return Die;
        case BUILD: return Build;
        default: return {};
    }
}

void InitResourcePath() {
    const std::string& url = Config::CurrentServiceState->resourceURL;
    // Joined without a separator, since `resourceURL` ends with a slash. These are copies, so a
    // later change of service state needs another call.
    HashTablePath = url + "no-cache/aos";
    ResourcePath = url + "aos";
}

std::string GetHashTableName(ResourceExtType type, std::string_view resourceFileName) {
    std::filesystem::path name = core::ToLower(resourceFileName);
    // For PAK, "Unit01.CSV" becomes "unit01.pak" and "Unit01" gains the ending. Types other than
    // these three keep the name's own extension.
    if (type == ResourceExtType::PAK) name.replace_extension("pak");
    if (type == ResourceExtType::SD) name.replace_extension("sd");
    if (type == ResourceExtType::HD) name.replace_extension("hd");
    return name.string();
}

std::string GetResourcePath(ResourceExtType type, std::string_view resourceFileName) {
    return ResourcePath + "/" + CiDataLoader::GetFilePath(GetHashTableName(type, resourceFileName));
}

std::filesystem::path ReplayDataPath() { return engine::Device::DataFolder() / "Replay"; }
std::filesystem::path BannerDataPath() { return engine::Device::DataFolder() / "Banner"; }
std::filesystem::path RankerReplayDataPath() {
    return engine::Device::DataFolder() / "RankerReplayDataPath";
}

}  // namespace QD::CONST

namespace QD::LOADINGSCREEN {

void Init() { SetProgress(0); }
float Progress() { return MeGM::LoadingScreen()->Progress(); }
void SetProgress(float progress) { MeGM::LoadingScreen()->SetProgress(progress); }

}  // namespace QD::LOADINGSCREEN
