// Asks for the player's first nickname, or for a new one. The server has the last word on a name.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Collider;
class Label;
class TextInput;
}  // namespace toolkit

class NL_Nick : public Window<NL_Nick> {
public:
    enum TYPE : int { NONE = 0, PLAYER_CREATE = 1, NICK_CHANGE = 2 };

    /// Takes the type. While it creates, the player cannot close it.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void OnClick_Yes();
    void OnClick_Change();
    void OnClick_Close();

    static void Describe(engine::Schema<NL_Nick>& schema);

    TYPE type = NONE;
    /// The server has accepted the first nickname.
    bool IsSuccess = false;

private:
    void ShowPrice();
    /// Tells the player what is wrong with a name that fails.
    bool CheckName();

    engine::Ref<toolkit::Label> lb_Title, lb_Msg, lb_Default, lb_Change;
    engine::Ref<toolkit::TextInput> in_Nick;
    engine::Ref<toolkit::Collider> col_Close;
    engine::Ref<engine::Object> go_Create, go_Change;
};
