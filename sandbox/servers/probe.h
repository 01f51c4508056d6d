// What a test can see of the traffic, and the faults it can put into it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/define/error_num.h"

namespace sandbox {

/// Does nothing until it is enabled.
class Probe {
public:
    struct Fault {
        /// With `Cut` the request takes effect, but its link ends before the reply leaves.
        enum class Kind { Error, Malformed, Silence, Cut };
        Kind kind = Kind::Error;
        Protocol::ErrorNum error{};
    };
    struct Request {
        std::string name;
        /// A battle message has its members as JSON, and a download nothing.
        std::string json;
    };

    static void Enable();
    static bool IsEnabled();

    /// A request is named by its class, and a download by its file. Returns the fault that was
    /// planned for it, which applies once.
    static std::optional<Fault> Pass(std::string_view name, std::string json = {});
    static void Plan(const std::string& name, Fault fault);
    static const std::vector<Request>& Requests();
};

}  // namespace sandbox
