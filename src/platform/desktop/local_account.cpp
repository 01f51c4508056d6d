#include "platform/desktop/local_account.h"

#include "core/cipher.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/sdk/json_value.h"
#include "platform/sdk/json_writer.h"

namespace {

constexpr char kFileName[] = "account.json";

LocalAccount NewGuest() {
    constexpr uint64_t kFirstMemberNumber = 1'000'000'000;
    constexpr size_t kCodeDigits = 12, kDeviceIdDigits = 32;
    const uint64_t draw = std::stoull(RandomDigits(kCodeDigits), nullptr, 16);
    LocalAccount account;
    account.member_number = std::to_string(kFirstMemberNumber + draw % kFirstMemberNumber);
    account.member_code = core::ToUpper(RandomDigits(kCodeDigits));
    account.device_id = RandomDigits(kDeviceIdDigits);
    return account;
}

}  // namespace

std::string RandomDigits(size_t count) {
    return core::ToHex(core::SecureRandomBytes(count)).substr(0, count);
}

LocalAccount LocalAccount::Open(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    if (!std::filesystem::exists(file)) {
        const LocalAccount guest = NewGuest();
        if (!guest.Save(folder)) throw core::Error("Cannot write " + file.string());
        return guest;
    }
    const auto json = VPA::JsonValue::Parse(core::ReadTextFile(file).value_or(""));
    LocalAccount account;
    account.member_number = json["memberNumber"].AsText();
    if (account.member_number.empty()) throw core::ParseError("Cannot read " + file.string());
    account.member_code = json["memberCode"].AsText();
    account.device_id = json["deviceId"].AsText();
    account.login_type = VPA::VPLoginType{json["loginType"].AsInt()};
    account.push_agreed = json["pushAgreed"].AsInt() == 1;
    return account;
}

bool LocalAccount::Save(const std::filesystem::path& folder) const {
    return core::WriteFileAtomically(folder / kFileName, VPA::ZVPJSONStringBuilder()
                                                             .append("memberNumber", member_number)
                                                             .append("memberCode", member_code)
                                                             .append("deviceId", device_id)
                                                             .append("loginType", ToInt(login_type))
                                                             .append("pushAgreed", int{push_agreed})
                                                             .ToString());
}
