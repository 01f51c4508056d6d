/*
 * Types text into labels as unscaled time passes. In TU_TWEC, enabling or resetting only marks a
 * restart; the next Advance takes the label's text, reveals the characters that are due and
 * redraws, until Finish writes the full text and runs the callbacks. TU_TWE drives such a typer
 * and adds a routine that waits for a tap; both ways of ending go through Finish and come back to
 * OnFinish, which reports once. TU_Typer shares none of this and types from a single routine.
 */
#include "tutorial/widgets/typewriter.h"

#include "app/sound_manager.h"
#include "core/format.h"
#include "core/random.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "toolkit/text/markup.h"
#include "toolkit/toolkit.h"

using engine::Time;

namespace {

constexpr char kTransparentTag[] = "[00]";

int CountCharacters(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) toolkit::NextCharacter(text, offset);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    // Advances by whole characters, so a multibyte one is not cut in two. A count of 0 or less
    // gives an empty text, one beyond the end the whole text.
    size_t offset = 0;
    while (count-- > 0 && offset < text.size()) toolkit::NextCharacter(text, offset);
    return text.substr(0, offset);
}

}  // namespace

void TU_TWEC::Describe(engine::Schema<TU_TWEC>& schema) {
    FIELDS(se, sePerCharacter, charsPerSecond, fadeInTime, delayOnPeriod, delayOnNewLine);
    OPTIONAL_FIELDS(scrollView, keepFullDimensions, onFinished);
}
REGISTER_COMPONENT(TU_TWEC);

// A text still being typed is completed first, callbacks included. With `mNextChar` at 0 the first
// character is due at once, and `Advance` shows it without waiting for the next `Update`.
void TU_TWEC::ResetToBeginning() {
    Finish();
    mReset = mActive = true;
    mNextChar = 0;
    Advance();
}

void TU_TWEC::Finish() {
    // Cleared before the callbacks run, so a nested `Finish` returns here.
    if (!std::exchange(mActive, false)) return;
    // While a restart is pending, `mFullText` still holds the previous text, and writing it would
    // overwrite what the label has been given since.
    if (!mReset) {
        mCurrentOffset = mFullText.size();
        mFade.clear();
        if (mLabel) mLabel->SetText(mFullText);
    }
    Reposition();
    current = this;
    // Runs over a copy, so a callback may change the list.
    for (const engine::Callback& callback : std::vector(onFinished)) callback();
    current = nullptr;
}

// One call may reveal several characters to catch up after a slow frame: at 20 per second, a frame
// of 0.2 seconds brings about four. The last one leads straight to `Finish`, which cuts short any
// fades still running.
void TU_TWEC::Advance() {
    if (!mActive) return;
    if (std::exchange(mReset, false)) TakeLabelText();
    if (mFullText.empty()) return;
    while (mCurrentOffset < mFullText.size() && mNextChar <= Time::Unscaled()) RevealCharacter();
    mCurrentOffset < mFullText.size() ? ShowRevealed() : Finish();
}

void TU_TWEC::TakeLabelText() {
    mLabel = object().Get<toolkit::Label>();
    // With its line breaks, so that a word does not jump to the next line as it grows.
    mFullText = mLabel->WrappedText();
    mCurrentOffset = 0;
    mFade.clear();
}

void TU_TWEC::RevealCharacter() {
    const size_t start = mCurrentOffset;
    if (mLabel->HasMarkup()) mCurrentOffset = toolkit::SkipTags(mFullText, mCurrentOffset);
    // The text ended in tags. The offset is now at the end, so `Advance` goes on to `Finish`.
    if (mCurrentOffset == mFullText.size()) return;
    const char32_t character = toolkit::NextCharacter(mFullText, mCurrentOffset);
    // Without the cast, bytes of multibyte characters could be negative and pass for spaces. The
    // point in "3.5" does not end a word and gets a sound; the one in "Go. " does and gets the
    // pause.
    const bool ends_word = mCurrentOffset == mFullText.size() ||
                           static_cast<unsigned char>(mFullText[mCurrentOffset]) <= ' ';

    float delay = 1.0f / static_cast<float>(std::max(1, charsPerSecond));
    if (character == '\n') {
        delay += delayOnNewLine;
    } else if (!ends_word) {
        PlayTypingSound();
    } else if (character == '.' || character == '!' || character == '?') {
        delay += delayOnPeriod;
    }
    // The schedule adds up, so that the speed does not depend on the frame rate.
    mNextChar = (mNextChar == 0 ? Time::Unscaled() : mNextChar) + delay;
    // Starts at the skipped tags, so that joining the entries gives back the source text without
    // gaps.
    if (fadeInTime != 0) mFade.push_back({start, mFullText.substr(start, mCurrentOffset - start)});
}

