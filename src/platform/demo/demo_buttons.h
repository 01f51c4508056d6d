// The demonstration screen's buttons: which panel holds each, and what it does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/account.h"

class VPASDKDemo;

/// The friend lists, each of which is paged on its own.
enum class SNSHasNextState {
    fbGetFriends,
    fbGetInviteFriends,
    twitterGetFriends,
    twitterGetInviteFriends
};

struct DemoButton {
    std::string label;
    std::function<void()> run;
};

struct DemoPanel {
    std::string title;
    std::vector<DemoButton> buttons;
    /// The title of the panel that opens this one; empty for a panel of the main menu.
    std::string parent = {};
};

/// Every button runs one SDK operation with fixed test arguments, and the screen as its listener.
class DemoButtons {
public:
    explicit DemoButtons(VPASDKDemo& screen);
    DemoButtons(const DemoButtons&) = delete;
    DemoButtons& operator=(const DemoButtons&) = delete;

    const std::vector<DemoPanel>& Panels() const { return panels_; }
    /// Null for an unknown label.
    const DemoButton* Find(const std::string& label) const;

private:
    using List = std::vector<DemoButton>;
    /// Whom a purchase limit counts for.
    enum class Buyer { User, Character };

    List Platform();
    List Countries();
    List Locales();
    List Account();
    List LoginTypes();
    List GamePlatform();
    List Facebook();
    List Twitter();
    List Banners();
    List Events();
    List Tally();
    List Options();
    List Push();
    List Billing();

    DemoButton Ask(const char* label, void (VPA::VPAccount::*operation)(VPA::IVPListener*));
    DemoButton Note(const char* label, const std::string& text);
    DemoButton Country(const char* label, VPA::VPCountry country);
    DemoButton Locale(const char* label, VPA::VPLocale locale);
    DemoButton LoginAs(const char* label, VPA::VPLoginType type);
    DemoButton UnsupportedLogin(const char* label, const std::string& type);
    DemoButton PaymentWithPayload(const std::string& product);
    DemoButton LimitedPayment(const char* label, const std::string& product,
                              const std::string& item, Buyer buyer);

    void Log(const std::string& text);
    void OpenWebShop(bool by_scheme);
    void GetFriends(SNSHasNextState list, VPA::VPSnsType network, const char* filter);
    void LogFacebookEvents();
    void SetOptions(const std::string& what, std::vector<VPA::VPLoginType> login_types,
                    std::optional<bool> skip_push_agree, std::optional<bool> google_sign_in);
    void ReserveLocalPushes();

    VPASDKDemo& screen_;
    VPA::VPAccount& account_;
    VPA::VPCSInfo info_;
    std::vector<DemoPanel> panels_;
};

/// One of the test values under "platform.demo" in the settings.
std::string DemoSetting(const std::string& name);
