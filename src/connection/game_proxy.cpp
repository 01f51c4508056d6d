/*
 * Passes a built request by reference to `CiNetworkMgr::SendRequest`, without copying it.
 */
#include "connection/game_proxy.h"

#include "connection/network_manager.h"

void NiProxy_C2G::Send(NetworkLib::CPacketUnit& request) { CiNetworkMgr::SendRequest(request); }
