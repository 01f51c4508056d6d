// Labels that type their text character by character, on unscaled time.
#pragma once

#include "engine/objects/callback.h"
#include "tutorial/widgets/scene.h"

namespace engine {
class AudioClip;
}

/// Types the text of the label on its object, from whenever that is activated. Tags take no time.
class TU_TWEC : public engine::Component {
public:
    /// Finishes what is being typed, and begins with the label's present text.
    void ResetToBeginning();
    /// Shows the rest at once, and calls `onFinished`, if it is typing.
    void Finish();
    bool isActive() const { return mActive; }

    static void Describe(engine::Schema<TU_TWEC>& schema);

    /// The one whose `onFinished` is running.
    static inline engine::Ref<TU_TWEC> current;

    /// One of them sounds at every `sePerCharacter`th character, except at the end of a word.
    std::vector<std::shared_ptr<engine::AudioClip>> se;
    int sePerCharacter = 1;
    int charsPerSecond = 20;
    /// In seconds. With 0, a character appears at once.
    float fadeInTime = 0;
    /// Further seconds after the end of a sentence, and after a line break.
    float delayOnPeriod = 0, delayOnNewLine = 0;
    /// Kept lined up with the growing text.
    engine::Ref<toolkit::ScrollView> scrollView;
    /// The rest of the text is there but transparent, so that nothing moves while it types.
    bool keepFullDimensions = false;
    std::vector<engine::Callback> onFinished;

private:
    /// A character, with the tags before it, that is still fading in.
    struct FadeEntry {
        size_t index = 0;
        std::string text;
        float alpha = 0;
    };

    void OnEnable() override { mReset = mActive = true; }
    void OnDisable() override { Finish(); }
    void Update() override { Advance(); }

    void Advance();
    void TakeLabelText();
    void RevealCharacter();
    void PlayTypingSound() const;
    void ShowRevealed();
    void Reposition() const;

    engine::Ref<toolkit::Label> mLabel;
    std::string mFullText;
    /// In bytes.
    size_t mCurrentOffset = 0;
    /// When the next character is due; 0 before the first.
    float mNextChar = 0;
    bool mReset = true, mActive = false;
    std::vector<FadeEntry> mFade;
};

/// A typed text that a tap completes. It reports its completion exactly once.
class TU_TWE : public engine::Component {
public:
    void Show(int text_id, TU_Scene::FuncOnFinish on_finish);
    void Show(const std::string& message, TU_Scene::FuncOnFinish on_finish);
    /// Calls nothing, even in the middle of a text.
    void Hide();

    static void Describe(engine::Schema<TU_TWE>& schema);

    engine::Ref<toolkit::Label> lb_Msg;
    engine::Ref<TU_TWEC> twe_Msg;
    bool isPlaying = false;

private:
    void OnClick() { needSkip = true; }
    /// Listed in the `onFinished` of `twe_Msg`.
    void OnFinish();
    engine::Routine WatchForSkip();

    TU_Scene::FuncOnFinish onFinish;
    bool needSkip = false;
};

/// A simpler typer, without sounds, pauses or skipping, that counts tags as characters.
class TU_Typer : public engine::Component {
public:
    void SetMsg(std::string message);
    /// For the caller to start.
    engine::Routine Type_Msg();

    static void Describe(engine::Schema<TU_Typer>& schema);

    bool IsTypeEnd = false;

private:
    engine::Ref<toolkit::Label> lb_Target;
    std::string s_Msg;
    /// Characters per second.
    float f_Speed = 10;
    /// The seconds from the last character to `IsTypeEnd`.
    float f_Visible = 0.5f;
};
