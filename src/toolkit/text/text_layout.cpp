/*
 * Turns a text into placed characters in a single pass over its bytes. Tags update a TagState,
 * while other characters take their advance from the font and go to a LineBreaker, which appends
 * them and moves an unfinished word down when a line overflows. ShrinkTextToFit repeats the pass
 * at falling sizes, and WithLineBreaks carries the recorded wraps back into the source text.
 */
#include "toolkit/text/text_layout.h"

#include <algorithm>

#include "core/numeric.h"
#include "core/work_budget.h"
#include "toolkit/text/font.h"
#include "toolkit/text/markup.h"

namespace toolkit {
namespace {

/// In ems. It puts the middle of capitals and Hangul in the middle of the line.
constexpr float kAscent = 0.86f;
/// Keeps a text that was measured to fit from wrapping over a rounding error.
constexpr float kFitTolerance = 0.01f;
constexpr float kSmallestFontSize = 6;
constexpr float kShrinkStep = 0.96f;
/// Down to this share of its size, a text rather shrinks than splits a word.
constexpr float kSmallestUnsplitShare = 0.6f;
/// What laying out a byte of a text costs while outside data is handled, in work units of about
/// 6 ns: about 0.1 us a character.
constexpr uint64_t kByteLaidOut = 16;

/// The colours and the alpha that the tags so far have left in force.
class TagState {
public:
    // Colours nest, so they form a stack, and an end tag with none open does nothing. Alpha is a
    // single value that lasts until the next alpha tag; ending a colour does not restore it.
    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::Kind::Color: colors_.push_back(tag.color); break;
            case Tag::Kind::EndColor:
                if (!colors_.empty()) colors_.pop_back();
                break;
            case Tag::Kind::Alpha: alpha_ = tag.color.a; break;
        }
    }

    void Paint(PlacedCharacter& placed) const {
        // With no colour open the field stays empty, which differs from an explicit white.
        if (!colors_.empty()) placed.color = colors_.back();
        placed.alpha = alpha_;
    }

private:
    std::vector<glm::vec4> colors_;
    float alpha_ = 1;
};

/// Fills a layout one character at a time.
class LineBreaker {
public:
    // Keeps a reference, so the layout must outlive the breaker.
    LineBreaker(TextLayout& layout, float width) : layout_(layout), width_(width) {}

    void Add(PlacedCharacter placed) {
        const bool is_blank = placed.character == U' ';
        if (!is_blank && Overflows(placed.advance) && word_start_ > line_start_) {
            WrapBefore(word_start_, placed.offset);
        }
        // Asked again because the word may overflow even a line of its own. Requiring a character
        // on the line first means that one wider than the line is still placed, instead of
        // wrapping without end.
        if (!is_blank && Overflows(placed.advance) && Count() > line_start_) {
            layout_.splits_word = true;
            WrapBefore(Count(), placed.offset);
        }
        placed.x = pen_;
        // The number of finished lines is the index of the current one.
        placed.line = core::Count(layout_.line_widths);
        layout_.characters.push_back(placed);
        pen_ += placed.advance;
        // A blank never wraps; it may hang past the edge, and the next word starts after it.
        if (is_blank) word_start_ = Count();
    }

    void EndLine() { EndLineBefore(Count()); }

private:
    size_t Count() const { return layout_.characters.size(); }
    bool Overflows(float advance) const {
        return width_ > 0 && pen_ + advance > width_ + kFitTolerance;
    }

    void WrapBefore(size_t first, size_t next_offset) {
        // When `first` equals the count, the line starts with the character still being added,
        // which has no entry yet, so its offset is passed in.
        layout_.wraps.push_back(first < Count() ? layout_.characters[first].offset : next_offset);
        EndLineBefore(first);
    }

