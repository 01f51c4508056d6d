/*
 * Runs the demo screen: it creates menu panels from the DemoButtons table, sends presses back to
 * that table by label, and shows results in a scrolling log. Open panels are tracked in
 * selectedMenu as a stack of indexes into menuOpenObjects, with a submenu above its parent. A
 * press writes a separator, runs the operation and then closes the menus. The web shop dialog
 * works apart from that stack and reads the mode chosen by the button that opened it.
 */
#include "platform/demo/demo_screen.h"

#include "app/game_manager.h"
#include "app/options.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/random.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/templates/schema.h"
#include "platform/demo/web_helper.h"
#include "platform/desktop/local_account.h"
#include "toolkit/toolkit.h"

namespace {

constexpr char kEntrySeparator[] = "\n\n";
constexpr std::string_view kCutNote = ".... The log is too long.";
constexpr int kColorLimit = 0xFFFFFF;

void AddButton(const char* kind, engine::Object& parent, const std::string& name,
               const std::string& caption, std::function<void()> on_click) {
    // The kind completes the template name: "opener" loads platform/demo_opener, "operation" loads
    // platform/demo_operation.
    engine::Object& button = engine::Instantiate(std::string("platform/demo_") + kind, &parent);
    button.name = name;
    button.GetInChildren<toolkit::Label>(engine::Include::Inactive)->SetText(caption);
    button.Get<toolkit::Button>()->on_click = std::move(on_click);
}

/// Drops the log's oldest entries, whole ones if it can.
std::string WithoutHead(const std::string& log) {
    // A byte offset taken from a whole-character prefix, so the cut cannot split a multi-byte
    // character such as those in Korean text.
    const size_t head = core::TextPrefix(log, VPASDKDemo::MAXLENGTH_OF_ONEMSG).size();
    const size_t separator = log.find(kEntrySeparator, head);
    // The search starts at head, so at least that much is dropped. Without a later separator the
    // cut falls inside an entry.
    return log.substr(separator == std::string::npos ? head : separator);
}

// Tells a number too large for int from other input once parsing has failed: "99999999999" passes,
// while "", "-" and "12a" do not.
bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void VPASDKDemo::Describe(engine::Schema<VPASDKDemo>& schema) {
    FIELDS(webShopDialog, webShopTitle, webShopInput, msgText, logView, openers, menu);
    HANDLERS(DialogBtnOk, DialogBtnCancel);
}
REGISTER_COMPONENT(VPASDKDemo);

void VPASDKDemo::OnStart() {
    // The desktop SDK's prompts need the texts.
    QD::OPTION::Load();
    MeGM::PrepareDefaultText();
    BuildPanels();
    core::LogInfo("Register Push OnStart");
    account.pushInit(this, DemoSetting("push_sender_id"));
    account.EnterPell(this);
    // The handler is kept by the shared helper and may outlive this screen, so it holds a Ref and
    // checks it before use.
    WWWHelper::Instance()->OnHttpRequest.push_back(
        [screen = engine::Ref<VPASDKDemo>(this)](int, const engine::HttpResponse& response) {
            if (screen) screen->OnHttpRequest(response.error, response.Text());
        });
    GenerateCharacterId();
}

void VPASDKDemo::BuildPanels() {
    for (const DemoPanel& description : buttons_.Panels()) {
        // Taken before the panel is appended, so it equals the panel's position in
        // menuOpenObjects.
        const int index = core::Count(menuOpenObjects);
        engine::Object& panel = engine::Instantiate("platform/demo_panel", menu.get());
        const std::string& title = panel.name = description.title;
        menuOpenObjects.emplace_back(panel);
        panel.FindChild("Title")->Get<toolkit::Label>()->SetText(title);
        panel.FindChild("Button")->Get<toolkit::Button>()->on_click = [=, this] {
            CloseMenu(index);
        };
        for (const DemoButton& button : description.buttons) {
            AddButton("operation", *panel.FindChild("Grid"), button.label, button.label,
                      [this, label = button.label] { PellSdkBtn(label); });
        }
        if (description.parent.empty()) {
            AddButton("opener", *openers, title + "_menuOpen", title,
                      [=, this] { MenuOpen(index); });
        } else {
            // The lookup succeeds only if the parent panel was created in an earlier pass.
            AddButton("operation", *menu->FindChild(description.parent + "/Grid"),
                      title + "_subOpen", title + "  >", [=, this] { SubMenuOpen(index); });
        }
    }
    openers->Get<toolkit::Grid>()->Reposition();
}

void VPASDKDemo::Update() {
    if (engine::Input::WasPressed(engine::Key::Back)) account.ShowEndingBanner(this);
}

void VPASDKDemo::OnEndingBannerExit() { MeGM::Quit(); }

void VPASDKDemo::MenuOpen(int panel) {
    // Pressing the opener of the panel already open just closes it. This is noted first, because
    // CloseOpenMenus empties the stack.
    const bool was_open = !selectedMenu.empty() && selectedMenu[MAIN_MENU_INDEX] == panel;
    CloseOpenMenus();
    if (was_open) return;
    selectedMenu.push_back(panel);
    menuOpenObjects.at(panel)->SetActive(true);
}

void VPASDKDemo::SubMenuOpen(int panel) {
    isSubMenuOpened = true;
    menuOpenObjects.at(panel)->SetActive(true);
    selectedMenu.push_back(panel);
}

void VPASDKDemo::CloseMenu(int panel) {
    menuOpenObjects.at(panel)->SetActive(false);
    // With Platform (0) and Country (1) open the stack is {0, 1}. Closing 1 leaves {0} and the
    // flag set; closing 0 then empties the stack and clears it.
    if (!isSubMenuOpened || selectedMenu.empty()) return;
    if (selectedMenu.back() != panel) {
        return core::LogError("subMenu Logic Error - closeViewModeBtn(int btn)");
    }
    selectedMenu.pop_back();
    isSubMenuOpened = !selectedMenu.empty();
}

void VPASDKDemo::CloseOpenMenus() {
    for (const int panel : std::exchange(selectedMenu, {}))
        menuOpenObjects.at(panel)->SetActive(false);
}

void VPASDKDemo::PellSdkBtn(const std::string& label) {
    // Separates presses, not messages: everything one operation prints forms a single entry, which
    // is the unit WithoutHead tries to drop.
    ShowLog(msgText->Text() + kEntrySeparator);
    if (const DemoButton* button = buttons_.Find(label)) {
        button->run();
    } else {
        core::LogInfo("sdkBtn Touched : {}", label);
    }
    CloseOpenMenus();
}

void VPASDKDemo::PrintLog(std::string text) {
    if (core::TextLength(text) >= MAXLENGTH_OF_ONEMSG) {
        // Room for the note is subtracted first, so the result is no longer than the limit.
        // Cutting before the color tags are added keeps the closing tag intact.
        text = core::TextPrefix(text, MAXLENGTH_OF_ONEMSG - core::Count(kCutNote)).append(kCutNote);
    }
    std::string log = msgText->Text();
    if (const int length = core::TextLength(log); length > LENGTH_OF_MSG) {
        core::LogInfo("Cut Text : {}", length);
        log = WithoutHead(log);
    }
    // The color is padded to six hex digits, so 255 becomes [0000ff].
    ShowLog(fmt::format("{}[{:06x}]{}[-]", log, core::Random::Shared().Next(kColorLimit), text));
}

void VPASDKDemo::ShowLog(const std::string& text) {
    msgText->SetText(text);
    logView->SetProgress(1);
}

void VPASDKDemo::GenerateCharacterId() {
    currentCharacterId = DemoSetting("character_prefix") + RandomDigits(12);
    PrintLog("curCharacterId : " + currentCharacterId + "\n");
}

void VPASDKDemo::OpenWebShopDialog() {
    webShopTitle->SetText(webShopFormIsScheme ? "Please enter your store Id(Scheme)"
                                              : "Please enter your store Id(Meta)");
    webShopDialog->SetActive(true);
}

void VPASDKDemo::DialogBtnOk() {
    const std::string_view text = core::Trim(webShopInput->Text());
    if (const std::optional<int> store_id = core::TryParse<int>(text)) {
        // The scheme form passes no listener; the other form reports back to this screen.
        account.WebShop(*store_id, webShopFormIsScheme ? nullptr : this);
    } else if (IsWholeNumber(text)) {
        core::LogError("DialogBtnOK() - The store id is out of range.");
    } else {
        core::LogInfo("DialogBtnOK() - Insert Number");
    }
    // Reached for valid and rejected input alike, so the dialog closes and its field is cleared in
    // each case.
    DialogBtnCancel();
}

void VPASDKDemo::DialogBtnCancel() {
    webShopInput->SetText("");
    webShopDialog->SetActive(false);
    CloseOpenMenus();
}
