// The addresses through which a test arranges and inspects the sandbox. `--control` opens them.
#pragma once

#include "sandbox/transport/web_server.h"

namespace sandbox {

/// docs/sandbox.md lists the commands. Throws `core::Error` for one that is malformed.
WebResponse RunControlCommand(const std::string& command, const WebRequest& request);

}  // namespace sandbox
