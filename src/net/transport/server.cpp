/*
 * Opens a listener and passes each accepted socket to AcceptCallBack, which closes it if
 * InstantiateClient returns null. These calls come on network threads.
 */
#include "net/transport/server.h"

#include "core/error.h"
#include "net/common/ex_check.h"
#include "net/transport/console_log.h"

namespace NetworkLib {

CServer::CServer(std::string serverIP, int serverPort,
                 std::shared_ptr<const CPacketPack> packetType)
    : m_packetType(std::move(packetType)),
      m_serverIP(std::move(serverIP)),
      m_serverPort(serverPort) {}

bool CServer::OpenListeningSocket(int backlog) {
    try {
        // Accepting begins inside Open, so AcceptCallBack may run before OnInitialized does. The
        // callback holds a bare `this`, which is why the listener must be gone before the object
        // is.
        m_serverSocket = Listener::Open(
            m_serverIP, m_serverPort, backlog, [this](SocketPtr socket, std::string error) {
                socket ? AcceptCallBack(socket)
                       : CLog::PrintError("SocketException Error : " + error);
            });
    } catch (const core::Error& error) {
        CLog::PrintError(error.what());
        CommonSvr::CExCheck::AssertXA(false, error.what());
        return false;
    }
    CLog::PrintLog("Server Socket Listen Success");
    OnInitialized();
    return true;
}

void CServer::AcceptCallBack(const SocketPtr& socket) {
    // The returned pointer is only tested. A client that an override has not stored elsewhere is
    // destroyed here, and its destructor abandons the session.
    if (!InstantiateClient(socket)) socket->Close();
}

std::shared_ptr<CClient> CServer::InstantiateClient(const SocketPtr& socket) {
    auto client = std::make_shared<CClient>(m_packetType);
    client->InitAccepted(socket, /*useRawPacket=*/false, /*useEncrypt=*/false);
    return client;
}

}  // namespace NetworkLib