    /// Characters from `first` on move to the next line.
    void EndLineBefore(size_t first) {
        std::vector<PlacedCharacter>& characters = layout_.characters;
        size_t end = first;
        while (end > line_start_ && characters[end - 1].character == U' ') --end;
        layout_.line_widths.push_back(
            end > line_start_ ? characters[end - 1].x + characters[end - 1].advance : 0);

        line_start_ = word_start_ = first;
        pen_ = 0;
        // Only a word wrap has characters to move. At a line feed or a split, `first` is the count
        // and the loop does nothing.
        for (size_t i = first; i < characters.size(); ++i) {
            characters[i].x = pen_;
            ++characters[i].line;
            pen_ += characters[i].advance;
        }
    }

    TextLayout& layout_;
    float width_;
    float pen_ = 0;
    size_t line_start_ = 0;
    size_t word_start_ = 0;
};

}  // namespace

glm::vec2 TextLayout::Size() const {
    if (line_widths.empty()) return {0, 0};
    // At size 20 with a step of 25, three lines are 20 + 2 * 25 = 70 high.
    return {std::ranges::max(line_widths), font_size + line_step * (line_widths.size() - 1)};
}

float TextLayout::Baseline(int line) const { return font_size * kAscent + line_step * line; }

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width) {
    if (core::CurrentWorkBudget()) core::ChargeWork(text.size() * kByteLaidOut);
    TextLayout layout{.font_size = style.size, .line_step = style.size * style.line_height};
    // A character takes at least one byte, so the list never has to grow beyond this.
    layout.characters.reserve(text.size());
    LineBreaker breaker(layout, width);
    TagState tags;
    for (size_t offset = 0; offset < text.size();) {
        if (const auto tag = style.markup ? TagAt(text, offset) : std::nullopt) {
            tags.Apply(*tag);
            offset += tag->length;
            continue;
        }
        PlacedCharacter placed{.offset = offset};
        placed.character = NextCharacter(text, offset);
        // A line feed ends the line and is then dropped by the next check, as are tabs and other
        // control characters.
        if (placed.character == U'\n') breaker.EndLine();
        if (placed.character < U' ') continue;
        placed.advance = style.font->Advance(placed.character) * style.size;
        tags.Paint(placed);
        breaker.Add(placed);
    }
    // Closes the last line, which also gives an empty text its one line.
    breaker.EndLine();
    return layout;
}

TextLayout ShrinkTextToFit(std::string_view text, TextStyle style, glm::vec2 box, int max_lines) {
    const float smallest_unsplit = style.size * kSmallestUnsplitShare;
    // From size 20, a layout that splits a word is refused until the size is 12 or less. At 6 or
    // below the layout is returned whether it fits or not, which ends the loop.
    for (;; style.size *= kShrinkStep) {
        TextLayout layout = LayOutText(text, style, box.x);
        const bool fits = layout.Size().y <= box.y + kFitTolerance &&
                          (max_lines == 0 || core::Count(layout.line_widths) <= max_lines) &&
                          !(layout.splits_word && style.size > smallest_unsplit);
        if (fits || style.size <= kSmallestFontSize) return layout;
    }
}

// Counts the sizes that the loop in ShrinkTextToFit can try, so the two must change together. From
// 7 they are 7, 6.72, 6.45, 6.19 and 5.95: five passes.
int MostFittingPasses(float size) {
    int passes = 1;
    for (; size > kSmallestFontSize; size *= kShrinkStep) ++passes;
    return passes;
}

std::string WithLineBreaks(std::string_view text, const TextLayout& layout) {
    std::string broken;
    size_t copied = 0;
    for (const size_t wrap : layout.wraps) {
        broken += text.substr(copied, wrap - copied);
        // The line break takes the place of one blank before the wrap: "aaa bbb" wrapped at offset
        // 4 becomes "aaa\nbbb". A split word has no blank to drop.
        if (broken.ends_with(' ')) broken.pop_back();
        broken += '\n';
        copied = wrap;
    }
    return broken.append(text.substr(copied));
}

}  // namespace toolkit
