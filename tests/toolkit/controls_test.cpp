#include "tests/toolkit/ui_test_base.h"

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

}  // namespace
}  // namespace toolkit
