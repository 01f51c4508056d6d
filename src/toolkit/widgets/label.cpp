#include "toolkit/widgets/label.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/error.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "engine/objects/footprint.h"
#include "engine/templates/schema.h"
#include "toolkit/drawing/atlas.h"
#include "toolkit/text/font.h"
#include "toolkit/text/markup.h"

namespace toolkit {
namespace {

/// The caret, in ems from the pen.
constexpr Rect kCaret{{-0.03f, -0.2f}, {0.04f, 0.92f}};
/// In ems: five times the widest outline of the game's layouts, 0.16. A glyph of the largest size
/// with it still fits a page of the atlas several times over.
constexpr float kWidestOutline = 0.8f;

/// What a text costs that outside data sets on a label, in work units (about 6 ns each), besides
/// its layouts (`LayOutText`) and the reading of each character's advance that no layout met
/// before (`Font::Advance`): each of its characters drawn, about 0.4 us in each frame that shows
/// it. Its glyphs are rasterised by the atlas in the frames that draw them, and bounded there.
constexpr uint64_t kCharacterDrawn = 64;
/// A layout of a character that is kept to be shown later, about 0.1 us.
constexpr uint64_t kCharacterLaidOut = 16;

std::string (*text_source)(int) = nullptr;

/// What a character that is shown keeps besides its byte, its place in the layout and its quads:
/// a label of a million characters drawn once took 474 MB.
constexpr uint64_t kCharacterHeld = 480;

uint64_t CharactersOf(std::string_view text) {
    return std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

/// Charges the open work budget for each character of `text` drawn and laid out `layouts` times.
void ChargeCharacters(std::string_view text, uint64_t layouts) {
    core::ChargeWork(CharactersOf(text) * (kCharacterDrawn + layouts * kCharacterLaidOut));
}

/// Words written where a text's id belongs are named as such.
void ReadTextId(int& id, const core::Node& node) {
    const std::optional<int> read = core::TryParse<int>(node.Text());
    if (!read) {
        node.Fail(fmt::format(
            "\"{}\" stands where a text's id belongs, a number such as 316002: give the words an "
            "id of their own in a file of texts/, and that id here",
            node.Text()));
    }
    id = *read;
}

/// A text given by its id under `text` is named as such.
void ReadText(std::string& text, const core::Node& node) {
    const core::Node* id = node.Find("id");
    if (id && id->IsScalar()) {
        node.Fail(
            fmt::format("text takes the words themselves, not a map: a text by its id is "
                        "given beside it, as in label: {{id: {}}}",
                        id->Text()));
    }
    text = node.Text();
}

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Inherit<Widget>();
    schema.Field("text", &Label::text_, ReadText);
    schema.Field("id", &Label::id_, ReadTextId);
    schema.Field("font_size", &Label::font_size_);
    schema.Field("line_height", &Label::line_height_);
    schema.Field("max_lines", &Label::max_lines_);
    schema.Field("bold", &Label::bold_);
    schema.Field("markup", &Label::markup_);
    schema.Field("align", &Label::align_);
    schema.Field("outline", &Label::outline_);
    schema.Field("outline_width", &Label::outline_width_);
    schema.Shorthand("text");
    schema.AfterReading(&Label::CheckOutline);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Label, "label");

void Label::AddTo(engine::Footprint& footprint) const { AddTextTo(footprint, text_); }

void Label::AddTextTo(engine::Footprint& footprint, std::string_view text) const {
    const uint64_t characters = CharactersOf(text);
    // A size far past the screen's is counted as that, which fitting shrinks in as many passes.
    constexpr float kLargestCountedSize = 10'000;
    const auto passes =
        static_cast<uint64_t>(MostFittingPasses(std::min(font_size_, kLargestCountedSize)));
    footprint.copying += characters * (kCharacterDrawn + passes * kCharacterLaidOut);
    footprint.running += characters * kCharacterDrawn;
    footprint.bytes += characters * kCharacterHeld;
}

bool Label::SetTextSource(std::string (*source)(int id)) {
    text_source = source;
    return true;
}

std::string Label::TextOf(int id) { return text_source ? text_source(id) : std::to_string(id); }

void Label::CheckOutline() {
    if (!(outline_width_ >= 0 && outline_width_ <= kWidestOutline))
        throw core::Error(fmt::format("outline_width {} is not between 0 and {} ems",
                                      outline_width_, kWidestOutline));
}

const std::string& Label::Text() const {
    if (id_ != 0) StoreText(TextOf(id_));
    return text_;
}

void Label::SetText(std::string_view text) {
    id_ = 0;
    StoreText(text);
}

void Label::StoreText(std::string_view text) const {
    if (text == text_) return;
    if (!core::CurrentWorkBudget()) {
        text_ = text;
        laid_out_for_.reset();
        return;
    }
    // Outside data pays for the text's drawing, and for its layouts by making them now.
    ChargeText(text);
    std::string before = std::exchange(text_, std::string(text));
    laid_out_for_.reset();
    try {
        Layout();
    } catch (...) {
        text_ = std::move(before);
        laid_out_for_.reset();
        throw;
    }
}

void Label::ChargeText(std::string_view text) const {
    // Its layouts are charged as they are made (`StoreText`).
    ChargeCharacters(text, 0);
}

bool Label::KeepOutsideText(std::string& text, int most, bool fitted) {
    const bool cut = core::TextLength(text) > most;
    if (cut) text = core::TextPrefix(text, most);
    // Outside a budget, as for a stored file read when a screen opens, the cut bounds the work.
    if (!core::CurrentWorkBudget()) return cut;
    // It may be shown on a label that fits it, in either font.
    constexpr float kLargestKeptSize = 48;
    ChargeCharacters(text, fitted ? MostFittingPasses(kLargestKeptSize) : 1);
    // Its layouts will find the advances of its characters read, and charged, now.
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        for (Font* font : {&Font::Regular(), &Font::Bold()}) font->Advance(character);
    }
    return cut;
}

void Label::SetFontSize(float size) {
    if (std::exchange(font_size_, size) != size) laid_out_for_.reset();
}

void Label::SetMarkup(bool markup) {
    if (std::exchange(markup_, markup) != markup) laid_out_for_.reset();
}

TextStyle Label::Style() const {
    return {bold_ ? &Font::Bold() : &Font::Regular(), font_size_, line_height_, markup_};
}

const TextLayout& Label::Layout() const {
    const std::string& text = Text();
    const Vec2 box = GivenSize();
    if (laid_out_for_ == box) return layout_;

    const bool has_height = box.y > 0;
    if (box.x > 0 && (has_height || max_lines_ > 0)) {
        const float height = has_height ? box.y : std::numeric_limits<float>::infinity();
        layout_ = ShrinkTextToFit(text, Style(), {box.x, height}, max_lines_);
    } else {
        layout_ = LayOutText(text, Style(), box.x);
    }
    laid_out_for_ = box;
    Invalidate();
    return layout_;
}

Vec2 Label::Size() const {
    const Vec2 box = GivenSize();
    if (box.x > 0 && box.y > 0) return box;
    const Vec2 printed = glm::ceil(PrintedSize());
    return {box.x > 0 ? box.x : printed.x, box.y > 0 ? box.y : printed.y};
}

float Label::Measure(std::string_view text) const { return LayOutText(text, Style()).Size().x; }

Vec2 Label::LineStart(int line) const {
    Vec2 side = PivotOffset(GetPivot());
    if (align_ != Align::Auto)
        side.x = align_ == Align::Left ? 0 : align_ == Align::Center ? 0.5f : 1;
    const Vec2 block(layout_.line_widths[line], layout_.Size().y);
    return LocalRect().At(side) - block * side + Vec2(0, block.y - layout_.Baseline(line));
}

void Label::BuildQuads(Quads& quads, float pixels_per_unit) const {
    if (outline_.a > 0) AddGlyphs(quads, pixels_per_unit, true);
    AddGlyphs(quads, pixels_per_unit, false);
    if (caret_) AddCaret(quads);
}

void Label::AddGlyphs(Quads& quads, float pixels_per_unit, bool outlines) const {
    const float em = layout_.font_size;
    Font& font = *Style().font;
    int line = -1;
    Vec2 start(0);
    for (const PlacedCharacter& placed : layout_.characters) {
        if (std::exchange(line, placed.line) != placed.line) start = LineStart(line);
        const Atlas::Glyph* found = Atlas::Instance().FindGlyph(
            font, placed.character, em * pixels_per_unit, outlines ? outline_width_ : 0);
        if (!found || found->area.IsEmpty() || placed.alpha == 0) continue;
        const Atlas::Glyph& glyph = *found;

        const Vec2 pen = start + Vec2(placed.x, 0);
        Quad quad =
            MakeQuad({pen + glyph.area.min * em, pen + glyph.area.max * em}, glyph.region.uv);
        const glm::vec4 color = placed.color.value_or(Tint());
        quad.color = outlines ? outline_.ToVec4() * glm::vec4(1, 1, 1, color.a) : color;
        quad.color.a *= placed.alpha;
        quad.page = glyph.region.page;
        quads.push_back(quad);
    }
}

void Label::AddCaret(Quads& quads) const {
    const auto& characters = layout_.characters;
    const auto next = std::ranges::lower_bound(characters, *caret_, {}, &PlacedCharacter::offset);
    int line = 0;
    float x = 0;
    size_t after = 0;
    if (next != characters.begin()) {
        line = next[-1].line;
        x = next[-1].x + next[-1].advance;
        after = next[-1].offset;
    }
    for (const char character : std::string_view(text_).substr(0, *caret_).substr(after)) {
        if (character == '\n') ++line, x = 0;
    }
    const Vec2 pen = LineStart(line) + Vec2(x, 0);
    const float em = layout_.font_size;
    const Atlas::Region solid = Atlas::Instance().SolidRegion();
    quads.push_back(MakeQuad({pen + kCaret.min * em, pen + kCaret.max * em}, solid.uv));
    quads.back().color = Tint();
    quads.back().page = solid.page;
}

}  // namespace toolkit
