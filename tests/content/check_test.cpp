// The content check on a copy of the sample with one fault put into it.
#include "tools/content/check.h"

#include <gmock/gmock.h>

#include "core/build_info.h"
#include "core/files.h"
#include "core/text.h"

namespace {

struct Fault {
    const char* file;
    const char* from;
    const char* to;
    const char* report;
};

class ContentCheckTest : public testing::TestWithParam<Fault> {};

TEST_P(ContentCheckTest, NamesTheFault) {
    const auto& [file, from, to, report] = GetParam();
    const core::TemporaryFolder copy;
    for (const char* folder : {"tables", "texts", "resources"}) {
        std::filesystem::copy(core::SourceFolder() / "content" / folder, copy.Path() / folder,
                              std::filesystem::copy_options::recursive);
    }
    // With the build's results, only the baker whose input has the fault runs again.
    const std::filesystem::path cache = copy.Path() / "cache";
    std::filesystem::copy(core::BuildFolder() / "content/cache", cache);
    const std::string text = core::ReadTextFile(copy.Path() / file).value_or(from);
    ASSERT_TRUE(core::WriteFileAtomically(copy.Path() / file, core::Replace(text, from, to)));
    EXPECT_THAT(content::Check(copy.Path(), content::BakeAll(copy.Path(), cache)),
                testing::Contains(testing::HasSubstr(report)));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentCheckTest,
    testing::Values(
        Fault{"tables/LvExp/LvExp.csv", "\n2,", "\n2,,", "tables/LvExp/LvExp.csv:3"},
        Fault{"tables/Item/Goods.csv", "14001,12,", "14001,x,", "Item.ccs"},
        Fault{"tables/Info/Cards.csv", "card_marine", "card_nobody", "card_nobody"},
        Fault{"tables/AI_Chapter1/Script250101.csv", "\n1,3,", "\n1,66,", "Script250101.csv:2"},
        Fault{"tables/AI_Chapter1/Script250101.csv", "10|10", "200|56", "weights"},
        Fault{"tables/maps/Stage_011.txt", "?", "", "Stage_011.ccs contains Stage_01"},
        Fault{"texts/new.yaml", "?", "999999: [Only English]", "texts/new.yaml:1"},
        Fault{"texts/new.yaml", "?", "14000: [Gold, Gold]", "is also at"},
        Fault{"resources/system/new.yaml", "?", "label: {id: 999999}", "system/new.yaml:1"},
        Fault{"resources/system/new.yaml", "?", "no_such_key: 1", "no_such_key"}));

}  // namespace
