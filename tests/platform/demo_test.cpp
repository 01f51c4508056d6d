/*
 * Exercises the SDK demo screen, from its menus to its log, and the masking of secrets in text.
 * The screen's tests load the demo scene in place of the world the base fixture built, start
 * operations by tapping or by label, and read the outcome from the log label. One test instead
 * records the native calls of the buttons and replays them on a desktop SDK. The last test calls
 * the masking function by itself, to bound its time and memory.
 */
#include "platform/demo/demo_screen.h"
#include "platform/demo/web_helper.h"
#include "platform/desktop/desktop_account_sdk.h"
#include "platform/sdk/json_value.h"
#include "tests/platform/platform_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"
#include "toolkit/text/markup.h"

namespace {

using testing::HasSubstr;

struct DemoScreen : PlatformTest {
    // The base constructor has already built a world with the game manager, so this resets it
    // before loading the demo scene. The client is dropped first, in the same order as in
    // StartProgram. The frames let the screen set itself up before a test looks for it.
    void Open() {
        CiNetworkMgr::webClient = nullptr;
        engine::World::Reset();
        engine::World::LoadScene("SdkDemo");
        RunFrames(4);
    }
    static VPASDKDemo& Screen() { return Named<VPASDKDemo>("Demo"); }
    static std::string Log() { return toolkit::StripTags(Named<toolkit::Label>("msgText").Text()); }
};

TEST_F(DemoScreen, RunsAnOperationFromItsMenus) {
    Open();
    Tap("Platform_menuOpen");
    RunFrames();
    Capture("platform/demo_panel");
    Tap("Country_subOpen");
    RunFrames();
    Tap("KR (Korea)");
    EXPECT_THAT(Log(), testing::EndsWith("\n\nKorea"));
    // Choosing an entry must also take the open menu away.
    EXPECT_FALSE(engine::World::Find("Platform"));

    // From here on operations start by label, without the menus. The frames give the answer time
    // to reach the log.
    Screen().PellSdkBtn("Get User Info");
    RunFrames(2);
    EXPECT_THAT(Log(), HasSubstr(R"("vpToken":"***")"));
    Capture("platform/demo_log");

    Screen().PellSdkBtn("Show WebShop(Meta)");
    RunFrames(10);
    Tap("webShopInput");
    Type("12");
    Capture("platform/demo_web_shop");
    Tap("OK");
    RunFrames();
    EXPECT_THAT(Log(), testing::EndsWith("WebShop Callback Fail"));
}

TEST_F(DemoScreen, EveryButtonThatWaitsForAnAnswerGetsOneOnTheDesktop) {
    Open();
    const DemoButtons buttons(Screen());
    // A set, so a label that stands on several panels counts and runs once.
    std::set<std::string> labels;
    for (const DemoPanel& panel : buttons.Panels()) {
        for (const DemoButton& button : panel.buttons) labels.insert(button.label);
    }
    EXPECT_EQ(labels.size(), 185u);

    // First pass: the scripted SDK notes the native calls and answers none. The account owns it,
    // so the reference holds as long as no other SDK is attached.
    ScriptedSdk& recorder = ScriptedSdk::AttachTo(VPA::VPAccount::Instance());
    for (const std::string& label : labels) buttons.Find(label)->run();

    // Second pass: the noted calls go straight to a desktop SDK that is not attached to the
    // account, and its prompts are accepted at once.
    DesktopAccountSdk desktop(home.Path(),
                              [](const ServicePrompt& prompt) { prompt.on_answer(true); });
    std::string answers;
    desktop.SetMessageSink([&](std::string, std::string message) { answers += message + "\n"; });
    for (const auto& [method, args, id] : recorder.calls) {
        desktop.ExecuteMethod(method, args, id);
        // The plate reports only actions, and the desktop's has none.
        if (id.empty() || method == "showPlate") continue;
        // An answer ends with a dollar sign and the id of its call. The main thread is not pumped
        // in this loop, so the answer must be the newest message by the time ExecuteMethod
        // returns. Calls with an empty id expect none and were skipped.
        EXPECT_TRUE(answers.ends_with("$" + id + "\n")) << method;
    }
}

TEST_F(DemoScreen, BoundsItsLogEvenWithoutSeparators) {
    Open();
    // 50,000 characters go in without a separator. The log must end in 2,975 of them and the
    // notice of 25 characters, 3,000 together, and stay below 16,000 in all.
    for (int i = 0; i < 10; ++i) Screen().PrintLog(std::string(5000, 'x'));
    EXPECT_THAT(Log(), testing::EndsWith(std::string(2975, 'x') + ".... The log is too long."));
    EXPECT_LT(Log().size(), 16'000u);
}

// The stamp stays hidden, as in every other line of the log, also in a reply that is not JSON.
TEST_F(DemoScreen, LogsEachVerificationReplyAsItCame) {
    Open();
    // Code 0 in valid JSON counts as success, another code adds a line with the error, and a body
    // that does not parse is masked as plain text, with what surrounds the secret left as it came.
    // In markup the secret's name may be the element itself or an attribute, standing before or
    // after the value it covers. Nested elements are covered up to the matching end tag, whatever
    // its case, while an element closed in itself covers nothing that follows.
    const struct {
        std::string body, logged;
    } replies[] = {
        {"502 Bad Gateway", " Billing verify result : 502 Bad Gateway"},
        {R"({"stamp_token":"s1","error_code":0})",
         R"( BillingVerify successed : {"stamp_token":"***","error_code":0})"},
        {R"({ "error_code": 7, "error": "expired" })",
         R"( Billing verify result : { "error_code": 7, "error": "expired" })"
         "\r\n Failed to verify with error: expired code: 7 description:  stamp token: "},
        {R"({"error_code":0, "stamp_token" : "s\"2", "product_id":"p)",
         R"( Billing verify result : {"error_code":0, "stamp_token" : "***", "product_id":"p)"},
        {"400 Bad request: product_id=p&stamp_token=s3 refused",
         " Billing verify result : 400 Bad request: product_id=p&stamp_token=*** refused"},
        {"error_code: 7\nstamp_token: s3\n",
         " Billing verify result : error_code: 7\nstamp_token: ***\n"},
        {"stamp_token = s3; product_id = p",
         " Billing verify result : stamp_token = ***; product_id = p"},
        {"<reply><stamp_token> s3 </stamp_token><email>a@b</email></reply>",
         " Billing verify result : "
         "<reply><stamp_token>***</stamp_token><email>***</email></reply>"},
        {"<reply code=\"7\"><stamp_token type=\"x\">s3</stamp_token><email/>a@b<br></reply>",
         " Billing verify result : "
         "<reply code=\"7\"><stamp_token type=\"x\">***</stamp_token><email/>a@b<br></reply>"},
        {"<access_token refresh_token=\"r9\" type=\"bearer\">t1</access_token>",
         " Billing verify result : "
         "<access_token refresh_token=\"***\" type=\"bearer\">***</access_token>"},
        {"<form><input name=\"stamp_token\" value=\"s3\"><input name='id' value='p'/></form>",
         " Billing verify result : "
         "<form><input name=\"stamp_token\" value=\"***\"><input name='id' value='p'/></form>"},
        {"<form><textarea name=\"stamp_token\" rows=2>s3</textarea>"
         "<input data-value=\"s3\" id=\"t\" name=\"stamp_token\">\n<p class=\"id\">p</p></form>",
         " Billing verify result : <form><textarea name=\"stamp_token\" rows=2>***</textarea>"
         "<input data-value=\"***\" id=\"t\" name=\"stamp_token\">\n<p class=\"id\">p</p></form>"},
        {"<div data-name=\"stamp_token\"><span>s3</span></div>",
         " Billing verify result : <div data-name=\"stamp_token\"><span>***</span></div>"},
        {"<select name=\"stamp_token\"><option value=\"s3\">s3</option></select>",
         " Billing verify result : "
         "<select name=\"stamp_token\"><option value=\"***\">***</option></select>"},
        {"<div id=stamp_token><div>s3</div> s4<br>s5 </DIV><p>p</p><stamp_token><v>s6</v>"
         "</stamp_token>",
         " Billing verify result : <div id=stamp_token><div>***</div>***<br>***</DIV><p>p</p>"
         "<stamp_token><v>***</v></stamp_token>"},
        {"<meta content=s3 property=access_token/><stamp_token value = 's3' />",
         " Billing verify result : <meta content=*** property=access_token/><stamp_token value = "
         "'***' />"},
        {"{'error_code': 0, 'stamp_token' : 's\\'3', 'product_id': 'p'",
         " Billing verify result : {'error_code': 0, 'stamp_token' : '***', 'product_id': 'p'"},
        {"can't verify: stamp_token='s3'",
         " Billing verify result : can't verify: stamp_token='***'"},
    };
    for (const auto& [body, logged] : replies) {
        engine::HttpResponse response{.status = engine::HttpResponse::kOk};
        response.body = core::ToBytes(body);
        // Runs over a copy, so a subscriber that changes the list during its call cannot upset the
        // loop.
        for (const auto& subscriber : std::vector(WWWHelper::Instance()->OnHttpRequest))
            subscriber(0, response);
        // Only the end is compared, since earlier replies may still stand above this one.
        EXPECT_THAT(Log(), testing::EndsWith(logged));
    }
}

// Any quote may start a secret's name, so a reply of a hundred kilobytes of escaped quotes
// once took minutes to log. A long reply still has its secrets hidden.
TEST(MaskSecretsInText, ReadsALongReplyInAMomentAndStillHidesItsSecrets) {
    // Appends whole parts until the size is reached, so the text never stops inside a part and may
    // run over by less than one.
    const auto repeated = [](std::string_view part, size_t size) {
        std::string text;
        while (text.size() < size) text += part;
        return text;
    };
    constexpr size_t kSize = 100'000;
    // Texts full of starts that might lead to a secret, such as quotes, apostrophes and unclosed
    // tags, each with the ending its masked form must have.
    const std::pair<std::string, std::string_view> replies[] = {
        {"\"" + repeated("\\\"", kSize), "\\\""},
        {"'" + repeated("\\'", kSize), "\\'"},
        {repeated("can't verify, won't retry. ", kSize) + "stamp_token: s3", "stamp_token: ***"},
        {repeated("<a b ", kSize) + "<stamp_token id='1'>s3</stamp_token>", ">***</stamp_token>"},
        {repeated("<a b=1 ", kSize) + ">" + "<stamp_token>s3<", "<stamp_token>***<"},
        {repeated("<i name='stamp_token'>s3", kSize), "<i name='stamp_token'>***"},
        {repeated("<select name='stamp_token'><option value='s3'>s3", kSize),
         "<option value='***'>***"},
        {"<div name='stamp_token'>" + repeated("</div s3<", kSize), "<***<"},
        {repeated(R"({"error": "it's \"late\"", )", kSize) + R"("stamp_token": "s3"})",
         R"("stamp_token": "***"})"},
    };
    for (const auto& [body, ending] : replies) {
        std::string masked;
        const int64_t memory = PeakMemory();
        const auto time = CpuTimeOf([&] { masked = VPA::MaskSecretsInText(body); });
        // The ending serves as the label of a failure, as it tells the cases apart without
        // printing a hundred kilobytes.
        EXPECT_LT(time, std::chrono::milliseconds(250)) << ending;
        // 16 << 20 is 16,777,216, about 168 times the length of a text.
        EXPECT_LT(PeakMemory() - memory, 16 << 20) << ending;
        EXPECT_TRUE(masked.ends_with(ending)) << ending;
        // Searches the whole result, because some texts repeat the secret thousands of times and
        // the ending shows only the last of them.
        EXPECT_EQ(masked.find("s3"), std::string::npos) << ending;
    }
}

}  // namespace
