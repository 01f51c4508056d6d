// The frame loop's view of everything that works in the background.
#pragma once

namespace engine {

/// Delivers finished transfers, socket events and due timers. Once a frame, before the updates.
void PumpServices();

/// Whether an HTTP result or the outcome of a Socket.IO connect has yet to be delivered. Whoever
/// steps the clock by hand can hold it meanwhile.
bool ServicesAreBusy();

}  // namespace engine
