// How the demonstration screen shows the SDK's answers, and verifies the purchases among them.
#include "core/log.h"
#include "core/text.h"
#include "platform/demo/demo_screen.h"
#include "platform/demo/web_helper.h"
#include "platform/sdk/error_code.h"

namespace {

using VPA::JsonValue;
using VPA::VPErrorCode;
using VPA::VPResult;
using enum VPA::VPRequestTypeTag;

// WWWHelper hands this id back with the response, so a subscriber can tell verification replies
// from those to other requests.
constexpr int kVerifyRequestId = 100;

// The result entries below take their JSON from here, so what the SDK masks stays masked both in
// the log and on the screen.
std::string Shown(const VPResult& result) { return result.resultJson.ToMaskedString(); }

// Puts a prefix before the masked JSON: code 0 takes `success`, every other code takes `failure`.
std::string Outcome(const VPResult& result, const char* success, const char* failure) {
    // The parentheses matter, because + binds tighter than ?: and without them the JSON would be
    // joined to the failure prefix alone.
    return (result.errorCode == 0 ? success : failure) + Shown(result);
}

std::string DescribeBanner(const JsonValue& banner) {
    return fmt::format(
        "\r\n\r\n Get Banners : \r\n\r\n bannerSN: {}/ landType: {} / buttonText: {} / landInfo: {}"
        " / landURL: {} / imgURL: {}",
        banner["sn"].AsInt(), banner["landType"].AsInt(), banner["buttonText"].AsText(),
        banner["landInfo"].AsText(), banner["landURL"].AsText(), banner["imgURL"].AsText());
}

// Lists one product as name and value pairs. `valid` is read as a number and stands first, so each
// later pair can bring its own separator: "valid:1 ,productId:gem ,priceAmountMicros:..." and so
// on.
std::string DescribeProduct(const JsonValue& product) {
    std::string text = "valid:" + std::to_string(product["valid"].AsInt());
    for (const char* member : {"productId", "priceAmountMicros", "localizedDescription",
                               "localizedTitle", "priceCurrencyCode", "localizedPrice"}) {
        text += fmt::format(" ,{}:{}", member, product[member].AsText());
    }
    return text;
}

// Builds one entry for the whole product list, and logs each product on its own line as well. A
// failed request returns just the header with the tag and the code, while its error text goes to
// the log.
std::string DescribeProducts(const VPResult& result) {
    const std::string header =
        fmt::format(R"({{ "requestTag" :{} , "errorCode" :{} , + "result" : {{ "products": [ )",
                    EnumName(result.requestTag), result.errorCode);
    if (result.errorCode != 0) {
        core::LogInfo("RequestProducts failed errorCode:{} , errorMessage:{}", result.errorCode,
                      result.ErrorText());
        return header;
    }
    std::vector<std::string> products;
    for (const JsonValue& product : result.Result()["products"].Items()) {
        core::LogInfo("{}", DescribeProduct(product));
        products.push_back("{ " + DescribeProduct(product) + "}");
    }
    return header + core::Join(products, ", ") + " ]}}}";
}

/// The log entry of a result that asks nothing more of the screen.
std::string DescribePlainResult(const VPResult& result) {
    const bool succeeded = result.errorCode == 0;
    switch (result.requestTag) {
        case VPRequestTypePutCouponPin: return "putcoupon " + Shown(result);
        case VPRequestTypeGetPromotion: return "getPromotion : " + Shown(result);
        case VPRequestTypeShowPromotion: return "showPromotion : " + Shown(result);
        case VPRequestTypeGetAdId:
            return succeeded ? "Success adId = " + result.Result()["adId"].AsText()
                             : "Fail : " + Shown(result);
        case VPRequestTypeWebShop: return succeeded ? Shown(result) : "WebShop Callback Fail";
        // There are three outcomes here: the failure prefix is itself chosen by code, so that a
        // menu the user closed does not read as an error.
        case VPRequestTypeShowAccountMenu:
            return Outcome(
                result, "OnResult : ",
                result.errorCode == VPErrorCode::CODE_USER_CANCEL ? "User Cancel : " : "Error : ");
        case VPRequestTypeMigrationForGcid:
            return Outcome(result, "Success migration : ", "Fail : ");
        case VPRequestTypeRecoverUserWithGcid:
            return Outcome(result, "Success Gcid RecoverUser : ", "Fail : ");
        case ConnectGamePlatform:
        case DisconnectGamePlatform:
        case LogoutGamePlatform: return Outcome(result, "Success : ", "Fail : ");
        case VPRequestTypeBillingRequestProducts:
            return "BillingRequestProduct : " + DescribeProducts(result);
        default: return Shown(result);
    }
}

}  // namespace

