// A game manager with its popups, a profile of its own, and a game server that only takes notes.
#pragma once

#include "app/game_manager.h"
#include "app/options.h"
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "core/files.h"
#include "core/text.h"
#include "engine/services/device.h"
#include "platform/desktop/event_journal.h"
#include "platform/service_manager.h"
#include "tests/platform/scripted_sdk.h"
#include "tests/toolkit/ui_test_base.h"
#include "tests/ui/texts.h"

class PlatformTest : public UiTest {
protected:
    // It never answers, so whatever waits for the server goes on waiting.
    struct NotingServer : CltNet::CCltSocketIONet {
        void SendPacket(NetworkLib::CPacketUnit& message) override {
            // Kept as JSON under the message's name, so tests can read a field without knowing the
            // packet's type.
            received[std::string(message.Name())].push_back(
                VPA::JsonValue::Parse(ToJsonString(message)));
        }
        std::map<std::string, std::vector<VPA::JsonValue>> received;
    };

    PlatformTest() {
        // Must come before StartProgram, so that the program finds its profile in this test's own
        // folder.
        engine::Device::SetFolders(home.Path() / "data", home.Path() / "cache");
        QD::OPTION::INFO::Language = "en";
        StartProgram();
    }
    ~PlatformTest() override {
        // The client and the account's SDK hang on globals that outlive the fixture, so they are
        // dropped before its server and folder go.
        CiNetworkMgr::webClient = nullptr;
        VPA::VPAccount::Instance().Attach(nullptr);
    }

    /// Only the profile's files survive from the program before.
    void StartProgram() {
        CiNetworkMgr::webClient = nullptr;
        engine::World::Reset();
        VPA::VPAccount::Instance().Attach(nullptr);
        LoadTexts(kEnglish);
        engine::Instantiate("shell/game_manager");
        MeGM::DarkCurtain()->Off();
        MeGM::bRestart = false;
        // Connected last, so nothing sent while the old world goes and the new one is built is
        // noted. It is the same server each time, so its notes run on across restarts.
        CiNetworkMgr::webClient = server;
    }

    static SDKManager& Services() { return *SDKManager::Instance(); }
    static bool IsWaiting() { return MeGM::ResponseWait()->object().IsActive(); }
    static std::string ScreenText() { return core::Join(toolkit::VisibleTexts(), "|"); }

    /// One member of each journalled event of that name.
    static std::vector<std::string> Journalled(const char* event, const char* member) {
        std::vector<std::string> values;
        // As text, numbers and strings compare alike: a price of 4990000 is read as "4990000".
        for (const auto& data : EventJournal().Read(event)) values.push_back(data[member].AsText());
        return values;
    }

    core::TemporaryFolder home;
    std::shared_ptr<NotingServer> server = std::make_shared<NotingServer>();
};
