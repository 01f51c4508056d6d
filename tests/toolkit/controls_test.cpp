#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "core/text.h"
#include "core/work_budget.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_korean.h"
#include "tests/toolkit/ui_test_base.h"
#include "toolkit/drawing/atlas.h"
#include "toolkit/text/font.h"

namespace toolkit {
namespace {

using engine::Key;
using Controls = UiTest;

TEST_F(Controls, AButtonShowsItsStateAndIgnoresClicksWhileDisabled) {
    Object& object = Show(R"(
name: OK
sprite: {name: solid, size: 200}
button: {hover: {color: FF0000}, pressed: {sprite: solid_circle}, disabled: {sprite: solid_rounded}})");
    Button& button = *object.Get<Button>();
    const Sprite& sprite = *object.Get<Sprite>();
    int clicks = 0;
    button.on_click = [&] { ++clicks; };

    Pointer(Action::Move, {0, 0});
    EXPECT_EQ(sprite.GetColor(), Color::Rgb(0xFF0000));
    Pointer(Action::Down, {0, 0});
    EXPECT_EQ(sprite.Name(), "solid_circle");
    Pointer(Action::Up, {0, 0});
    Drag({0, 0}, {300, 0});
    EXPECT_EQ(std::tuple(clicks, sprite.Name(), sprite.GetColor()),
              std::tuple(1, "solid", Color()));

    object.SetActive(false);
    button.SetEnabled(false);
    object.SetActive(true);
    Tap("OK");
    EXPECT_EQ(std::tuple(clicks, sprite.Name()), std::tuple(1, "solid_rounded"));
}

TEST_F(Controls, AnInputEditsWholeCharactersWithinItsLimit) {
    Object& object =
        Show("{name: Name, widget: 400, input: {limit: 6}, children: [{label: Hint}]}");
    TextInput& input = *object.Get<TextInput>();
    int submits = 0;
    input.on_submit = [&] { ++submits; };
    Type("lost");
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Hint"));

    Tap("Name");
    Type("a여");
    Send(engine::TextEvent{"와", true});
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("a여와"));
    EXPECT_EQ(input.Text(), "a여");
    Type("왕");
    Press(Key::Left);
    Press(Key::Backspace);
    Type("[-]\n12345");
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("a[-]1왕"));
    Press(Key::Enter);
    EXPECT_EQ(submits, 1);
    EXPECT_TRUE(engine::Input::TypingAt());

    object.SetActive(false);
    EXPECT_FALSE(engine::Input::TypingAt());
}

TEST_F(Controls, APromptIsModalAndAnswersOnce) {
    Object& behind = Show("{name: Behind, at: [0, -700], widget: 100, touch_box: }");
    const auto number =
        Prompt::Open({.title = "Channel", .hint = "Its number", .digits_only = true});
    Type("4x2");
    EXPECT_FALSE(Locate(behind).touch_point);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Channel", "Its number", "42"}));
    Tap("PromptAccept");
    EXPECT_EQ(std::tuple(number->status, number->text), std::tuple(Prompt::Status::Done, "42"));

    const auto cancelled = Prompt::Open({});
    Press(Key::Back);
    EXPECT_EQ(cancelled->status, Prompt::Status::Cancelled);

    (void)Prompt::Open({});
    RunFrames(2);
    EXPECT_TRUE(Locate(behind).touch_point);
}

TEST_F(Controls, BarsKeepTheirValueExactlyAndASliderReachesBothEnds) {
    Object& object = Show("{sprite: {name: solid, size: [400, 50]}, slider: 0}");
    Slider& slider = *object.Get<Slider>();
    std::vector<float> reported;
    slider.on_change = [&] { reported.push_back(slider.Value()); };
    slider.SetValue(0.123456f);
    slider.SetValue(0.123456f);
    EXPECT_EQ(object.Get<Sprite>()->FillAmount(), 0.123456f);
    Pointer(Action::Down, {0, 0});
    Pointer(Action::Move, {500, 300});
    Pointer(Action::Up, {-500, 0});
    EXPECT_THAT(reported, testing::ElementsAre(0.123456f, testing::FloatNear(0.5f, 1e-4f), 1, 0));
}

