// The player's options, on three pages: game, notifications and information. Each is saved and
// applied as it changes; the server hears of the notification switches when the screen closes.
#pragma once

#include "app/options.h"
#include "ui/window.h"

class IH_Language;
class NUStateButton;
class NUToggle;
namespace toolkit {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace toolkit

class LH_Setting : public Window<LH_Setting> {
public:
    void Show(const Args& args = {}) override;
    /// Closes the language list, or else the help, or else the screen.
    void Hide(const Args& args = {}) override;
    /// Sets every control from the options.
    void Refresh();
    void SelectTab(int index);

    /// Reloads the lobby in that language.
    void ChangeLang(const std::string& lang);
    void ShowLangList();
    void HideLangList();
    /// Empty for a language that is not offered.
    static std::string GetLanguageText(std::string_view lang);

    static void Describe(engine::Schema<LH_Setting>& schema);

private:
    void OnClick_Game() { SelectTab(0); }
    void OnClick_Alarm() { SelectTab(1); }
    void OnClick_Info() { SelectTab(2); }
    void OnClick_Close() { Hide(); }

    void OnToggle_BGM();
    void OnToggle_SE();
    void OnToggle_GQ();
    void OnToggle_SQ();
    void OnToggle_RQ();
    void OnToggle_Frame();
    void OnToggle_BarPos();
    void OnToggle_Resource();
    void OnToggle_Time();
    void ShowHelp_BarPosition() { go_Help_BarPosition->SetActive(true); }
    void HideHelp_BarPosition() { go_Help_BarPosition->SetActive(false); }
    void OnClick_BattleChat();
    void OnClick_Language() { ShowLangList(); }

    void OnToggle_Event();
    void OnToggle_AP();
    void OnToggle_Push();
    void OnToggle_WP();
    void OnToggle_NightAlarm();
    /// False when the option had that value, as it has when `Refresh` sets the switch.
    bool StorePush(QD::OPTION::Saved<bool>& option, const NUStateButton& state);
    void SendChangedPushOptions();

    void OnClick_LogIn();
    void OnClick_CS();
    void OnClick_Copy();
    void SetLoginBtn();
    void SetLanguage();

    std::vector<engine::Ref<toolkit::Widget>> panelList;
    engine::Ref<NUStateButton> st_BGM, st_SE;
    engine::Ref<NUToggle> tg_Resolution_H, tg_Resolution_M, tg_Resolution_L;
    engine::Ref<NUToggle> tg_Frame_H, tg_Frame_M, tg_Frame_L;
    /// Each is the "on" half of a pair.
    engine::Ref<NUToggle> tg_Shader, tg_Shadow, tg_Bar;
    engine::Ref<engine::Object> go_Help_BarPosition;
    engine::Ref<NUStateButton> st_Event, st_AP, st_Push, st_WP, st_NightAlarm;
    /// The developers' switches.
    engine::Ref<engine::Object> go_Resource, go_Time;
    engine::Ref<NUStateButton> tg_InfiniteR, tg_InfiniteT;
    engine::Ref<toolkit::Label> lb_ID, lb_Version, lb_Login, lb_Lang;
    engine::Ref<toolkit::Sprite> sp_DropDown, sp_LangBG;
    engine::Ref<engine::Object> go_LangList;
    engine::Ref<toolkit::Grid> gr_Lang;
    engine::Ref<toolkit::ScrollView> sv_Lang;
    engine::Ref<IH_Language> it_Language;

    std::vector<engine::Ref<IH_Language>> it_langList;
    /// The server has not been told of a changed notification switch.
    bool bChangePush = false;
};
