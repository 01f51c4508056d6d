// The frame loop's view of everything that works in the background.
#pragma once

namespace engine {

/// Delivers finished transfers, socket events and due timers, for whoever waits between frames.
void PumpServices();
/// Fires due timers. Once a frame, before the updates; the frame delivers transfers and socket
/// events itself (`World::RunFrame`), so that they share its one budget (`core::MainThread`).
void FireDueTimers();

/// Whether an HTTP result or the outcome of a Socket.IO connect has yet to be delivered. Whoever
/// steps the clock by hand can hold it meanwhile.
bool ServicesAreBusy();

}  // namespace engine
