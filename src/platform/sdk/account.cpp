/*
 * Turns named operations into calls on the current `NativeSdk` and routes its messages back to
 * listeners. A listener is filed in the receiver under a fresh call id before the call goes out;
 * messages come back through the sink and are posted to the main thread. Queries skip that path
 * and read the SDK's fields right after the call. The first operation attaches the desktop SDK if
 * none is there.
 */
#include "platform/sdk/account.h"

#include <algorithm>

#include "core/main_thread.h"
#include "platform/desktop/desktop_account_sdk.h"
#include "platform/sdk/receiver.h"

namespace VPA {
namespace {

constexpr int kAuthCrashCodes[] = {5001, 5002, 5003, 90502, 90707};

std::string ArgumentText(const std::vector<Argument>& arguments) {
    return arguments.empty() ? "" : Argument::Array(arguments).Json();
}

}  // namespace

VPAccount& VPAccount::Instance() {
    static VPAccount instance;
    return instance;
}

VPAccount::VPAccount() : mReceiverObject(std::make_shared<VPAccountReceiver>()) {}

void VPAccount::Attach(std::unique_ptr<NativeSdk> native) {
    // Queued messages hold the receiver weakly, so a new one makes them lapse. On the first attach
    // it must stay: `Ask` has already registered its listener there.
    if (native_) mReceiverObject = std::make_shared<VPAccountReceiver>();
    native_ = std::move(native);
    if (!native_) return;
    native_->SetMessageSink([weak = std::weak_ptr(mReceiverObject)](std::string handler,
                                                                    std::string message) {
        core::MainThread::Post([weak, handler = std::move(handler), message = std::move(message)] {
            if (const auto receiver = weak.lock()) receiver->Receive(handler, message);
        });
    });
}

bool VPAccount::isSnsType(VPLoginType login_type) {
    return login_type >= VPLoginType::VPLoginTypeFaceBook &&
           login_type <= VPLoginType::VPLoginTypeGooglePlus;
}

bool VPAccount::isAuthCrashError(int error_code) {
    if (std::ranges::count(kAuthCrashCodes, error_code) == 0) return false;
    Tell("initAccount", {});
    return true;
}

void VPAccount::Ask(const char* method, const Arguments& arguments, IVPListenerType* listener) {
    CallNative(method, ArgumentText(arguments), Register(listener));
}

void VPAccount::Tell(const char* method, const Arguments& arguments) {
    CallNative(method, ArgumentText(arguments), "");
}

const NativeSdk::QueryFields& VPAccount::Query(const char* method) {
    Tell(method, {});
    return native_->Fields();
}

// The counter starts at 1 and is raised first, so the first id is "Id2".
std::string VPAccount::generateCallId() { return "Id" + std::to_string(++incrementCallIdValue); }

std::string VPAccount::Register(IVPListenerType* listener) {
    std::string call_id = generateCallId();
    mReceiverObject->setListener(listener, call_id);
    return call_id;
}

void VPAccount::CallNative(const char* method, const std::string& args,
                           const std::string& call_id) {
    if (!native_) Attach(std::make_unique<DesktopAccountSdk>());
    native_->ExecuteMethod(method, args, call_id);
}

}  // namespace VPA
