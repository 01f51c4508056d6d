// Loads all content through the game's own readers and says what is wrong with it.
#pragma once

#include <memory>

#include "tools/content/baker.h"

namespace engine {
class Template;
}

namespace content {

/// Each problem names its file and, where there is one, its line. It leaves the tables loaded.
std::vector<std::string> Check(const std::filesystem::path& content, const Baked& baked);

/// The template of each bundle that holds one of the bundle's own name, by the bundle's file
/// name. It is null where it failed to load.
using BundleTemplates = std::map<std::string, std::shared_ptr<engine::Template>>;

/// The file under tables/ that holds the row of that id in a text of several sheets, such as
/// "Info/Cards.csv" of "Info"; `file` itself when no sheet holds it.
std::string SheetFile(const Baked& baked, std::string_view file, int id);

/// The bundles and the table pack, and the text tables in it, that go beyond what the game reads
/// from a content server. Packing runs it too, so that nothing is offered that the game refuses.
void CheckSizes(const Baked& baked, std::vector<std::string>& problems);

// The parts of `Check`, in order after `CheckSizes`; each adds to `problems`. The last two run with
// the built-in files as the game will have them.
/// False when the tables do not load at all, as the game would then refuse them: the texts and
/// records that the later parts look things up in are missing, and all they found would be noise.
bool CheckTables(const Baked& baked, std::vector<std::string>& problems);
BundleTemplates CheckTemplates(const Baked& baked, std::vector<std::string>& problems);
/// Needs the tables that `CheckTables` has loaded, and the templates of `CheckTemplates`.
void CheckAssets(const Baked& baked, const BundleTemplates& templates,
                 std::vector<std::string>& problems);

}  // namespace content
