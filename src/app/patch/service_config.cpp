/*
 * Turns the downloaded text into the service that a build may use. ReadStates copies versions and
 * addresses into the shared Config states and returns those that the text lists. ChooseService
 * tries only these, in the order live, review, stage, because an unlisted state may still hold
 * older values.
 */
#include "app/patch/service_config.h"

#include "app/constants.h"
#include "core/error.h"
#include "core/log.h"
#include "core/text.h"
#include "data/table/table_text.h"

using QD::Config;

namespace {

enum Field { kState = 1, kVersion, kGateUrl, kResourceUrl, kFieldCount };

std::string EscapeLineBreaks(std::string_view text) {
    std::string escaped(text);
    // The pair goes first, so that "\r\n" becomes one "/n" and not two.
    for (const char* line_break : {"\r\n", "\r", "\n"}) {
        escaped = core::Replace(escaped, line_break, "/n");
    }
    return core::Replace(escaped, ":/n", "://n");
}

/// Without the sheet's header.
std::vector<std::string> RecordsOfPlatform(const std::string& text) {
    for (const auto& records : PVPServer::SplitSheets(text)) {
        if (records[0].starts_with("AOS")) return {records.begin() + 1, records.end()};
    }
    return {};
}

// Matches by prefix and expects lower case, which the caller provides. Null means a state this
// program does not use.
Config* StateNamed(const std::string& name) {
    if (name.starts_with("stage")) return &Config::ServiceState_Stage;
    if (name.starts_with("review")) return &Config::ServiceState_Review;
    if (name.starts_with("live")) return &Config::ServiceState_Live;
    return nullptr;
}

std::set<const Config*> ReadStates(std::string_view text) {
    std::set<const Config*> listed;
    for (const std::string& record : RecordsOfPlatform(EscapeLineBreaks(text))) {
        const auto fields = core::Split(record, QD::CONST::FieldSplitterStr);
        // Only the name is needed at this point. A record of an unknown state is skipped before
        // its length is checked, so it may be short.
        if (fields.size() <= kState) throw core::ParseError("a record names no state");
        Config* state = StateNamed(core::ToLower(fields[kState]));
        if (!state) continue;
        if (fields.size() < kFieldCount) throw core::ParseError("a record is too short");
        state->version = Config::Version(fields[kVersion]);
        state->gateURL = fields[kGateUrl];
        state->resourceURL = fields[kResourceUrl];
        // If a state is listed twice, the later record overwrites the earlier.
        listed.insert(state);
    }
    if (listed.empty()) throw core::ParseError("it lists no service");
    return listed;
}

}  // namespace

ServiceChoice ChooseService(std::string_view config_text, Config::Version build) {
    const auto listed = ReadStates(config_text);
    const Config& live = Config::ServiceState_Live;
    const Config& review = Config::ServiceState_Review;
    const Config& stage = Config::ServiceState_Stage;
    core::LogInfo("Build : {}", build.ToString());
    core::LogInfo("Live : {}", live.version.ToString());
    core::LogInfo("Review : {}", review.version.ToString());
    core::LogInfo("Stage : {}", stage.version.ToString());

    // A build no newer than live is settled here. With live at x 1 and y 4, a build of 1 and 4
    // uses it, while one of 1 and 3 must update and never reaches review or stage.
    if (listed.contains(&live) && build <= live.version) {
        if (build.x == live.version.x && build.y == live.version.y) return {&live};
        return {.refusal = ServiceChoice::Refusal::NeedsUpdate};
    }
    // Review needs the exact version, while stage also accepts newer builds.
    if (listed.contains(&review) && build == review.version) return {&review};
    if (listed.contains(&stage) && build >= stage.version) return {&stage};
    return {.refusal = ServiceChoice::Refusal::WrongVersion};
}
