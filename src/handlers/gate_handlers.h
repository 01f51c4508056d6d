// Takes the client through the gate login and on to the game server.
#pragma once

class NiStub_Gate2C {
public:
    /// Attaches the handlers to a gate connection that has just been created.
    static void Init();
};
