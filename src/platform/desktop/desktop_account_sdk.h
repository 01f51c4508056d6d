// The account SDK of the desktop: one local account, a test store and a journal of events.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/event_journal.h"
#include "platform/desktop/local_account.h"
#include "platform/desktop/prompt.h"
#include "platform/desktop/test_store.h"
#include "platform/sdk/error_code.h"
#include "platform/sdk/native_sdk.h"
#include "platform/sdk/request_tag.h"

/// It has no servers and no social networks. What would need them is answered with an error.
class DesktopAccountSdk : public VPA::NativeSdk {
public:
    explicit DesktopAccountSdk(std::filesystem::path folder = DesktopServicesFolder(),
                               PromptPresenter present = ShowPrompt);

    void ExecuteMethod(const std::string& method, const std::string& args,
                       const std::string& call_id) override;

private:
    using Tag = VPA::VPRequestTypeTag;
    using Code = VPA::VPErrorCode;

    struct Call {
        std::string method;
        VPA::JsonValue args;
        std::string id;
    };

    // Each returns whether the method was one of its own.
    bool HandleSetting(const Call& call);
    bool HandleAccount(const Call& call);
    bool HandleBilling(const Call& call);
    bool HandleScreen(const Call& call);
    bool HandleFixedAnswer(const Call& call);

    void Login(const Call& call);
    void Pay(const Call& call);
    void Record(const Call& call);
    /// An analytics event and its fields as JSON.
    void RecordEvent(const std::string& event, const std::string& fields);
    void FillQueryFields();
    std::string UserInfoJson() const;

    /// Answers the call with an error when the account is unavailable.
    bool RequireAccount(const Call& call, Tag tag);
    /// Saves the changed account, keeps it if that worked, and answers accordingly.
    void Commit(const LocalAccount& changed, const Call& call, Tag tag,
                const std::string& result = "{}");

    void Present(ServicePrompt::Kind kind, std::string subject,
                 std::function<void(bool)> on_answer = {});
    void Succeed(const Call& call, Tag tag, const std::string& result = "{}");
    void Fail(const Call& call, Tag tag, Code code, const std::string& text,
              const char* handler = "OnResult");

    std::filesystem::path folder_;
    PromptPresenter present_;
    EventJournal journal_;
    TestStore store_;
    std::optional<LocalAccount> account_;
    /// Why there is no account.
    std::string account_error_;
    /// Valid for this run only, and never stored.
    std::string access_token_ = RandomDigits(32);
    /// Lets a prompt that is still open see that this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};
