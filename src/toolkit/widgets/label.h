// A widget that shows text, with the colour tags of toolkit/text/markup.h.
#pragma once

#include "toolkit/text/text_layout.h"
#include "toolkit/widgets/widget.h"

namespace toolkit {

NAMED_ENUM(Align, int, Auto, Left, Center, Right);

/// With a width and a height, the text wraps and shrinks to fit. With a width only, it wraps and
/// the label grows in height. With neither, the label is as large as its text. The text sits at the
/// pivot's side of the label.
class Label final : public Widget {
public:
    const std::string& Text() const;
    /// It also clears the text id.
    void SetText(std::string_view text);

    /// A label with an id other than 0 shows that text, in whatever language is current.
    int TextId() const { return id_; }
    void SetTextId(int id) { id_ = id; }
    /// Where ids are looked up. It returns true so that a static variable can set it.
    static bool SetTextSource(std::string (*source)(int id));
    static std::string TextOf(int id);
    /// Cuts a text that outside data gives the game to keep and show later, such as a chat line
    /// or a nickname, to `most` UTF-16 units, and charges the open work budget, if any, for laying
    /// out and drawing what is kept, as a label would be charged for it: for each layout that
    /// fitting it to a box may make when `fitted`, or else for one. Returns whether it was cut.
    static bool KeepOutsideText(std::string& text, int most, bool fitted = true);

    float FontSize() const { return font_size_; }
    void SetFontSize(float size);
    void SetAlign(Align align) { Change(align_, align); }
    /// Without markup, tags show as they are written.
    bool HasMarkup() const { return markup_; }
    void SetMarkup(bool markup);
    /// A clear colour is no outline.
    void SetOutline(Color color) { Change(outline_, color); }

    Vec2 Size() const override;
    /// The room that the text really takes.
    Vec2 PrintedSize() const { return Layout().Size(); }
    int LineCount() const { return static_cast<int>(Layout().line_widths.size()); }
    /// The text with a line break wherever it wraps.
    std::string WrappedText() const { return WithLineBreaks(Text(), Layout()); }
    /// The width of another text on one line at this label's font size.
    float Measure(std::string_view text) const;

    /// Draws a caret before that byte of the text.
    void SetCaret(std::optional<size_t> offset) { Change(caret_, offset); }

    /// Its text costs what a text that outside data sets costs (`KeepOutsideText`): each copy lays
    /// it out as often as fitting it may ask, and every frame that shows it draws each character.
    void AddTo(engine::Footprint& footprint) const override;
    /// What showing `text` in this label costs, as its own text does: for a component that shows
    /// a text of its own in it.
    void AddTextTo(engine::Footprint& footprint, std::string_view text) const;

    static void Describe(Schema<Label>& schema);

private:
    void BuildQuads(Quads& quads, float pixels_per_unit) const override;
    void BeforeDrawing() const override { Layout(); }
    void AddGlyphs(Quads& quads, float pixels_per_unit, bool outlines) const;
    void AddCaret(Quads& quads) const;
    /// Where a line's pen starts, on its baseline.
    Vec2 LineStart(int line) const;
    const TextLayout& Layout() const;
    TextStyle Style() const;
    void StoreText(std::string_view text) const;
    void CheckOutline();
    /// Charges the open work budget for drawing the text.
    void ChargeText(std::string_view text) const;

    mutable std::string text_;
    int id_ = 0;
    float font_size_ = 36;
    float line_height_ = 1.25f;
    /// 0 for any number.
    int max_lines_ = 0;
    bool bold_ = false;
    bool markup_ = true;
    Align align_ = Align::Auto;
    Color outline_{0, 0, 0, 0};
    /// In ems.
    float outline_width_ = 0.07f;
    std::optional<size_t> caret_;

    mutable TextLayout layout_;
    /// The size that the layout was made for; empty while it is out of date.
    mutable std::optional<Vec2> laid_out_for_;
};

}  // namespace toolkit
