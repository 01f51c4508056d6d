// queenfall-sandbox as a child process on free ports, with the controls that tests need.
#pragma once

#include <gmock/gmock.h>

#include "core/build_info.h"
#include "core/files.h"
#include "core/settings.h"
#include "core/text.h"
#include "engine/services/http.h"
#include "net/define/error_num.h"
#include "net/packet/json_form.h"
#include "net/packet/packet_unit.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/game/player_records.h"
#include "tests/support/child_process.h"
#include "tests/support/wait.h"

struct SandboxOptions {
    /// How new accounts begin: "fresh" (in the tutorial), "graduate" or "veteran".
    std::string preset = "graduate";
    /// Replace those of sandbox/settings.yaml.
    std::map<std::string, std::string> settings{{"sandbox.search_ms", "50"}};
    /// The folder of a sandbox that runs already, to use in place of a new one.
    std::optional<std::filesystem::path> borrowed{};
};

class SandboxProcess {
    static constexpr std::chrono::seconds kLongestPortWait{20};

public:
    /// The parts of a stored account that tests look at.
    struct Account : NetworkLib::CNetObjTypeBase {
        Protocol::CGamePacket::CUserInfo user;
        NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo> cards;
        NetworkLib::List<Protocol::CGamePacket::CInvenItemInfo> items;
        NetworkLib::List<Protocol::CGamePacket::CChapterInfo> stages;
        int energy = 0;
        NET_RECORD(Account, user, cards, items, stages, energy);
    };

    explicit SandboxProcess(SandboxOptions options = {})
        : preset_(options.preset), folder_(options.borrowed.value_or(own_folder_.Path())) {
        if (options.borrowed) {
            settings_ = core::Settings::Load(SettingsFile());
            return;
        }
        settings_ = core::Settings::Load(core::SourceFolder() / "sandbox/settings.yaml");
        settings_.Set("sandbox.web_port", "0");
        settings_.Set("sandbox.battle_port", "0");
        for (const auto& [name, value] : options.settings) settings_.Set(name, value);
        Start();
    }

    /// After `Kill`, on the same ports and with the same accounts. A port that `Kill` gave back may
    /// meanwhile be the local end of another program's connection, which soon ends; until then
    /// the sandbox cannot listen on it and stops, and it is started again.
    void Start() {
        const auto given = folder_ / "given.yaml";
        if (!core::WriteFileAtomically(given, settings_.ToYaml())) throw core::Error("no settings");
        const auto deadline = std::chrono::steady_clock::now() + kLongestPortWait;
        for (;;) {
            std::filesystem::remove(SettingsFile());
            process_.emplace(std::vector<std::string>{core::BuildFolder() / "bin/queenfall-sandbox",
                                                      "--control", "--seed=1", "--settings", given,
                                                      "--data", folder_, "--preset", preset_});
            if (!Eventually([&] { return exists(SettingsFile()) || process_->ExitStatus(); }))
                throw core::Error("the sandbox did not start");
            if (!process_->ExitStatus()) break;
            if (std::chrono::steady_clock::now() > deadline)
                throw core::Error("the sandbox did not start");
        }
        settings_ = core::Settings::Load(SettingsFile());
    }
    void Kill() { process_.reset(); }
    void SetFrozen(bool frozen) const { process_->SetFrozen(frozen); }

    const std::filesystem::path& Folder() const { return folder_; }
    /// What a client needs to reach this sandbox.
    std::filesystem::path SettingsFile() const { return folder_ / "settings.yaml"; }
    std::string Url(const std::string& path) const { return settings_.Text("content.host") + path; }
    std::string GateUrl() const { return Url("/gate/"); }

    // A player is named by nickname; without one it is the first real player.
    Account Stored(const std::string& player = "") const {
        Account account;
        ReadJsonText(Control("record", {{"player", player}}), account,
                     NetworkLib::JsonForm::ReplayRecord);
        return account;
    }
    /// Merges JSON into the account, such as {"user": {"ulGold": 299}}, or into a feature's record
    /// of the player. The client learns of it at its next lobby entry.
    void Patch(const std::string& json, const std::string& player = "",
               const std::string& part = "") const {
        Control("record", {{"player", player}, {"part", part}, {"patch", json}});
    }

    /// The next request of that class, or download of that file, fails: with an error number,
    /// "malformed", "silence", or "cut" (it takes effect, but the link ends before the reply).
    void FailNext(const std::string& request, const std::string& with) const {
        Control("fail", {{"request", request}, {"with", with}});
    }
    void FailNext(const std::string& request, Protocol::ErrorNum error) const {
        FailNext(request, std::to_string(ToInt(error)));
    }
    /// Every link of "game", "chat" or "battle".
    void Cut(const std::string& server) const { Control("cut", {{"server", server}}); }
    /// The game server sends it, unasked, to every client.
    void Push(const NetworkLib::CPacketUnit& message) const {
        Control("push", {{"event", std::string(message.Name())}, {"json", ToJsonString(message)}});
    }
    void CutBattleLinkOf(const std::string& player) const { Control("cut", {{"player", player}}); }
    /// The live units of the simulation that the sandbox runs for that player.
    auto FieldOf(const std::string& player) const {
        return *NetworkLib::ToJsonObject<Protocol::CPVPPacket::PVP_C_MATCH_RESET>(
            Control("field", {{"player", player}}));
    }
    void AdvanceSeconds(int seconds) const {
        Control("advance", {{"seconds", std::to_string(seconds)}});
    }

    /// The names of all requests and downloads so far that start so, without battle keep-alives.
    std::vector<std::string> Requests(std::string_view prefix = "") const {
        std::vector<std::string> names;
        for (const std::string& line : RequestLines(prefix))
            names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    template <typename Request>
    std::vector<Request> Received() const {
        std::vector<Request> requests;
        for (const std::string& line : RequestLines(std::string(Request::kName) + " ")) {
            requests.push_back(*NetworkLib::ToJsonObject<Request>(line.substr(line.find(' '))));
        }
        return requests;
    }

private:
    std::string Control(const std::string& command, const core::UrlFields& fields = {}) const {
        const auto response = engine::HttpRequest::GetBlocking(
            Url("/control/" + command + "?" + core::EncodeQuery(fields)));
        if (!response.Ok())
            throw core::Error(command + ": " + response.error + " " + response.Text());
        return response.Text();
    }

    std::vector<std::string> RequestLines(std::string_view prefix) const {
        std::vector<std::string> lines =
            core::Split(Control("requests"), "\n", /*drop_empty=*/true);
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
        return lines;
    }

    const std::string preset_;
    core::Settings settings_;
    core::TemporaryFolder own_folder_;
    const std::filesystem::path folder_;
    std::optional<ChildProcess> process_;
};