// Logs the answer, then sorts it by tag. Tags that need a follow-up or a special entry have a case
// here, and the rest become a single line through DescribePlainResult.
void VPASDKDemo::OnResult(const VPResult& result) {
    core::LogInfo("vpResult : {}\n, JSON : {}", core::ToString(result.requestTag), Shown(result));
    // Several tags count as a login, so this test comes before the switch, and a login answer
    // never reaches the cases below.
    if (VPA::IsLoginTag(result.requestTag)) return OnLoginResult(result);
    const bool succeeded = result.errorCode == 0;
    switch (result.requestTag) {
        case VPRequestTypeLogout:
        case VPRequestTypeUnregisterSVC: return PrintAccountResult(result, "SUCCESS");
        case VPRequestTypeGetUserInfo:
            return PrintAccountResult(
                result, "SUCCESS vpsn = " + result.Result()["vpsn"].AsText() + " all json:");
        case VPRequestTypeGetFriends:
            // A failed request leaves the stored page as it was. The slot written is the one that
            // `hasNextState` names when the answer arrives, not when the friends were asked for.
            if (succeeded) NextFriendsPage() = result.Result()["hasNext"].AsInt();
            return PrintAccountResult(result, "SUCCESS getFriends");
        case VPRequestTypeGetBannerList:
            if (!succeeded) return PrintLog("\r\n\r\n Get Banners Fail : " + Shown(result));
            // Prints one entry per banner, so a successful answer with an empty list adds nothing
            // to the screen.
            for (const JsonValue& banner : result.Result()["bannerList"].Items())
                PrintLog(DescribeBanner(banner));
            return;
        case VPRequestTypeEnterPell:
            account.isAuthCrashError(result.errorCode);
            return PrintLog(Outcome(result, "SUCCESS", "FAILED"));
        case VPRequestTypeBillingPayment: return OnPaymentResult(result);
        case VPRequestTypeBillingRestore: return OnRestoreResult(result);
        default: return PrintLog(DescribePlainResult(result));
    }
}

// Two codes mean that the login needs another step. Each starts that step with this screen as the
// listener and returns before printing, so the entry on the screen comes from a later answer.
void VPASDKDemo::OnLoginResult(const VPResult& result) {
    if (result.errorCode == VPErrorCode::CODE_WITHDRAWAL_PROCESSING_BY_THE_USER)
        return account.RecoverUser(this);
    if (result.errorCode == VPErrorCode::CODE_USING_VPSN_USER_NEED_RESOLVE)
        return account.ResolveAlreadyLoginedUser(this);
    PrintLog(Outcome(result, "SUCCESS", "FAILED"));
    // Push is set up only after a login that succeeded, and with the sender id from the demo
    // settings.
    if (result.errorCode == 0) account.pushInit(this, DemoSetting("push_sender_id"));
}

// Prints an account answer and tells an authentication crash from an ordinary failure. The word
// chosen for a failure has no effect when the code is 0, since Outcome then uses `success`.
void VPASDKDemo::PrintAccountResult(const VPResult& result, const std::string& success) {
    const char* failure = account.isAuthCrashError(result.errorCode) ? "AUTH CRASH" : "FAILED";
    PrintLog(Outcome(result, success.c_str(), failure));
}

// A paid result goes straight to verification. When the SDK asks for a restore first,
// BillingRestore is called, and its answer comes back through OnRestoreResult, which verifies the
// purchases it lists.
void VPASDKDemo::OnPaymentResult(const VPResult& result) {
    PrintLog(
        Outcome(result, "\r\n\r\n BillingPayment Success : ", "\r\n\r\n BillingPayment Fail : "));
    if (result.errorCode == 0) return VerifyTransactions(result);
    if (result.errorCode == VPErrorCode::CODE_BILLING_NEED_TO_RESTORE_ERR)
        return account.BillingRestore(this);
    core::LogInfo("payment failed errorCode:{}  errorMessage:{}", result.errorCode,
                  result.ErrorText());
}

void VPASDKDemo::OnRestoreResult(const VPResult& result) {
    PrintLog("\r\n\r\n BillingRestore : " + Shown(result));
    if (result.errorCode == 0) return VerifyTransactions(result);
    core::LogInfo("restore failed errorCode:{}  errorMessage:{}", result.errorCode,
                  result.ErrorText());
}

// The result's code covers the request as a whole, while each transaction has its own state. Only
// those in PaymentCompleted are queued, and the others are logged with their own error.
void VPASDKDemo::VerifyTransactions(const VPResult& result) {
    for (const JsonValue& transaction : result.Result()["billingTransactions"].Items()) {
        const int state = transaction["state"].AsInt();
        if (result.requestTag == VPRequestTypeBillingRestore)
            core::LogInfo("transaction state: {}", state);
        if (state == VPA::VPBillingTransactionState::PaymentCompleted) {
            core::LogInfo("payment completed");
            verifyQueue.push(transaction);
        } else {
            core::LogInfo("payment failed state:{} errorCode:{}  errorMessage:{}", state,
                          transaction["error"]["code"].AsInt(),
                          transaction["error"]["message"].AsText());
        }
    }
    // Sending starts after the loop, when all completed transactions are in the queue. With none
    // completed, the call just logs that the queue is empty.
    VerifyIfNeed();
}

