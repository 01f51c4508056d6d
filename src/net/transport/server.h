// A TCP listener that turns accepted sockets into clients.
#pragma once

#include "net/transport/client.h"

namespace NetworkLib {

/// A derived class calls `Stop` in its own destructor.
class CServer {
public:
    /// Listens on `serverIP` alone; "0.0.0.0" is every address, and port 0 any free one.
    CServer(std::string serverIP, int serverPort, std::shared_ptr<const CPacketPack> packetType);
    virtual ~CServer() = default;

    /// Starts accepting and calls `OnInitialized`. A failure is logged.
    bool OpenListeningSocket(int backlog);
    void Stop() { m_serverSocket.reset(); }
    int Port() const { return m_serverSocket ? m_serverSocket->Port() : m_serverPort; }

    virtual void OnInitialized() {}
    virtual void Update() {}
    virtual void ExitApplication() {}

protected:
    virtual void AcceptCallBack(const SocketPtr& socket);
    /// Null refuses the socket. The server keeps no client: a derived class holds those it makes,
    /// and calls their `Listen`.
    virtual std::shared_ptr<CClient> InstantiateClient(const SocketPtr& socket);

    const std::shared_ptr<const CPacketPack> m_packetType;

private:
    const std::string m_serverIP;
    const int m_serverPort;
    std::unique_ptr<Listener> m_serverSocket;
};

}  // namespace NetworkLib
