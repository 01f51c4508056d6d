#include <fmt/format.h>

#include "engine/templates/schema.h"
#include "engine/templates/template_faults.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace engine {

/// Pairs of names and texts, in the order given.
struct Table {
    std::vector<std::pair<std::string, std::string>> entries;
};

template <>
struct FieldType<Table> {
    static void Read(Table& table, const Node& node, const ReadContext&) {
        for (const Node& entry : node.Entries())
            table.entries.emplace_back(entry.key, entry.Text());
    }
};

namespace {

struct Caption : Component {
    std::string text;
    int size = 0;
    Color color;
    Callback on_click;

    static void Describe(Schema<Caption>& schema) {
        FIELDS(text, size, color, on_click);
        schema.Shorthand("text");
        schema.Costs(kStillKind);
    }
};
REGISTER_COMPONENT_AS(Caption, "test_caption");

/// A kind of the program's own: its base states what it costs, and it does not.
struct Headline : Caption {
    static void Describe(Schema<Headline>& schema) { schema.Inherit<Caption>(); }
};
REGISTER_COMPONENT_AS(Headline, "test_headline");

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

struct Lines : Component {
    std::vector<std::string> lines;
    Table table;

    static void Describe(Schema<Lines>& schema) { FIELDS(lines, table); }
};
REGISTER_COMPONENT(Lines);

struct Templates : WorldTest {
    Templates() {
        UseFiles(
            {{"styles.yaml", "plain: {size: 20, color: FF0000}\nbig: {style: plain, size: 40}"},
             {"loop.yaml", "use: loop"},
             {"row.yaml", "test_caption: row"},
             {"menu.yaml", "name: Menu\nchildren:\n  - {test_caption: Hi, bind: title}\nMenu: {}"},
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
        {"use: button\nwith: {captoin: x}",
         "test.yaml:2: the template has no parameter captoin: its parameters are caption, "
         "on_click, badge"},
        {"use: row\nwith: {caption: x}",
         "test.yaml:2: the template has no parameter caption: it takes none"},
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
        // The field that a misspelt bind would have bound is not named unbound.
        {"Menu:\n"
         "children:\n"
         "  - {test_caption: {}, bnid: title}",
         {StartsWith("test.yaml:3: there is no component or key bnid")}},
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

TEST_F(Templates, ADownloadedTemplateNamesOnlyTheKindsThatStateTheirCosts) {
    EXPECT_FALSE(ComponentType::Find("Menu")->NameableByContent());
    EXPECT_FALSE(ComponentType::Find("test_headline")->NameableByContent());
    EXPECT_TRUE(ComponentType::Find("test_caption")->NameableByContent());
    // The program's own templates name what they need.
    EXPECT_TRUE(Build("use: menu").Get<Menu>());
    const auto downloaded = [](const std::string& yaml) {
        Bundle bundle({{"unit.yaml", core::ToBytes(yaml)}});
        const core::WorkBudget work("the bundle unit", Bundle::kLoadWork);
        return bundle.Load<Template>("unit");
    };
    EXPECT_EQ(downloaded("children: [{use: row}]")->Root().GetInChildren<Caption>()->text, "row");
    const std::pair<const char*, const char*> refused[] = {
        {"name: u\nchildren: [{name: m, Menu: {}}]", "unit.yaml:2: "},
        {"\n\ntest_headline: Hi", "unit.yaml:3: "},
        // What it takes from the program's own templates is held to the same rule.
        {"children: [{use: menu}]", "menu.yaml:4: "},
    };
    const int objects = World::ObjectCount();
    for (const auto& [yaml, where] : refused) {
        EXPECT_THAT(
            [&] { downloaded(yaml); },
            testing::ThrowsMessage<core::ParseError>(testing::AllOf(
                testing::StartsWith(where), testing::HasSubstr("may not name the component"))))
            << yaml;
    }
    EXPECT_EQ(World::ObjectCount(), objects);
}

TEST_F(Templates, BundlesNestAndTheirAssetsOutliveThem) {
    const core::Bytes inner =
        core::WriteArchive({{"unit.yaml", core::ToBytes("use: row")}, {"empty", {}}});
    core::Bytes outer = core::WriteArchive({{"inner", inner}});
    EXPECT_EQ(outer, core::WriteArchive({{"inner", inner}}));
    // Each opened in the budget of a bundle's load, as the game opens a downloaded one.
    const auto unit = [&] {
        const core::WorkBudget work("the bundle outer", Bundle::kLoadWork);
        return Bundle::FromMemory(Bundle::FromMemory(outer, "outer")->Read("inner"), "inner")
            ->Load<Template>("unit");
    }();
    EXPECT_EQ(unit->Instantiate().Get<Caption>()->text, "row");

    outer[50] ^= 1;
    EXPECT_THAT(
        [&] {
            const core::WorkBudget work("the bundle outer", Bundle::kLoadWork);
            Bundle::FromMemory(outer, "outer");
        },
        testing::ThrowsMessage<core::ParseError>(testing::StartsWith("outer: ")));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using Files = std::map<std::string, std::string>;

/// `count` entries of a map, named k0 to k<count - 1>, each `value`.
std::string Entries(int count, std::string_view value) {
    std::string yaml = "{";
    for (int i = 0; i < count; ++i) yaml += fmt::format("{}k{}: {}", i ? ", " : "", i, value);
    return yaml + "}";
}

/// What a load of `name` costs, and what it throws.
struct LoadCost {
    std::chrono::nanoseconds time{};
    int64_t memory = 0;
    std::string error;
};

struct TemplateWork : WorldTest {
    LoadCost Load(const Files& files, const std::string& name) {
        UseFiles(files);
        LoadCost cost;
        const int64_t before = PeakMemory();
        cost.time = CpuTimeOf([&] {
            try {
                BuiltIn().Load<Template>(name);
            } catch (const core::Error& error) {
                // A load that names each fault of many may say a great deal.
                cost.error = std::string(error.what()).substr(0, 200);
            }
        });
        cost.memory = PeakMemory() - before;
        return cost;
    }
};

TEST_F(TemplateWork, EachKindOfChargedWorkEndsTheLoadWithinASecondOrTwo) {
    // Templates that each copy one object 65,535 times.
    const auto references = [](int count) {
        Files files{{"main.yaml", "children:\n"}};
        for (int i = 0; i < count; ++i) {
            files[fmt::format("t{}.yaml", i)] = "children: [{repeat: 65535}]";
            files["main.yaml"] +=
                fmt::format("  - {{test_caption: x, Menu: {{title: ., row: \"@t{}\"}}}}\n", i);
        }
        return files;
    };
    std::string overrides = "use: named\noverride: {";
    for (int i = 0; i < 20'000; ++i)
        overrides += fmt::format("{}o{}: {{tag: a}}", i ? ", " : "", i);
    const std::pair<Files, const char*> cases[] = {
        // 60 of them: 4.4 s and 1.3 GB.
        {references(60), "copies of what it expands"},
        // Three, whose nodes the load would take, but not the objects that they build.
        {references(3), "objects that it builds"},
        // A part with 10,000 faults, named 1,000 times, each naming them all again.
        {{{"main.yaml",
           "children: [{repeat: 1000, test_caption: x, Menu: {title: ., row: \"@bad\"}}]"},
          {"bad.yaml", "children: [{repeat: 10000, NoSuch: 1}]"}},
         "copies of the faults of a part"},
        // 20,000 overrides, each searching 20,000 objects: 5 s.
        {{{"main.yaml", overrides + "}"},
          {"named.yaml", "children: [{repeat: 20000, name: \"o${index}\"}]"}},
         "searches of overrides"},
        // 20,000 particle systems, which take 0.9 s a frame once built.
        {{{"main.yaml", "children: [{repeat: 20000, particles: {rate: 1000}}]"}}, "particles"},
        // 300 cameras that each draw 3,000 meshes, which would take seconds a frame.
        {{{"main.yaml",
           "children: [{repeat: 300, camera: {}}, {repeat: 3000, mesh: {shapes: {box: 1}}}]"}},
         "cameras and meshes"},
    };
    for (const auto& [files, what] : cases) {
        const LoadCost cost = Load(files, "main");
        EXPECT_THAT(cost.error, testing::StartsWith("the template ")) << what;
        EXPECT_THAT(cost.error, testing::HasSubstr("asks for more work than")) << what;
        EXPECT_LT(cost.time, std::chrono::seconds(2)) << what;
        EXPECT_LT(cost.memory, int64_t{256} << 20) << what;
    }
}

TEST_F(TemplateWork, LargeParametersStylesAndOverridesTakeLittleTime) {
    // 20,000 parameters, each looked for in each of 20,000 texts: 91 s.
    std::string parameters = "params: {";
    for (int i = 0; i < 20'000; ++i) parameters += fmt::format("{}p{}: v{}", i ? ", " : "", i, i);
    std::string texts = "[";
    for (int i = 0; i < 20'000; ++i) texts += i ? ", \"${p19999}-${p7}${nope}${p${p1}}\"" : "x";
    // 30,000 keys of a style, merged with as many of a component: 7 s.
    const std::string wide = "wide: {table: " + Entries(30'000, "style") + "}";
    const Files cases[] = {
        {{"main.yaml", parameters + "}\nLines: {lines: " + texts + "]}"}},
        {{"main.yaml", "Lines: {style: wide, table: " + Entries(30'000, "own") + "}"},
         {"styles.yaml", wide}},
    };
    for (const Files& files : cases) {
        UseFiles(files);
        // Parsed first, which is no part of what is timed.
        for (const auto& [file, text] : files) {
            const core::WorkBudget work("parsing", Template::kLoadWork);
            BuiltIn().ReadYaml(file);
        }
        std::shared_ptr<Template> loaded;
        const auto time = CpuTimeOf([&] { loaded = BuiltIn().Load<Template>("main"); });
        EXPECT_LT(time, std::chrono::milliseconds(500));
        const Lines& lines = *loaded->Root().Get<Lines>();
        if (!lines.lines.empty()) {
            EXPECT_EQ(lines.lines.size(), 20'000u);
            EXPECT_EQ(lines.lines.front(), "x");
            EXPECT_EQ(lines.lines.back(), "v19999-v7${nope}${pv1}");
        } else {
            ASSERT_EQ(lines.table.entries.size(), 30'000u);
            EXPECT_EQ(lines.table.entries[29'999].first, "k29999");
            EXPECT_EQ(lines.table.entries[29'999].second, "own");
        }
    }
}

TEST_F(TemplateWork, APartThatFailsIsBuiltOnceHoweverOftenItIsNamed) {
    // Each reference built the 20,000 objects again before it found the fault: 22 s.
    const Files files{
        {"main.yaml",
         "children: [{repeat: 1000, test_caption: x, Menu: {title: ., row: \"@bad\"}}]"},
        {"bad.yaml", "children: [{repeat: 20000}]\nNoSuch: 1"}};
    UseFiles(files);
    const auto time = CpuTimeOf([&] {
        try {
            BuiltIn().Load<Template>("main");
            ADD_FAILURE() << "it loads";
        } catch (const TemplateFaults& faults) {
            EXPECT_EQ(faults.faults.size(), 1000u);
            EXPECT_THAT(faults.faults.back(),
                        testing::StartsWith("bad.yaml:2: there is no component or key NoSuch"));
        }
    });
    EXPECT_LT(time, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace engine
