// An older form of the home screen, with a portrait and an experience bar. Nothing opens it:
// `LH_Main` has taken its place.
#pragma once

#include "ui/window.h"

class IH_CardM;
class NU_ScrollView;
namespace toolkit {
class Label;
class ProgressBar;
class Sprite;
class TextInput;
}  // namespace toolkit

class NP_Main : public Window<NP_Main> {
public:
    void Forward() override;
    void Backward() override { ShowModels(false); }

    void Refresh();
    void RefreshMainDeck();
    void RefreshLevel(int16_t val);

    static void Describe(engine::Schema<NP_Main>& schema);

private:
    static void ShowModels(bool shown);

    void OnTap_Profile();
    void OnTap_Achievement();
    void OnTap_Mail();
    void OnTap_Setting();
    void OnTap_PVP();
    void OnTap_PVE();
    void OnTap_Deck();
    void OnTap_Lab() {}
    void OnTap_Shop();
    void OnTap_Warehouse();
    void OnTap_Friend();
    void OnTap_Guild();
    void OnSubmit_Cheat();

    engine::Ref<toolkit::Sprite> sp_Portrait, sp_Type;
    engine::Ref<toolkit::ProgressBar> pb_Exp;
    engine::Ref<toolkit::Label> lb_Exp, lb_Level, lb_Nick;
    engine::Ref<NU_ScrollView> nsv_MainDeck;
    std::vector<engine::Ref<IH_CardM>> mainDeckCards;
    engine::Ref<toolkit::TextInput> in_Cheat;
};
