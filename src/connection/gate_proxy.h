// Builds and sends the two requests to the gate. The answers go to `NiStub_Gate2C`.
#pragma once

class NiProxy_C2Gate {
public:
    static void Request_C_A_REQ_HASH_TOKEN();
    static void Request_C_A_LOGIN();
};
