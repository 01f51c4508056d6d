// A fixture for popups and lobby screens: the game manager with all its windows, a few table
// records, and a game server that only listens.
#pragma once

#include "app/game_manager.h"
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "core/files.h"
#include "data/client/card_records.h"
#include "data/client/info_records.h"
#include "engine/services/device.h"
#include "handlers/game_handlers.h"
#include "tests/toolkit/ui_test_base.h"
#include "tests/ui/texts.h"
#include "ui/window_stack.h"

class LobbyTest : public UiTest {
protected:
    struct ListeningServer : CltNet::CCltSocketIONet {
        void SendPacket(NetworkLib::CPacketUnit& message) override {
            names.emplace_back(message.Name());
            last_text = ToJsonString(message);
            if (IsWaiting()) waited_for.emplace_back(message.Name());
        }

        std::vector<std::string> names;
        /// Those sent while the wait indicator was up, which alone have a time limit for a reply.
        std::vector<std::string> waited_for;
        std::string last_text;
    };

    LobbyTest() {
        engine::Device::SetFolders(home_.Path() / "data", home_.Path() / "cache");
        LoadTexts(kEnglish);
        NiStub_G2C::Clear();
        CiNetworkMgr::webClient = server;
        // The game manager brings its own interface root.
        ui.SetActive(false);
        engine::Instantiate("shell/game_manager");
        MeGM::DarkCurtain()->Off();
    }
    ~LobbyTest() override {
        NUStack::Clear();
        CiNetworkMgr::webClient = nullptr;
    }

    /// Builds those of lobby/windows/.
    void AddWindows(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            engine::Instantiate("lobby/windows/" + name, MeGM::Instance()->go_UIRoot.get());
        RunFrames();
    }

    static void AddCardRecord(int id, int grade, const std::string& name) {
        const auto card = std::make_shared<DiUnit>();
        const auto info = std::make_shared<DiInfo>();
        card->refID = info->refID = id;
        card->grade = grade;
        card->useCost = 10 * grade;
        info->iconName = "icon_card_info_0" + std::to_string(1 + id % 6);
        CiContainer<DiCard>::Add(card);
        CiContainer<DiInfo>::Add(info);
        CiTextContainer::Add(id, name);
    }

    static bool Shows(const std::string& text) {
        return std::ranges::count(toolkit::VisibleTexts(), text) > 0;
    }
    static bool IsWaiting() { return MeGM::ResponseWait()->object().IsActive(); }

    /// The names of the requests since the last call.
    std::vector<std::string> TakeSent() { return std::exchange(server->names, {}); }

    std::shared_ptr<ListeningServer> server = std::make_shared<ListeningServer>();

private:
    core::TemporaryFolder home_;
};
