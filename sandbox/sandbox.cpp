/*
 * Brings up the sandbox's servers in one process and runs the event loop until it ends. Requests
 * to the web port are told apart by the start of their path: Answer serves files and control
 * commands, and Upgrade turns a socket into a gate, game or chat link. Battles have a port of
 * their own. Run checks the set-up first, then loads the tables, opens the ports, prepares the
 * stored state, and finally publishes the settings that lead clients here.
 */
#include "sandbox/sandbox.h"

#include <fmt/core.h>

#include "core/build_info.h"
#include "core/encryptor.h"
#include "core/files.h"
#include "core/settings.h"
#include "data/table_pack.h"
#include "sandbox/features/replays.h"
#include "sandbox/servers/battle_server.h"
#include "sandbox/servers/chat_server.h"
#include "sandbox/servers/content_server.h"
#include "sandbox/servers/control.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/servers/gate_server.h"
#include "sandbox/servers/probe.h"

namespace sandbox {
namespace {

WebResponse Answer(const Options& options, const WebRequest& request) {
    std::string rest;
    // A match also leaves the part after the prefix in rest, which the handlers get as their
    // relative path. For /replays/abc that is abc.
    const auto is_under = [&](std::string_view path) {
        if (!request.path.starts_with(path)) return false;
        rest = request.path.substr(path.size());
        return true;
    };
    if (is_under(kContentPath)) return ServeContent(options.content, rest);
    if (is_under(kReplayPath)) return ServeFile(ReplayFolder(), rest);
    if (is_under(kBannerPath)) return ServeFile(core::SourceFolder() / "sandbox/banners", rest);
    if (is_under(kControlPath) && options.control) return RunControlCommand(rest, request);
    return WebResponse::NotFound();
}

void Upgrade(const WebRequest& request, const std::shared_ptr<WebSocket>& socket) {
    std::shared_ptr<EventLink> link;
    if (request.path.starts_with(kGatePath)) link = std::make_shared<GateLink>();
    if (request.path.starts_with(kGamePath)) link = std::make_shared<GameLink>();
    if (request.path.starts_with(kChatPath)) link = std::make_shared<ChatLink>();
    link ? link->Attach(request, socket) : socket->Close();
}

/// The settings that lead a client here. The file's existence says that the sandbox is ready.
class PublishedSettings {
public:
    // Starts from a copy of the current settings and puts in the real ports, so Addresses must be
    // filled in first. The atomic write keeps a waiting client from reading half a file.
    explicit PublishedSettings(std::filesystem::path file) : file_(std::move(file)) {
        core::Settings settings = core::Settings::Current();
        settings.Set("content.host", Addresses::Url());
        settings.Set("sandbox.web_port", std::to_string(Addresses::web_port));
        settings.Set("sandbox.battle_port", std::to_string(Addresses::battle_port));
        if (!core::WriteFileAtomically(file_, settings.ToYaml())) {
            throw core::Error("cannot write " + file_.string());
        }
    }
    ~PublishedSettings() {
        std::error_code ignored;
        remove(file_, ignored);
    }

private:
    const std::filesystem::path file_;
};

/// Fails at once, and with one reason, for what would otherwise fail piecemeal.
void CheckSetUp(const Options& options) {
    PatchTool::Encryptor::RequireKeys();
    std::error_code error;
    create_directories(options.data, error);
    if (error)
        throw core::Error(
            fmt::format("cannot create {}: {}", options.data.string(), error.message()));
}

}  // namespace

void Run(const Options& options) {
    CheckSetUp(options);
    PVPServer::LoadReferenceTables(options.content / "aos/ccs.pak");

    const WebServer web(options.web_port, {std::bind_front(Answer, options), Upgrade});
    BattleHost battles(options.battle_port);
    // An option of 0 asks for a free port, so the real number comes from the open server and not
    // from the options. Both must be set before PublishedSettings and Url use them.
    Addresses::web_port = web.Port();
    Addresses::battle_port = battles.Port();
    if (options.control) Probe::Enable();

    Store::Open(options.data / "accounts.db");
    SetReplayFolder(options.data / "replays");
    SetDefaultPreset(options.preset, options.data / "next-preset");
    SeedScriptedPlayers();
    Store::Commit();

    // Comes after all other preparation because the file signals readiness. Being declared after
    // the servers, it is also destroyed before them, so the file is removed while they still
    // exist.
    const PublishedSettings published(options.data / "settings.yaml");
    fmt::print("The sandbox is serving at {}\n", Addresses::Url());
    std::fflush(stdout);
    EventLoop::Run(Store::Commit);
}

}  // namespace sandbox
