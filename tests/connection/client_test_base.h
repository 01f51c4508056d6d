// The client without a scene: the game manager with its system popups, and nothing else.
#pragma once

#include "app/game_manager.h"
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "handlers/game_handlers.h"
#include "net/packet/json_form.h"
#include "tests/app/shell_test_base.h"

class ClientTest : public ShellTest {
protected:
    ClientTest() {
        Build("use: shell/game_manager");
        NiStub_G2C::Clear();
        CiNetworkMgr::webClient = std::make_shared<CltNet::CCltSocketIONet>();
    }
    ~ClientTest() override {
        CiNetworkMgr::CloseConnections();
        MeGM::SetInputBlockAll(false);
    }

    /// As if the game server had sent it.
    static void Receive(const NetworkLib::CPacketUnit& reply) {
        NiStub_G2C::Dispatch(reply.Name(), NetworkLib::ToJsonString(reply));
    }
    static bool IsWaiting() { return MeGM::ResponseWait()->object().IsActive(); }

    /// Expects at least one error line, each containing `part`, and forgets the log.
    void TakeErrors(const std::string& part) {
        EXPECT_THAT(log.Errors(), testing::Not(testing::IsEmpty()));
        EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr(part)));
        log.Clear();
    }
};
