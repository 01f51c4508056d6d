// queenfall-content: packs content/ for a content server, or checks it.
#include "core/build_info.h"
#include "core/encryptor.h"
#include "core/error.h"
#include "core/program.h"
#include "core/settings.h"
#include "tools/content/check.h"
#include "tools/content/pack.h"

namespace {

/// Where the game looks for the configuration.
constexpr char kLiveFolder[] = "/resources/Live";

// The command line writes straight into these fields, so the values here are the defaults. An
// empty URL means that `Write` derives it from the setting content.host.
struct Options {
    std::filesystem::path source = core::SourceFolder() / "content";
    std::filesystem::path output = core::BuildFolder() / "content";
    std::filesystem::path settings = core::SourceFolder() / "sandbox/settings.yaml";
    std::string gate_url, content_url;
};

/// Lists the problems, and gives the exit status.
int Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Needs the settings to be loaded, for content.host and for the keys that `ServerFiles` encrypts
// with. `main` calls it only when there are no problems.
void Write(const content::Baked& baked, const Options& options) {
    const std::string host = core::Settings::Current().Text("content.host", "");
    const std::string gate_url = options.gate_url.empty() ? host + "/gate/" : options.gate_url;
    std::string content_url =
        options.content_url.empty() ? host + kLiveFolder : options.content_url;
    // The configuration adds the slash itself.
    while (content_url.ends_with('/')) content_url.pop_back();
    // Mirroring deletes whatever else a folder holds, so each set of files has a folder of its
    // own, and cache/ beside them survives.
    content::Mirror(baked.resources, options.output / "resources");
    content::Mirror(content::ServerFiles(baked, gate_url, content_url), options.output / "server");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // With fallthrough, the options of the program itself are also accepted after the subcommand,
    // as in "pack --output folder".
    CLI::App app("Packs and checks Queenfall's content.", "queenfall-content");
    // At most one, so that a mistyped one is named as unexpected; none is refused below.
    app.require_subcommand(0, 1)->fallthrough();
    app.add_option("--source", options.source, "The content's sources")
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", options.output,
                   "Gets server/, resources/ and cache/, and loses what else they hold");
    app.add_option("--settings", options.settings, "The file with the content keys");
    CLI::App* pack =
        app.add_subcommand("pack", "Write what a content server offers, and the built-in files");
    pack->add_option("--gate-url", options.gate_url,
                     "For the configuration; by default /gate/ on content.host");
    pack->add_option("--content-url", options.content_url,
                     "Where server/ is offered; by default /resources/Live on content.host");
    app.add_subcommand("check", "Load everything as the game would, and list what is wrong");

    // The body runs with the command line parsed. An error thrown here leaves server/ and
    // resources/ as they were, unless it comes from `Write` itself.
    return core::RunProgram(app, argc, argv, [&] {
        if (app.get_subcommands().empty()) throw core::Error("name what to do: pack or check");
        core::Settings::Current() = core::Settings::Load(options.settings);
        // Only packing encrypts, so a check works without keys. Asking before the baking makes a
        // missing key fail early.
        if (pack->parsed()) PatchTool::Encryptor::RequireKeys();
        // Packing the wrong folder would empty the output.
        if (!is_directory(options.source / "tables"))
            throw core::Error(options.source.string() + " has no tables folder");
        // Both commands bake in the same way and share the cache under the output folder, so a
        // check after a pack can reuse its results.
        const content::Baked baked = content::BakeAll(options.source, options.output / "cache");
        if (!pack->parsed()) return Report(content::Check(options.source, baked));
        std::vector<std::string> problems = baked.problems;
        // Sizes are judged only when every baker succeeded, and files are written only when the
        // sizes pass too. A failed run therefore leaves the previous output in place.
        if (problems.empty()) content::CheckSizes(baked, problems);
        if (problems.empty()) Write(baked, options);
        return Report(problems);
    });
}
