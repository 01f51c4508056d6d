// The service that the client talks to, as the downloaded configuration describes it.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace QD {

/// One service state's record.
class Config {
public:
    enum class State { NONE = 0, STAGE = 1, REVIEW = 2, LIVE = 3, ERROR = 100 };

    struct Version {
        Version() = default;
        explicit Version(std::string_view text) { SetVersion(text); }

        /// Reads up to three numbers between dots. Throws `core::ParseError` for any other part.
        void SetVersion(std::string_view text);
        std::string ToString() const;
        auto operator<=>(const Version&) const = default;

        uint32_t x = 0, y = 0, z = 0;
    };

    explicit Config(State state) : _state(state) {}
    State state() const { return _state; }

    /// Whether the developer tools are on.
    static bool CHEATER();

    Version version;
    std::string gateURL;
    /// Ends with a slash.
    std::string resourceURL;

    static Config ErrorState, ServiceState_Stage, ServiceState_Review, ServiceState_Live;
    /// The record in force: `ErrorState` until start-up has chosen another.
    static const Config* CurrentServiceState;

private:
    State _state;
};

}  // namespace QD