// Posts one transaction at a time. With three queued, this call sends the first, the replies to
// the first and second send the next ones, and the third reply finds the queue empty and ends the
// chain.
void VPASDKDemo::VerifyIfNeed() {
    if (verifyQueue.empty()) return core::LogInfo("verifyQueue is empty");
    // This must be a copy, because pop() destroys the element that front() refers to. Popping
    // before the reply also means that a transaction is posted once and is not retried when its
    // verification fails.
    const JsonValue transaction = verifyQueue.front();
    verifyQueue.pop();
    WWWHelper::Instance()->post(kVerifyRequestId, DemoSetting("verify_site") + "/verify/live",
                                {{"product_id", transaction["productId"].AsText()},
                                 {"stamp_token", transaction["stampToken"].AsText()}});
}

// A non-empty `error` means that there is no reply to read. Both branches go on to VerifyIfNeed,
// so one failed request does not hold up the transactions behind it.
void VPASDKDemo::OnHttpRequest(const std::string& error, const std::string& body) {
    if (error.empty()) {
        PrintVerification(body);
    } else {
        PrintLog("\r\n\r\n Billing verify failed : " + error);
    }
    VerifyIfNeed();
}

// Prints the reply as it came and then the verdict on it, so a verified purchase gives two
// entries.
void VPASDKDemo::PrintVerification(const std::string& body) {
    const JsonValue reply = JsonValue::Parse(body);
    // The body as it came, but for the purchase stamp and the like, which no log shows.
    std::string shown = body;
    // A null value has no members to mask, so the raw text is masked instead.
    if (reply.IsNull()) {
        shown = VPA::MaskSecretsInText(body);
    } else if (reply.ToMaskedString() != reply.ToString()) {
        // The two serialised forms differ only when masking hid something. Otherwise the body
        // keeps its own spacing and order.
        shown = reply.ToMaskedString();
    }
    PrintLog("\r\n\r\n Billing verify result : " + shown);
    // Members are read below, so a reply that is not an object stops here, after its text has been
    // printed.
    if (!reply.IsObject()) return core::LogInfo("onHttpRequest exception:the reply is not JSON");
    const bool has_stamp = !reply["stamp_token"].AsText().empty();
    const int code = reply["error_code"].AsInt();
    // Both conditions are needed: a stamp with a non-zero code still counts as a failure, and so
    // does code 0 without a stamp.
    if (has_stamp && code == 0) return PrintLog("\r\n\r\n BillingVerify successed : " + shown);
    // The stamp itself is not printed. "***" says that one came, and an empty end of the line says
    // that none did.
    const std::string failure = fmt::format(
        "\r\n Failed to verify with error: {} code: {} description: {} stamp token: {}",
        reply["error"].AsText(), code, reply["error_description"].AsText(), has_stamp ? "***" : "");
    core::LogInfo("{}", failure);
    PrintLog(failure);
}

void VPASDKDemo::OnClose(const VPA::VPCloseResult& result) { PrintLog(result.screenName); }

void VPASDKDemo::OnRecvNotification(const JsonValue& notification) {
    // A null notification gets a text of its own, so that the entry still shows that the callback
    // ran.
    PrintLog(notification.IsNull() ? "OnRecvNotification :null" : notification.ToMaskedString());
}

// Unlike OnBannerClick, this also closes the banner, once the click has been printed.
void VPASDKDemo::OnEndingBannerClick(const std::string& land_info) {
    PrintLog("OnEndingBannerClick = " + land_info);
    account.DismissEndingBanner();
}

void VPASDKDemo::OnBannerClick(const std::string& land_info) {
    PrintLog("OnBannerClick = " + land_info);
}

void VPASDKDemo::OnBannerFailed(const VPResult& result) { PrintLog(Shown(result)); }

void VPASDKDemo::OnBannerDismiss() { PrintLog("OnBannerDismiss"); }

void VPASDKDemo::OnActionPerformedResult(const VPResult& result) { PrintLog(Shown(result)); }

void VPASDKDemo::OnGCMResult(int error_code) {
    PrintLog("OnGCMResult = " + std::to_string(error_code));
}

// Prints the two sizes first and then walks each list by itself, so lists of unequal length are
// still shown in full.
void VPASDKDemo::OnRequestPermissionsResult(int request_code,
                                            const std::vector<std::string>& permissions,
                                            const std::vector<int>& grant_results) {
    PrintLog(fmt::format("requestCode = {} permissions({}) grantResults({})\n", request_code,
                         permissions.size(), grant_results.size()));
    for (const std::string& permission : permissions) {
        core::LogInfo("permissions:{}", permission);
        PrintLog("permissions: " + permission + "\n");
    }
    for (const int grant : grant_results) {
        core::LogInfo("grantResults:{}", grant);
        PrintLog(fmt::format("grantResults: {}\n", grant));
    }
}
