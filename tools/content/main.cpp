// queenfall-content: packs content/ for a content server, or checks it.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "core/build_info.h"
#include "core/settings.h"
#include "tools/content/check.h"
#include "tools/content/pack.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path source = core::SourceFolder() / "content";
    fs::path output = core::BuildFolder() / "content";
    fs::path settings = core::SourceFolder() / "sandbox/settings.yaml";
    std::string gate_url, content_url;

    CLI::App app("Packs and checks Queenfall's content.");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    app.require_subcommand(1)->fallthrough();
    app.add_option("--source", source, "The content's sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", output,
                   "Gets server/, resources/ and cache/, and loses what else they hold");
    app.add_option("--settings", settings, "The file with the content keys");
    CLI::App* pack =
        app.add_subcommand("pack", "Write what a content server offers, and the built-in files");
    pack->add_option("--gate-url", gate_url,
                     "For the configuration; by default /gate/ on content.host");
    pack->add_option("--content-url", content_url,
                     "Where server/ is offered; by default content.host");
    app.add_subcommand("check", "Load everything as the game would, and list what is wrong");
    CLI11_PARSE(app, argc, argv);

    try {
        core::Settings::Current() = core::Settings::Load(settings);
        const content::Baked baked = content::BakeAll(source, output / "cache");
        const auto problems = pack->parsed() ? baked.problems : content::Check(source, baked);
        for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
        if (!problems.empty()) return 1;
        if (!pack->parsed()) return 0;

        const std::string host = core::Settings::Current().Text("content.host", "");
        content::Mirror(baked.resources, output / "resources");
        content::Mirror(content::ServerFiles(baked, gate_url.empty() ? host + "/gate/" : gate_url,
                                             content_url.empty() ? host : content_url),
                        output / "server");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
