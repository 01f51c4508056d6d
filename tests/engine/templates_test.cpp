#include "engine/templates/schema.h"
#include "engine/templates/template_faults.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"

namespace engine {
namespace {

struct Caption : Component {
    std::string text;
    int size = 0;
    Color color;
    Callback on_click;

    static void Describe(Schema<Caption>& schema) {
        FIELDS(text, size, color, on_click);
        schema.Shorthand("text");
    }
};
REGISTER_COMPONENT_AS(Caption, "test_caption");

struct Menu : Component {
    Ref<Caption> title;
    std::vector<Ref<Object>> buttons;
    Ref<Object> row;
    int taps = 0;

    void OnTap() { ++taps; }
    static void Describe(Schema<Menu>& schema) {
        FIELDS(title, buttons);
        OPTIONAL_FIELDS(row);
        HANDLERS(OnTap);
    }
};
REGISTER_COMPONENT(Menu);

struct Templates : WorldTest {
    Templates() {
        UseFiles(
            {{"styles.yaml", "plain: {size: 20, color: FF0000}\nbig: {style: plain, size: 40}"},
             {"loop.yaml", "use: loop"},
             {"row.yaml", "test_caption: row"},
             {"part.yaml", "params: {on_click: OnNothing}\ntest_caption: {on_click: $on_click}"},
             {"button.yaml", R"(
params: {caption: none, on_click: , badge: false}
children:
  - {name: Text, test_caption: {style: big, text: $caption, on_click: $on_click}}
  - {name: Badge, if: $badge}
)"}});
    }
};

TEST_F(Templates, IncludeRepeatOverrideAndBind) {
    Object& root = Build(R"(
Menu: {row: "@row"}
children:
  - {test_caption: Hello, bind: title}
  - use: button
    name: Button${number}
    repeat: [Shop, Deck, Mail]
    at: [10, 0]
    step: [100, -50]
    columns: 2
    with: {caption: $item, on_click: OnTap}
    override: {Text: {test_caption: {size: 30}}}
    bind: buttons
)");
    Menu& menu = *root.Get<Menu>();
    EXPECT_EQ(menu.title->text, "Hello");
    ASSERT_EQ(menu.buttons.size(), 3u);
    EXPECT_EQ(menu.buttons[1]->name, "Button2");
    EXPECT_EQ(menu.buttons[1]->LocalPosition(), Vec3(110, 0, 0));
    EXPECT_EQ(menu.buttons[2]->LocalPosition(), Vec3(10, -50, 0));
    EXPECT_FALSE(root.Find("Badge"));

    const Caption& mail = *menu.buttons[2]->GetInChildren<Caption>();
    EXPECT_EQ(std::tuple(mail.text, mail.size, mail.color),
              std::tuple("Mail", 30, Color::Rgb(0xFF0000)));
    mail.on_click();
    EXPECT_EQ(menu.taps, 1);

    BuiltIn().ReleaseUnused();
    EXPECT_EQ(menu.row->Clone(&root).Get<Caption>()->text, "row");
}

TEST_F(Templates, ErrorsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nchildren: [", "test.yaml:"},
        {"name: a\nNoSuch:", "test.yaml:2: there is no component or key NoSuch"},
        {"test_caption:\n  sise: 3", "test.yaml:2: test_caption has no field sise"},
        {"test_caption:\n  size: big", "test.yaml:2: \"big\" is not"},
        {"\nMenu:", "test.yaml:2: Menu has unbound fields: title"},
        {"Menu:\nchildren:\n- bind: title", "test.yaml:3: this object lacks"},
        {"use: button\nwith: {on_click: OnTap}",
         "test.yaml:2: no component here or above has the handler"},
        {"use: button\nwith: {captoin: x}", "test.yaml:2: the template has no parameter"},
        {"\nuse: missing", "test.yaml:2: there is no asset missing.yaml"},
        {"use: loop", "loop.yaml:1: templates include each other"},
    };
    for (const auto& [yaml, expected] : cases) {
        EXPECT_THAT([&] { Build(yaml); },
                    testing::ThrowsMessage<core::ParseError>(testing::StartsWith(expected)));
    }
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(Templates, OneLoadNamesEachFaultAndNothingThatFollowsFromOne) {
    using testing::StartsWith;
    const std::pair<const char*, std::vector<testing::Matcher<std::string>>> cases[] = {
        // A part left out: what is built of the rest would lack it, and its overrides find nothing.
        {"children:\n"
         "  - {use: button, with: {captoin: x}}\n"
         "  - {use: missing, override: {Text: {test_caption: {size: 1}}}}\n"
         "  - {test_caption: {sise: 3}}",
         {StartsWith("test.yaml:2: the template has no parameter captoin"),
          StartsWith("test.yaml:3: there is no asset missing.yaml")}},
        // The object whose component is unknown is not bound, and the part's own default is at
        // fault only where it is used.
        {"Menu:\n"
         "children:\n"
         "  - {test_caption: {sise: 3, size: big}, bind: title}\n"
         "  - {NoSuch: {}, bind: title}\n"
         "  - use: part",
         {StartsWith("test.yaml:3: test_caption has no field sise"),
          StartsWith("test.yaml:3: \"big\" is not"),
          StartsWith("test.yaml:4: there is no component or key NoSuch"),
          StartsWith("part.yaml:1: no component here or above has the handler OnNothing")}},
        // The handler and the field that the misspelt component would declare are not named.
        {"Menuu:\n"
         "children:\n"
         "  - {test_caption: {on_click: OnTap, sise: 1}, bind: title}",
         {StartsWith("test.yaml:1: there is no component or key Menuu"),
          StartsWith("test.yaml:3: test_caption has no field sise")}},
    };
    for (const auto& [yaml, expected] : cases) {
        try {
            Build(yaml);
            ADD_FAILURE() << yaml;
        } catch (const TemplateFaults& faults) {
            EXPECT_THAT(faults.faults, testing::UnorderedElementsAreArray(expected)) << yaml;
            if (std::string_view(yaml).ends_with("part")) {
                EXPECT_THAT(faults.what(), testing::HasSubstr("OnNothing (as test.yaml uses it)"));
            }
        }
    }
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(Templates, AnExpansionThatWouldGrowTooLargeIsRefusedBeforeItIsBuilt) {
    // Aliases make a thousand nodes of a few bytes; repeats and includes would multiply them.
    const std::string thousand =
        "b: &b [a, a, a, a, a, a, a, a, a, a]\n"
        "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\n"
        "d: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]\n";
    std::string fan = "children:\n";
    for (int i = 0; i < 120; ++i) fan += "  - use: thousand\n";
    UseFiles(
        {{"thousand.yaml", thousand + "e: [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]"},
         {"fan.yaml", fan},
         {"double.yaml", "params: {t: x}\nchildren:\n  - {use: double, with: {t: \"${t}${t}\"}}"}});
    const std::pair<std::string, const char*> cases[] = {
        {thousand + "children:\n  - {repeat: 65535, x: *d}", "test.yaml:5: the template expands"},
        {"children: [{use: fan}]", "fan.yaml:"},
        {"use: double", "double.yaml:3: the template expands"},
    };
    for (const auto& [yaml, expected] : cases) {
        EXPECT_THAT([&] { Build(yaml); },
                    testing::ThrowsMessage<core::ParseError>(testing::StartsWith(expected)))
            << yaml;
    }
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(Templates, ASpentBudgetEndsTheLoadAtOnce) {
    // A file that spends a template's budget by itself, included again and again: each include
    // read and counted it anew, a millisecond each, and named the budget once more.
    std::string heavy = "[";
    for (int i = 0; i < 600'000; ++i) heavy += "0,";
    std::string fan = "children:\n";
    for (int i = 0; i < 5000; ++i) fan += "  - use: heavy\n";
    UseFiles({{"heavy.yaml", heavy + "0]"}, {"fan.yaml", fan}});
    const auto time = CpuTimeOf([&] {
        EXPECT_THAT([&] { BuiltIn().Load<Template>("fan"); },
                    testing::ThrowsMessage<core::WorkSpent>(
                        testing::StrEq("the template fan asks for more work than the 268435456 "
                                       "units it may cost")));
    });
    EXPECT_LT(time, std::chrono::milliseconds(500));
}

TEST_F(Templates, BundlesNestAndTheirAssetsOutliveThem) {
    const core::Bytes inner =
        core::WriteArchive({{"unit.yaml", core::ToBytes("use: row")}, {"empty", {}}});
    core::Bytes outer = core::WriteArchive({{"inner", inner}});
    EXPECT_EQ(outer, core::WriteArchive({{"inner", inner}}));
    const auto unit = Bundle::FromMemory(Bundle::FromMemory(outer, "outer")->Read("inner"), "inner")
                          ->Load<Template>("unit");
    EXPECT_EQ(unit->Instantiate().Get<Caption>()->text, "row");

    outer[50] ^= 1;
    EXPECT_THAT([&] { Bundle::FromMemory(outer, "outer"); },
                testing::ThrowsMessage<core::ParseError>(testing::StartsWith("outer: ")));
}

}  // namespace
}  // namespace engine
