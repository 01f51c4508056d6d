// The records that travel between the game and the account SDK.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/enums.h"
#include "platform/sdk/json_value.h"
#include "platform/sdk/json_writer.h"
#include "platform/sdk/request_tag.h"

namespace VPA {

/// Whether the tag is that of a login which the game supports.
bool IsLoginTag(VPRequestTypeTag tag);

struct VPResult {
    VPRequestTypeTag requestTag{};
    /// 0 is success. A result whose JSON has no readable code carries `CODE_PARSE_ERR1`.
    int errorCode = 0;
    JsonValue resultJson;

    std::string ErrorText() const { return resultJson["errorText"].AsText(); }
    /// What the operation has to report.
    JsonValue Result() const { return resultJson["result"]; }
};

struct VPCloseResult : VPResult {
    std::string screenName;
};

/// The parameters of the customer-service screens.
struct VPCSInfo : TextMap {
    std::optional<std::vector<std::string>> questionInfos;

    std::string ToString() const;
};

/// Local time, or a delay when the push type is `LOCAL_PUSH_TYPE_AFTER`.
struct VPNotificationTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int sec = 0;
};

struct VPNotificationData {
    int notificationID = 0;
    std::string message;
    std::string meta;
    VPNotificationTime time;
    int pushType = 0;
    int badgeNumber = 0;

    std::string ToString() const;
};

class VPOptions {
public:
    enum class PushAgreeOption { NOT_INITIALIZED = -1, ENABLED = 0, DISABLED = 1 };
    enum class GoogleSignInInsteadOfGcidLoginOption {
        NOT_INITIALIZED = -1,
        DISABLED = 0,
        ENABLED = 1
    };

    /// Unreadable text gives the defaults.
    static VPOptions FromJson(std::string_view text);
    std::string ToString() const;

    void setSkipPushAgree(bool skip) { skipPushAgree = PushAgreeOption{skip}; }
    bool isSkipPushAgree() const { return skipPushAgree == PushAgreeOption::DISABLED; }
    void setGoogleSignInInsteadOfGcidLogin(bool enable) {
        googleSignInInsteadOfGcidLogin = GoogleSignInInsteadOfGcidLoginOption{enable};
    }
    bool isGoogleSignInInsteadOfGcidLogin() const {
        return googleSignInInsteadOfGcidLogin == GoogleSignInInsteadOfGcidLoginOption::ENABLED;
    }

    /// The login types that the login screen offers first.
    std::vector<VPLoginType> defaultLoginTypeList;

private:
    PushAgreeOption skipPushAgree = PushAgreeOption::NOT_INITIALIZED;
    GoogleSignInInsteadOfGcidLoginOption googleSignInInsteadOfGcidLogin =
        GoogleSignInInsteadOfGcidLoginOption::NOT_INITIALIZED;
};

/// A store payment request. Absent members are not sent.
struct ZVPPaymentInfo {
    explicit ZVPPaymentInfo(std::string product) : productId(std::move(product)) {}

    std::string productId;
    /// Attached to the purchase by the store.
    std::optional<TextMap> meta;
    /// Comes back with the completed purchase.
    std::optional<TextMap> servicePayload;
    std::optional<std::string> itemId;
    std::optional<std::string> characterId;

    std::string ToString() const;
};

}  // namespace VPA
