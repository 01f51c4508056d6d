// queenfall: the game.
#include "app/application.h"
#include "core/build_info.h"
#include "core/program.h"

// Reads the command line into `options` and runs the application with them, inside
// `core::RunProgram`.
int main(int argc, char** argv) {
    Application::Options options;
    options.settings = core::SourceFolder() / "sandbox/settings.yaml";

    CLI::App arguments("Queenfall, a real-time strategy card battle game.", "queenfall");
    // Must come before the `add_option` calls, because CLI11 gives an option these defaults when
    // it is added. The help then shows the values already in `options`.
    arguments.option_defaults()->always_capture_default();
    arguments.add_option("--settings", options.settings, "The YAML file of addresses and keys");
    arguments.add_option("--profile", options.profile, "Each profile is a separate player");
    arguments.add_option("--scene", options.scene, "The scene to start in")
        ->check(CLI::IsMember({"Logo", "Entry", "Training", "TutorialTest", "SdkDemo"}));

    return core::RunProgram(arguments, argc, argv, [&] {
        Application(options).Run();
        return EXIT_SUCCESS;
    });
}