TEST_F(Controls, ALabelWithAnIdFollowsTheLanguageUntilItIsGivenAText) {
    static std::string language;
    Label::SetTextSource([](int id) { return language + std::to_string(id); });
    Label& label = *Show("label: {id: 7}").Get<Label>();
    language = "en";
    const float narrow = label.Width();
    language = "korean";
    EXPECT_EQ(label.Text(), "korean7");
    EXPECT_GT(label.Width(), narrow);
    label.SetText("own");
    EXPECT_EQ(label.Text(), "own");
    Label::SetTextSource(nullptr);
}

TEST_F(Controls, ALabelRefusesAnOutlineThatNoGlyphCouldHoldAndDrawsTheWidestItTakes) {
    for (const char* width : {"200", "-1"}) {
        EXPECT_THAT(
            [&] {
                Build(fmt::format("label: {{text: W, outline: 000000, outline_width: {}}}", width));
            },
            testing::ThrowsMessage<core::ParseError>(
                testing::StartsWith("test.yaml:1: outline_width")))
            << width;
    }
    Show("label: {text: W, font_size: 400, outline: FF0000, outline_width: 0.8}");
    const engine::Image image = Capture("toolkit/widest_outline");
    int outlined = 0;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x)
            outlined += image.At(x, y) == glm::u8vec4(255, 0, 0, 255);
    }
    EXPECT_GT(outlined, image.size.x * image.size.y / 10);
}

