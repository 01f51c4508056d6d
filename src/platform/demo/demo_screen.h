// A developer's screen for trying every operation of the account SDK by hand. The game never opens
// it; `queenfall --scene SdkDemo` does.
#pragma once

#include <array>
#include <queue>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "platform/demo/demo_buttons.h"

namespace toolkit {
class Label;
class ScrollView;
class TextInput;
}  // namespace toolkit

class VPASDKDemo : public engine::Component,
                   public VPA::IVPListener,
                   public VPA::IVPOnCloseListener,
                   public VPA::IVPRecvNotificationListener,
                   public VPA::IVPEndingBannerListener,
                   public VPA::IVPBannerListener,
                   public VPA::IVPPlateListener,
                   public VPA::IVPGCMListener,
                   public VPA::IVPRuntimePermissionListener {
public:
    /// The length above which the log loses its head.
    static constexpr int LENGTH_OF_MSG = 12000;
    static constexpr int MAXLENGTH_OF_ONEMSG = 3000;

    /// Runs the button with that label, and closes the panels.
    void PellSdkBtn(const std::string& label);
    /// Appends an entry, in a random colour, to the log on the screen.
    void PrintLog(std::string text);

    /// Opens a panel of the main menu, or closes it if it is the open one.
    void MenuOpen(int panel);
    void SubMenuOpen(int panel);
    void CloseMenu(int panel);

    void OpenWebShopDialog();
    void GenerateCharacterId();
    /// The page to ask for next in the friend list that `hasNextState` names.
    int& NextFriendsPage() { return getFriendsHasNext[static_cast<size_t>(hasNextState)]; }

    void OnResult(const VPA::VPResult& result) override;
    void OnClose(const VPA::VPCloseResult& result) override;
    void OnRecvNotification(const VPA::JsonValue& notification) override;
    void OnEndingBannerClick(const std::string& land_info) override;
    void OnEndingBannerFailed(const VPA::VPResult&) override {}
    void OnEndingBannerDismiss() override {}
    void OnEndingBannerExit() override;
    void OnBannerClick(const std::string& land_info) override;
    void OnBannerFailed(const VPA::VPResult& result) override;
    void OnBannerDismiss() override;
    void OnActionPerformedResult(const VPA::VPResult& result) override;
    void OnGCMResult(int error_code) override;
    void OnRequestPermissionsResult(int request_code, const std::vector<std::string>& permissions,
                                    const std::vector<int>& grant_results) override;

    static void Describe(engine::Schema<VPASDKDemo>& schema);

    SNSHasNextState hasNextState = SNSHasNextState::fbGetFriends;
    bool webShopFormIsScheme = false;
    std::string currentCharacterId;

private:
    static constexpr size_t MAIN_MENU_INDEX = 0;

    void OnStart() override;
    void Update() override;

    void BuildPanels();
    void CloseOpenMenus();
    void ShowLog(const std::string& text);
    void DialogBtnOk();
    void DialogBtnCancel();

    void OnLoginResult(const VPA::VPResult& result);
    void PrintAccountResult(const VPA::VPResult& result, const std::string& success);
    void OnPaymentResult(const VPA::VPResult& result);
    void OnRestoreResult(const VPA::VPResult& result);
    void VerifyTransactions(const VPA::VPResult& result);
    /// Sends the next waiting transaction; each reply sends the one after it.
    void VerifyIfNeed();
    void OnHttpRequest(const std::string& error, const std::string& body);
    void PrintVerification(const std::string& body);

    engine::Ref<engine::Object> webShopDialog;
    engine::Ref<toolkit::Label> webShopTitle;
    engine::Ref<toolkit::TextInput> webShopInput;
    engine::Ref<toolkit::Label> msgText;
    engine::Ref<toolkit::ScrollView> logView;
    engine::Ref<engine::Object> openers, menu;

    VPA::VPAccount& account = VPA::VPAccount::Instance();
    DemoButtons buttons_{*this};
    std::vector<engine::Ref<engine::Object>> menuOpenObjects;
    /// The open panels, in the order in which they were opened.
    std::vector<int> selectedMenu;
    bool isSubMenuOpened = false;
    std::queue<VPA::JsonValue> verifyQueue;
    std::array<int, 4> getFriendsHasNext{};
};
