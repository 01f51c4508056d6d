// The tutorial overlay's blockers, text boxes, next button and pointers. Each transition is a
// routine that a scenario awaits, on unscaled time, so stopping the scenario also ends it.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class Widget;
}  // namespace toolkit

/// Fades with its object's widget. A tap on it ends the fade at once.
class TU_Fading : public engine::Component {
public:
    engine::Routine Show(float seconds);
    engine::Routine Hide(float seconds);
    toolkit::Widget& wg_This() const;

    static void Describe(engine::Schema<TU_Fading>& schema);

protected:
    /// From 0, hidden, to 1.
    virtual void Apply(float share);
    virtual void OnClick() { needSkip = true; }

private:
    engine::Routine Fade(float from, float to, float seconds);

    bool needSkip = false;
};

/// Tints the whole screen.
class TU_IBT : public TU_Fading {
public:
    static void Describe(engine::Schema<TU_IBT>& schema);
};

/// Dims all but one rectangle.
class TU_IBF : public TU_Fading {
public:
    void SetFocus(engine::Vec2 position, engine::Vec2 size);
    static void Describe(engine::Schema<TU_IBF>& schema);

private:
    /// The four dark sheets are anchored to it.
    engine::Ref<toolkit::Widget> wg_Focus;
};

/// A label that types its text. A tap shows all of it.
class TU_TWE : public engine::Component {
public:
    engine::Routine Show(std::string text);
    void Hide();

    static void Describe(engine::Schema<TU_TWE>& schema);

private:
    void OnClick() { needSkip = true; }

    engine::Ref<toolkit::Label> lb_Msg;
    float charsPerSecond = 20;
    bool needSkip = false;
};

/// A text box that widens as it fades in.
class TU_TextBox : public TU_Fading {
public:
    static void Describe(engine::Schema<TU_TextBox>& schema);

    engine::Ref<TU_TWE> typewriter;
    /// Where the next button goes.
    engine::Ref<engine::Object> anc_Next;

private:
    static constexpr float startWidth = 238, endWidth = 1008;

    void Apply(float share) override;
};

class TU_BTN : public TU_Fading {
public:
    /// Fades in, waits for one tap, and fades out.
    engine::Routine AwaitTap();
    static void Describe(engine::Schema<TU_BTN>& schema);

private:
    void OnClick() override { tapped_ = true; }

    bool tapped_ = false;
};

/// A marker that glides again and again along the path that the player should drag.
class TU_Pointer : public engine::Component {
public:
    struct Path {
        engine::Vec2 start, end;
    };

    void Show(Path path);
    void Hide() { object().SetActive(false); }
    const Path& CurrentPath() const { return path_; }

    static void Describe(engine::Schema<TU_Pointer>& schema);

private:
    void Update() override;

    engine::Ref<toolkit::Widget> marker;
    Path path_{};
    float startTime = 0;
};
