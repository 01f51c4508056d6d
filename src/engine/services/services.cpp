/*
 * Drives the services once a frame and reports unfinished network work.
 */
#include "engine/services/services.h"

#include "core/main_thread.h"
#include "engine/services/http.h"
#include "engine/services/interval_timer.h"
#include "engine/services/socket_io_client.h"

namespace engine {

void PumpServices() {
    // Runs before the timers, so one that posted work stops does not fire.
    core::MainThread::RunPosted();
    FireDueTimers();
}

void FireDueTimers() { IntervalTimer::FireDue(); }

bool ServicesAreBusy() { return HttpRequest::AnyPending() || SocketIoClient::AnyConnecting(); }

}  // namespace engine
