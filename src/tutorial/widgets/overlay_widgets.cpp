/*
 * Builds the overlay's transitions as routines that finish when the transition does, so a caller
 * can await one after another. `Show` and `Hide` of a fading widget both run `Fade`, which passes
 * each share to the virtual `Apply`; the text box adds its width there. Taps only set flags, which
 * the running routine checks once a frame. The pointer works differently: its `Show` returns at
 * once, and `Update` moves the marker until it is hidden.
 */
#include "tutorial/widgets/overlay_widgets.h"

#include "app/sound_manager.h"
#include "engine/templates/schema.h"
#include "toolkit/text/markup.h"
#include "toolkit/toolkit.h"

using engine::NextFrame;
using engine::Routine;
using engine::Time;

namespace {

constexpr float kButtonSeconds = 0.1f;
constexpr float kGlideSeconds = 2;

}  // namespace

void TU_Fading::Describe(engine::Schema<TU_Fading>& schema) { HANDLERS(OnClick); }

Routine TU_Fading::Show(float seconds) {
    object().SetActive(true);
    co_await Fade(0, 1, seconds);
}

Routine TU_Fading::Hide(float seconds) {
    co_await Fade(1, 0, seconds);
    // Only a fade that has run out or been skipped gets here; a routine stopped midway leaves the
    // object active.
    object().SetActive(false);
}

toolkit::Widget& TU_Fading::wg_This() const { return *object().Get<toolkit::Widget>(); }

void TU_Fading::Apply(float share) { wg_This().SetAlpha(share); }

Routine TU_Fading::Fade(float from, float to, float seconds) {
    // A tap left over from an earlier fade must not end this one.
    needSkip = false;
    const auto curve = engine::Curve::EaseInOut(from, to);
    // With zero seconds the condition fails at once, so nothing is divided by zero and only the
    // final `Apply` runs.
    for (const float start = Time::Unscaled(); !needSkip && Time::Unscaled() - start < seconds;) {
        Apply(curve.Evaluate((Time::Unscaled() - start) / seconds));
        co_await NextFrame();
    }
    Apply(to);
}

void TU_IBT::Describe(engine::Schema<TU_IBT>& schema) { schema.Inherit<TU_Fading>(); }
REGISTER_COMPONENT(TU_IBT);

void TU_IBF::Describe(engine::Schema<TU_IBF>& schema) {
    schema.Inherit<TU_Fading>();
    FIELDS(wg_Focus);
}
REGISTER_COMPONENT(TU_IBF);

void TU_IBF::SetFocus(engine::Vec2 position, engine::Vec2 size) {
    wg_Focus->object().SetLocalPosition({position, 0});
    wg_Focus->SetSize(size);
}

void TU_TWE::Describe(engine::Schema<TU_TWE>& schema) {
    FIELDS(lb_Msg, charsPerSecond);
    HANDLERS(OnClick);
}
REGISTER_COMPONENT(TU_TWE);

Routine TU_TWE::Show(std::string text) {
    needSkip = false;
    object().SetActive(true);
    float next_due = Time::Unscaled();
    for (size_t shown = 0; !needSkip;) {
        // Types all characters that are due, so a slow frame catches up: at 20 a second each takes
        // 0.05 seconds, and a frame of 0.1 seconds adds about two. Counting on from the last due
        // time, not from now, keeps the rate even.
        for (; shown < text.size() && next_due <= Time::Unscaled();
             next_due += 1 / charsPerSecond) {
            // Tags are passed together with the character after them, so the cut does not fall
            // inside one. They may also end the text, hence the second check.
            shown = toolkit::SkipTags(text, shown);
            if (shown < text.size()) toolkit::NextCharacter(text, shown);
        }
        // An empty text leaves on the first pass.
        if (shown == text.size()) break;
        // The rest is there but transparent, so that words do not jump between lines.
        lb_Msg->SetText(text.substr(0, shown) + "[00]" + toolkit::StripTags(text.substr(shown)));
        co_await NextFrame();
    }
    lb_Msg->SetText(text);
}

void TU_TWE::Hide() {
    lb_Msg->SetText("");
    object().SetActive(false);
}

void TU_TextBox::Describe(engine::Schema<TU_TextBox>& schema) {
    schema.Inherit<TU_Fading>();
    FIELDS(typewriter, anc_Next);
}
REGISTER_COMPONENT(TU_TextBox);

void TU_TextBox::Apply(float share) {
    TU_Fading::Apply(share);
    // Half faded in, the box is 623 wide, midway between 238 and 1008. A hide runs the share
    // backwards and narrows it.
    wg_This().SetWidth(std::lerp(startWidth, endWidth, share));
}

void TU_BTN::Describe(engine::Schema<TU_BTN>& schema) { schema.Inherit<TU_Fading>(); }
REGISTER_COMPONENT(TU_BTN);

Routine TU_BTN::AwaitTap() {
    // Cleared before the fade-in, so a tap during it counts: it does not shorten the fade, but the
    // wait below then ends at once.
    tapped_ = false;
    co_await Show(kButtonSeconds);
    while (!tapped_) co_await NextFrame();
    CiSoundMgr::PlayOneShot(CiSoundMgr::kNext);
    co_await Hide(kButtonSeconds);
}

void TU_Pointer::Describe(engine::Schema<TU_Pointer>& schema) { FIELDS(marker); }
REGISTER_COMPONENT(TU_Pointer);

void TU_Pointer::Show(Path path) {
    path_ = path;
    startTime = Time::Unscaled();
    object().SetActive(true);
    // Places the marker now, so that it does not start where the last path left it.
    Update();
}

// It rests at both ends, and fades as it leaves and returns.
void TU_Pointer::Update() {
    // In a pass of 2 seconds the marker sets off after 0.3 and arrives after 1.4.
    static const engine::Curve kTravel{{{0.15f, 0}, {0.7f, 1}}};
    static const engine::Curve kAlpha{{{0, 0}, {0.1f, 1}, {0.85f, 1}, {1, 0}}};
    // Keeps the fraction of the current pass: 5 seconds after the start is 2.5 passes, so the
    // phase is 0.5.
    const float phase = std::fmod((Time::Unscaled() - startTime) / kGlideSeconds, 1.0f);
    marker->object().SetLocalPosition(
        {glm::mix(path_.start, path_.end, kTravel.Evaluate(phase)), 0});
    marker->SetAlpha(kAlpha.Evaluate(phase));
}
