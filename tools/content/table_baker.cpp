// Puts the design tables into the table pack.
#include "tools/content/baker.h"
#include "tools/content/tables/table_sources.h"

namespace content {
namespace {

[[maybe_unused]] const bool registered =
    RegisterBaker({"tables", {"tables"}, [](const std::filesystem::path& content, Baked& out) {
                       out.table_pack = ReadTableSources(content / "tables");
                   }});

}  // namespace
}  // namespace content