TEST_F(Controls, ATextThatOutsideDataSetsIsChargedForLayingItOutAndDrawingIt) {
    Label& free = *Show("label: x").Get<Label>();
    Label& fitted = *Show("label: {text: x, size: [400, 100]}").Get<Label>();
    // Characters of a private plane, which no other test shows.
    const auto unseen = [](char32_t first, int count) {
        std::u32string text;
        for (int i = 0; i < count; ++i) text += first + i;
        return core::ToUtf8(text);
    };
    // The budget of a lobby reply, some 0.2 s of work.
    constexpr uint64_t kReply = 32 << 20;
    const auto spends = [&](Label& label, std::string_view text) -> std::optional<uint64_t> {
        const core::WorkBudget work("a reply", kReply);
        try {
            label.SetText(text);
            return work.Spent();
        } catch (const core::WorkSpent&) {
            return std::nullopt;
        }
    };

    // A message's worth of text, or a mile of it to lay out again and again, is refused, and
    // leaves the label as it was.
    EXPECT_FALSE(spends(free, std::string(1 << 20, 'a')));
    EXPECT_FALSE(spends(fitted, std::string(60'000, 'a')));
    EXPECT_EQ(free.Text(), "x");
    EXPECT_EQ(fitted.Text(), "x");

    // A notice of the longest text that the game shows, and the names of a hall of fame in Korean,
    // 3,000 over some 2,100 syllables, each take a fifth of the budget or less. Rasterising is
    // not the reply's: the atlas makes a bounded number of glyphs each frame, as frames draw them.
    const std::string notice = std::string(2'975, 'n') + ".... The log is too long.";
    for (Label* label : {&free, &fitted}) {
        EXPECT_THAT(spends(*label, notice), testing::Optional(testing::Le(kReply / 5)));
    }
    ASSERT_EQ(CommonSyllables().size(), 2'350u);
    ASSERT_EQ(core::ToUtf8(std::u32string{CommonSyllables().front(), CommonSyllables().back()}),
              "가힝");
    KoreanWriter writer;
    std::string names;
    for (int name = 0; name < 3'000; ++name) names += writer.Name() + "\n";
    ASSERT_GT(DistinctCharacters(names), 2'000u);
    const auto names_spent = spends(free, names);
    RecordProperty("korean_names_units", std::to_string(names_spent.value_or(0)));
    EXPECT_THAT(names_spent, testing::Optional(testing::Le(kReply / 5)));
    EXPECT_EQ(free.Text(), names);
    // Thousands of characters that no label had, of a plane that the font lacks, are read for
    // what they cost, and drawn in frames of which none takes long.
    EXPECT_THAT(spends(free, unseen(0xF0000, 4'000)), testing::Optional(testing::Le(kReply / 5)));
    std::chrono::nanoseconds slowest{};
    for (int frame = 0; frame < 4; ++frame)
        slowest = std::max(slowest, CpuTimeOf([&] { Capture("toolkit/outside_text"); }));
    EXPECT_LT(slowest, std::chrono::milliseconds(500));
}

}  // namespace
TEST_F(Controls, AFrameRasterisesABoundedNumberOfNewGlyphsAndTheRestComeInTheFramesAfter) {
    // Characters that a server gave in a few replies, then shown at ten sizes: each size of each
    // is a glyph of its own, 12,000 in all.
    std::u32string characters;
    for (int i = 0; i < 1'200; ++i) characters += U'\uB000' + i;
    std::string yaml = "{children: [";
    for (int size = 0; size < 10; ++size) {
        yaml += fmt::format("{{label: {{text: \"{}\", font_size: {}}}, at: [0, {}]}},",
                            core::ToUtf8(characters), 10 * std::pow(1.26, size), 500 - 100 * size);
    }
    Show(yaml + "]}");
    const auto lit = [](const engine::Image& image) {
        int count = 0;
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) count += image.At(x, y) != image.At(0, 0);
        }
        return count;
    };

    // No frame takes long; what one could not afford is drawn by the frames after it, until the
    // screen is whole.
    std::vector<int> frames;
    std::chrono::duration<double> slowest{};
    for (int frame = 0; frame < 20 && (frames.size() < 2 || frames.end()[-1] != frames.end()[-2]);
         ++frame) {
        slowest = std::max<std::chrono::duration<double>>(
            slowest, CpuTimeOf([&] { frames.push_back(lit(Capture("toolkit/many_glyphs"))); }));
    }
    RecordProperty("slowest_frame_seconds", std::to_string(slowest.count()));
    EXPECT_LT(slowest.count(), 0.5);
    EXPECT_LT(frames.front(), frames.back());
    EXPECT_EQ(frames.end()[-1], frames.end()[-2]);
}

TEST_F(Controls, AFrameRasterisesGlyphsForWhatEachCosts) {
    // A glyph costs from some 15 us, small and plain, to some 5 ms, of the largest size with the
    // widest outline that a label takes: 1,050 of those in one frame took 5 s.
    // An atlas of its own, which no other drawing has filled and which leaves the game's alone.
    Atlas atlas;
    const std::vector<char32_t>& syllables = CommonSyllables();
    auto frame = [&, next = size_t{0}](float screen_size, float outline) mutable {
        atlas.StartFrame();
        int made = 0;
        const auto took = CpuTimeOf([&] {
            while (made < 2 * Atlas::kMostGlyphsAFrame &&
                   atlas.FindGlyph(Font::Regular(), syllables[next++ % syllables.size()],
                                   screen_size, outline))
                ++made;
        });
        return std::pair(made, took);
    };
    struct Case {
        float screen_size, outline;
        int least_made;
    };
    // The game's sizes, a title's, and the largest with the widest outline.
    for (const auto [screen_size, outline, least_made] : {Case{18, 0, Atlas::kMostGlyphsAFrame},
                                                          {36, 0.07f, 500},
                                                          {120, 0.16f, 50},
                                                          {400, 0.8f, 5}}) {
        for (int again = 0; again < 2; ++again) {
            const auto [made, took] = frame(screen_size, outline);
            EXPECT_GE(made, least_made) << screen_size;
            EXPECT_LE(made, Atlas::kMostGlyphsAFrame) << screen_size;
            EXPECT_LT(took, std::chrono::milliseconds(500)) << screen_size;
        }
    }
}

}  // namespace toolkit
