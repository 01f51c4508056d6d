// An account SDK that only notes its calls, and a listener that only notes its results.
#pragma once

#include <gtest/gtest.h>

#include "core/main_thread.h"
#include "platform/sdk/account.h"

class ScriptedSdk : public VPA::NativeSdk {
public:
    struct Call {
        std::string method;
        std::string args;
        std::string id;
    };

    static ScriptedSdk& AttachTo(VPA::VPAccount& account) {
        auto sdk = std::make_unique<ScriptedSdk>();
        // Taken before the move. It stays valid until the account is given another SDK or none.
        ScriptedSdk& attached = *sdk;
        account.Attach(std::move(sdk));
        return attached;
    }

    void ExecuteMethod(const std::string& method, const std::string& args,
                       const std::string& call_id) override {
        // With no reply sent from here, a call stays open until the test answers it.
        calls.push_back({method, args, call_id});
    }

    std::vector<Call> CallsOf(const std::string& method) const {
        std::vector<Call> found;
        std::ranges::copy_if(calls, std::back_inserter(found),
                             [&](const Call& call) { return call.method == method; });
        return found;
    }

    void Deliver(const std::string& handler, const std::string& message) {
        Send(handler, message);
        // Results reach the listener through work posted to the main thread, so that work is run
        // before returning and the test can check the effect at once.
        core::MainThread::RunPosted();
    }

    /// Answers the latest call of the method.
    void Answer(const std::string& method, int tag, int code, const std::string& result = "{}") {
        // Answered calls are not removed, so the latest one can be answered again with another
        // result.
        const std::vector<Call> asked = CallsOf(method);
        ASSERT_FALSE(asked.empty()) << method << " was not called";
        // The message is the result as JSON, then a dollar sign and the call's id. Tag 9000 and
        // code 10006 for a call with id 5 give a requestTag of 9000, an errorCode of 10006 and the
        // ending $5.
        Deliver("OnResult", fmt::format(R"({{"requestTag":{},"errorCode":{},"errorText":"why",)"
                                        R"("result":{}}}${})",
                                        tag, code, result, asked.back().id));
    }

    void SetLoginType(VPA::VPLoginType type) { fields_.loginType = type; }

    std::vector<Call> calls;
};

struct ResultLog : VPA::IVPListener {
    void OnResult(const VPA::VPResult& result) override { results.push_back(result); }

    std::vector<VPA::VPResult> results;
};
