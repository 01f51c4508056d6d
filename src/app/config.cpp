/*
 * Holds the service states' records and a pointer to the one in force, and converts versions
 * between text and numbers.
 */
#include "app/config.h"

#include "core/parse.h"
#include "core/text.h"

namespace QD {

Config Config::ErrorState(State::ERROR);
Config Config::ServiceState_Stage(State::STAGE);
Config Config::ServiceState_Review(State::REVIEW);
Config Config::ServiceState_Live(State::LIVE);
const Config* Config::CurrentServiceState = &ErrorState;

void Config::Version::SetVersion(std::string_view text) {
    const auto parts = core::Split(text, ".");
    uint32_t* const numbers[] = {&x, &y, &z};
    // "1.2" leaves z as it was, and parts after the third are ignored.
    for (size_t i = 0; i < std::min(parts.size(), std::size(numbers)); ++i) {
        *numbers[i] = core::Parse<uint32_t>(parts[i]);
    }
}

std::string Config::Version::ToString() const { return fmt::format("{}.{}.{}", x, y, z); }

bool Config::CHEATER() {
    // ErrorState is neither, so the tools stay off until a state is chosen.
    const State state = CurrentServiceState->state();
    return state == State::NONE || state == State::STAGE;
}

}  // namespace QD
