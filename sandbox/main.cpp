// queenfall-sandbox: local stand-ins for the game's servers.
#include "core/build_info.h"
#include "core/files.h"
#include "core/program.h"
#include "core/random.h"
#include "core/settings.h"
#include "sandbox/sandbox.h"

int main(int argc, char** argv) {
    sandbox::Options options{core::UserDataFolder() / "sandbox",
                             core::BuildFolder() / "content/server"};
    std::filesystem::path settings_file = core::SourceFolder() / "sandbox/settings.yaml";
    std::string preset = "fresh";
    // Stays empty when the option is not given, which tells that case apart from an explicit 0.
    std::optional<int> web_port;
    std::optional<int> battle_port;
    std::optional<uint64_t> seed;

    const CLI::Range is_port(0, int{UINT16_MAX});
    CLI::App app("Local stand-ins for Queenfall's gate, game, chat, battle and content servers.",
                 "queenfall-sandbox");
    app.add_option("--settings", settings_file, "The keys and ports");
    app.add_option("--data", options.data, "The folder for accounts, replays and client settings");
    app.add_option("--content", options.content, "The packed content to serve");
    app.add_option("--port", web_port, "The web port; 0 picks a free one")->check(is_port);
    app.add_option("--battle-port", battle_port, "The battle port, likewise")->check(is_port);
    app.add_option("--preset", preset, "How new accounts begin")
        ->check(CLI::IsMember({"fresh", "graduate", "veteran"}));
    app.add_option("--seed", seed, "Makes draws repeatable");
    app.add_flag("--control", options.control, "Lets tests change accounts and inject faults");

    return core::RunProgram(app, argc, argv, [&] {
        // Loaded only once the command line has been parsed, since --settings may name another
        // file. It has to become the current settings before Run, which reads them from there.
        const core::Settings& settings = core::Settings::Current() =
            core::Settings::Load(settings_file);
        // The command line wins over the settings, and 0 is the last resort. With 8080 in the
        // settings, --port 0 still gives 0 and so a free port.
        options.web_port = web_port.value_or(settings.Integer("sandbox.web_port", 0));
        options.battle_port = battle_port.value_or(settings.Integer("sandbox.battle_port", 0));
        // IsMember has let only its three names through, so the result is used unchecked. A name
        // added to that list needs a matching Preset.
        options.preset = *core::ParseEnum<sandbox::Preset>(preset);
        // Has to come before Run, so that draws made while starting up are repeatable too.
        if (seed) core::Random::SeedAll(*seed);
        sandbox::Run(options);
        return EXIT_SUCCESS;
    });
}
