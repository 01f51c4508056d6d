/*
 * Converts the records to and from the JSON text exchanged with the account SDK, and tells login
 * tags from the rest. Most records are only written; VPOptions is also read back, so its two
 * methods have to agree on keys and numbers.
 */
#include "platform/sdk/records.h"

#include <fmt/core.h>

#include "core/text.h"

namespace VPA {

// SDKManager::OnResult sends the listed tags to its login handlers. A login missing here would be
// treated as an ordinary request, and its success would store no member number or token.
bool IsLoginTag(VPRequestTypeTag tag) {
    using enum VPRequestTypeTag;
    switch (tag) {
        case VPRequestTypeLoginWithZV:
        case VPRequestTypeLogin:
        case VPRequestTypeLoginWithGameCenter:
        case VPRequestTypeLoginWithZVNet:
        case VPRequestTypeLoginWithNaver:
        case VPRequestTypeLoginWithTwitter:
        case VPRequestTypeLoginWithEmail:
        case VPRequestTypeLoginWithNaverChannel:
        case VPRequestTypeLoginWithKakao:
        case VPRequestTypeLoginWithGPlus:
        case VPRequestTypeLoginWithFB:
        case VPRequestTypeLoginWithGuest: return true;
        default: return false;
    }
}

std::string VPCSInfo::ToString() const {
    std::vector<std::pair<std::string, Argument>> members;
    // An absent list is left out altogether, while one that is present but empty is still written.
    if (questionInfos) members.emplace_back("questionInfos", *questionInfos);
    for (const auto& [key, value] : *this) members.emplace_back(key, value);
    return Argument::Object(members).Json();
}

std::string VPNotificationData::ToString() const {
    const Argument when = Argument::Object({{"year", time.year},
                                            {"month", time.month},
                                            {"day", time.day},
                                            {"hour", time.hour},
                                            {"minute", time.minute},
                                            {"sec", time.sec}});
    return Argument::Object({{"notificationID", notificationID},
                             {"message", message},
                             {"meta", meta},
                             {"pushType", pushType},
                             {"badgeNumber", badgeNumber},
                             {"time", when}})
        .Json();
}

// A missing member keeps its default. TryInt is needed because 0 is a real choice: it means
// ENABLED for skipPushAgree but DISABLED for the Google option. With only "skipPushAgree": 1 in
// the text, isSkipPushAgree() is true and the Google option stays at -1, NOT_INITIALIZED.
VPOptions VPOptions::FromJson(std::string_view text) {
    const JsonValue json = JsonValue::Parse(text);
    VPOptions options;
    for (const JsonValue& type : json["defaultLoginTypeList"].Items()) {
        options.defaultLoginTypeList.push_back(VPLoginType{type.AsInt()});
    }
    if (const auto value = json["skipPushAgree"].TryInt()) {
        options.skipPushAgree = PushAgreeOption{*value};
    }
    if (const auto value = json["googleSignInInsteadOfGcidLogin"].TryInt()) {
        options.googleSignInInsteadOfGcidLogin = GoogleSignInInsteadOfGcidLoginOption{*value};
    }
    return options;
}

std::string VPOptions::ToString() const {
    std::vector<std::string> types;
    for (const VPLoginType type : defaultLoginTypeList)
        types.push_back(std::to_string(ToInt(type)));
    // Doubled braces are fmt's escape for a single one. Default options come out as an empty list
    // and two values of -1, which FromJson reads back as NOT_INITIALIZED.
    return fmt::format(R"({{
    "defaultLoginTypeList": [{}],
    "skipPushAgree": {},
    "googleSignInInsteadOfGcidLogin": {}
}})",
                       core::Join(types, ", "), static_cast<int>(skipPushAgree),
                       static_cast<int>(googleSignInInsteadOfGcidLogin));
}

// Only productId is certain to have a value. The others are handed over as optionals, so leaving
// out the absent ones rests with the builder.
std::string ZVPPaymentInfo::ToString() const {
    return ZVPJSONStringBuilder()
        .append("productId", productId)
        .append("itemId", itemId)
        .append("characterId", characterId)
        .append("meta", meta)
        .append("servicePayload", servicePayload)
        .ToString();
}

}  // namespace VPA
