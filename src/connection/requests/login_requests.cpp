// The requests that describe this device and its player to the gate and the game server.
#include "app/options.h"
#include "connection/game_proxy.h"
#include "connection/gate_proxy.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/services/device.h"
#include "net/define/account_enums.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/gate_messages.h"
#include "platform/service_manager.h"
#include "tutorial/tutorial_manager.h"

using namespace Protocol::CGamePacket;
using namespace Protocol::CGatePacket;
using namespace NetDefine;

namespace {

/// The members that both logins have.
void DescribeClient(auto& login) {
    // A template, so both login messages need these members under the same names; a member that
    // only one has belongs in its own `SetDeviceLoginInfo`.
    login.nSvcID = core::Settings::Current().Integer("platform.service_id");
    // This and the next two are fixed values, not read from the device.
    login.nPubType = ToInt(PUB_TYPE::VPA);
    login.bDevideType = ToInt(CLIENT_DEVICE::AOS);
    login.sMarketType = ToInt(MARKET_TYPE::GOOGLE_STORE);
    // The service manager is used without a null check, so it has to exist before either login is
    // sent.
    login.strCountryCode = SDKManager::Instance()->GetCountryCode();
    login.strClientVer = engine::Device::AppVersion();
}

}  // namespace

void NiProxy_C2Gate::Request_C_A_REQ_HASH_TOKEN() {
    C_A_REQ_HASH_TOKEN request;
    CiNetworkMgr::SendRequest(request);
}

void NiProxy_C2Gate::Request_C_A_LOGIN() {
    C_A_LOGIN request;
    CiNetworkMgr::SetDeviceLoginInfo(request);
    CiNetworkMgr::SendRequest(request);
}

void CiNetworkMgr::SetDeviceLoginInfo(C_A_LOGIN& request) {
    DescribeClient(request);
    // The gate gets the stored id as `strPubID`. The game server gets that id as `strDeviceNum`,
    // and its `strPubID` is the user name.
    request.strPubID = QD::OPTION::INFO::ID;
    request.strVpaCode = SDKManager::Instance()->vpaCode;
    request.strPubToken = SDKManager::Instance()->vpToken;
}

void NiProxy_C2G::Request_C_G_LOGIN(const std::string& user_name) {
    core::LogInfo("[User ID] : {} [Client Version] : {}", user_name, engine::Device::AppVersion());
    C_G_LOGIN request;
    request.strPubID = user_name;
    // Fills in the rest and leaves `strPubID` alone, so the name set above survives.
    SetDeviceLoginInfo(request);
    CiNetworkMgr::SendRequest(request);
}

void NiProxy_C2G::SetDeviceLoginInfo(C_G_LOGIN& request) {
    DescribeClient(request);
    request.strDeviceNum = QD::OPTION::INFO::ID;
    request.strOSVer = engine::Device::OperatingSystem();
    // These two come from the gate and are 0 until it has answered, so the gate login has to come
    // before this one.
    request.PubIdx = CiNetworkMgr::PubIdx;
    request.LoginKey = CiNetworkMgr::LoginKey;
    const auto tutorial = TUTO::TManager::Instance();
    // Without a tutorial manager the flag is false; the null check has to stay on the left of
    // `&&`.
    request.bForceTuto = tutorial && tutorial->TEST_OPENING;
    request.nSNSType = SDKManager::Instance()->nMemType();
    // The login reports the push switches too, so `Request_C_G_PUSH_OPTION` is needed only when
    // they change later.
    request.listPushOption = GetPushOption();
}

// Builds a new list from the current options on each call, with an entry for a switch that is off
// as well as for one that is on.
List<PushOption> NiProxy_C2G::GetPushOption() {
    List<PushOption> options;
    const auto add = [&](PUSH_OPTION kind, bool on) {
        // The new entry is filled in before the next `AddNew`, so the reference is not kept while
        // the list grows.
        PushOption& option = options.AddNew();
        option.bPushOptIndex = static_cast<uint8_t>(kind);
        option.bOptionOnOff = on;
    };
    add(PUSH_OPTION::EVENT, QD::OPTION::PUSH::Event);
    add(PUSH_OPTION::CHARGE_APVE, QD::OPTION::PUSH::FullAP);
    add(PUSH_OPTION::REWARD, QD::OPTION::PUSH::Reward);
    add(PUSH_OPTION::CHARGE_CUBE, QD::OPTION::PUSH::FullWP);
    add(PUSH_OPTION::NIGHTTIME, QD::OPTION::PUSH::NightAlarm);
    return options;
}
