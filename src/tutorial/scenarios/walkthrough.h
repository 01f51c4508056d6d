// The training walkthrough: a fixed series of messages and of targets to tap, which calls no other
// part of the game. `queenfall --scene Training` shows it.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Button;
class Label;
class Picture;
class Widget;
}  // namespace toolkit

/// Dims the screen but for one rectangle. Its mask is 2000 units square, around the middle of the
/// screen, and its texture is clear in its middle half.
class TX_Block : public engine::Component {
public:
    /// Around a world position; the size is in layout units.
    virtual void SetRect(engine::Vec2 position, engine::Vec2 size);
    void SetRect(const toolkit::Widget& target);

    static void Describe(engine::Schema<TX_Block>& schema);

protected:
    engine::Ref<toolkit::Picture> tx_Block;
};

class PH_Tutorial : public TX_Block {
public:
    /// Starts the scene after that one, if there is one.
    void PlayTutorial(int last_scene);
    /// Its last scene has begun, after which nothing of it answers any more.
    bool HasEnded() const;

    /// Also moves the tap area there.
    void SetRect(engine::Vec2 position, engine::Vec2 size) override;
    using TX_Block::SetRect;
    void SetClear();
    void SetDark();
    /// Points at the target's left edge.
    void SetArrow(const toolkit::Widget& target);
    void SetClickTarget(const toolkit::Widget& target, std::function<void()> on_click);
    void ClearClickTarget(bool is_clear);
    void SetMsgBox(bool visible);
    void SetMsgBox(bool visible, std::string_view message);
    void SetNextButton(bool visible);

    static void Describe(engine::Schema<PH_Tutorial>& schema);

    /// From 1.
    int currentScene = 0;

private:
    void OnCreate() override;
    void OnStart() override { PlayTutorial(0); }
    void OnClick_Next() { PlayTutorial(currentScene); }
    void OnClick_Button();
    // What a tap on the target does: nothing until a scene asks for one, then the next scene.
    void callback_0_empty() {}
    void callback_next() { PlayTutorial(currentScene); }
    engine::Routine PlayScene(int number);

    engine::Ref<toolkit::Button> bt_Click, bt_Next;
    engine::Ref<engine::Object> go_Arrow, go_ArrowImg, go_Bubble, go_Next;
    engine::Ref<toolkit::Label> lb_Msg;
    std::vector<engine::Ref<toolkit::Widget>> targetList;
    std::function<void()> buttonCallback = [this] { callback_0_empty(); };
};
