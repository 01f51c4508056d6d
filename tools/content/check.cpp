#include "tools/content/check.h"

namespace content {

std::vector<std::string> Check(const std::filesystem::path& content, const Baked& baked) {
    std::vector<std::string> problems = baked.problems;
    if (!problems.empty()) return problems;
    CheckTables(baked, problems);
    CheckAssets(baked, problems);
    CheckTemplates(content, baked, problems);
    return problems;
}

}  // namespace content