void TU_TWEC::PlayTypingSound() const {
    // The second test also keeps the remainder below from dividing by zero.
    if (se.empty() || sePerCharacter < 1) return;
    if (CountCharacters(std::string_view(mFullText).substr(0, mCurrentOffset)) % sePerCharacter)
        return;
    CiSoundMgr::PlayOneShot(se[core::Random::Shared().Next(core::Count(se))]);
}

void TU_TWEC::ShowRevealed() {
    // Entries are added only when `fadeInTime` is not 0, which keeps this division valid.
    for (FadeEntry& entry : mFade) entry.alpha += Time::UnscaledDelta() / fadeInTime;
    std::erase_if(mFade, [](const FadeEntry& entry) { return entry.alpha >= 1; });

    // Entries are in text order and fade at the same rate, so the oldest finish first and
    // everything before the front entry is opaque.
    std::string text = mFullText.substr(0, mFade.empty() ? mCurrentOffset : mFade.front().index);
    // The alpha becomes a tag of two hexadecimal digits: 0.2 gives 51, written as [33].
    for (const FadeEntry& entry : mFade)
        text += fmt::format("[{:02X}]{}", core::RoundToInt(entry.alpha * 255), entry.text);
    if (keepFullDimensions) text += kTransparentTag + mFullText.substr(mCurrentOffset);
    mLabel->SetText(text);
    if (!keepFullDimensions) Reposition();
}

void TU_TWEC::Reposition() const {
    if (scrollView) scrollView->ResetPosition();
}

void TU_TWE::Describe(engine::Schema<TU_TWE>& schema) {
    FIELDS(lb_Msg, twe_Msg);
    HANDLERS(OnClick, OnFinish);
}
REGISTER_COMPONENT(TU_TWE);

void TU_TWE::Show(int text_id, TU_Scene::FuncOnFinish on_finish) {
    Show(CiTextContainer::Get(text_id), std::move(on_finish));
}

void TU_TWE::Show(const std::string& message, TU_Scene::FuncOnFinish on_finish) {
    // An earlier text ends unreported, and before it can overwrite the new one.
    isPlaying = needSkip = false;
    StopAllRoutines();
    lb_Msg->object().SetActive(true);
    object().SetActive(true);
    // With `isPlaying` false, the `OnFinish` that this may trigger returns without reporting.
    twe_Msg->Finish();

    lb_Msg->SetText(message);
    onFinish = std::move(on_finish);
    // Set first, because a text of one character is complete at its first step.
    isPlaying = true;
    // Started before the typing, so that a text completed within `ResetToBeginning` finds this
    // routine already there to be stopped by `OnFinish`.
    StartRoutine(WatchForSkip());
    twe_Msg->ResetToBeginning();
}

// `isPlaying` is cleared first, because disabling a typer finishes it and so calls `OnFinish`. The
// label is emptied last, because that same finish writes the full text into it.
void TU_TWE::Hide() {
    isPlaying = false;
    onFinish = nullptr;
    lb_Msg->object().SetActive(false);
    object().SetActive(false);
    lb_Msg->SetText("");
}

void TU_TWE::OnFinish() {
    if (!std::exchange(isPlaying, false)) return;
    StopAllRoutines();
    TU_Scene::Call(onFinish);
}

// A tap just sets `needSkip`; the typer is finished from here, and its callback leads to
// `OnFinish`.
engine::Routine TU_TWE::WatchForSkip() {
    while (!needSkip) co_await engine::NextFrame();
    twe_Msg->Finish();
}

void TU_Typer::Describe(engine::Schema<TU_Typer>& schema) {
    FIELDS(lb_Target, s_Msg, f_Speed, f_Visible);
}
REGISTER_COMPONENT(TU_Typer);

void TU_Typer::SetMsg(std::string message) {
    StopAllRoutines();
    IsTypeEnd = false;
    s_Msg = std::move(message);
}

engine::Routine TU_Typer::Type_Msg() {
    // Ten characters at 10 per second with 0.5 for `f_Visible` give 1.5 seconds: the text is
    // complete after 1.0, and the loop idles for the rest before `IsTypeEnd` is set.
    const float duration = f_Visible + static_cast<float>(CountCharacters(s_Msg)) / f_Speed;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDelta();
        lb_Target->SetText(FirstCharacters(s_Msg, core::Truncate(elapsed * f_Speed)));
        co_await engine::NextFrame();
    }
    lb_Target->SetText(s_Msg);
    IsTypeEnd = true;
}
