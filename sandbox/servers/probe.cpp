/*
 * Records the requests that pass and hands out the faults planned for them, each once.
 */
#include "sandbox/servers/probe.h"

#include <map>

namespace sandbox {
namespace {

bool enabled = false;
std::vector<Probe::Request> requests;
std::multimap<std::string, Probe::Fault, std::less<>> planned;

}  // namespace

void Probe::Enable() { enabled = true; }

bool Probe::IsEnabled() { return enabled; }

std::optional<Probe::Fault> Probe::Pass(std::string_view name, std::string json) {
    // While disabled, nothing is recorded and planned faults stay in place.
    if (!enabled) return std::nullopt;
    requests.push_back({std::string(name), std::move(json)});
    // Finds the earliest plan among equal names, so several faults for one request apply in the
    // order they were planned.
    const auto found = planned.lower_bound(name);
    if (found == planned.end() || found->first != name) return std::nullopt;
    return planned.extract(found).mapped();
}

void Probe::Plan(const std::string& name, Fault fault) { planned.emplace(name, fault); }

const std::vector<Probe::Request>& Probe::Requests() { return requests; }

}  // namespace sandbox
