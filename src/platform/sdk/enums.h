// The account SDK's small vocabularies.
#pragma once

#include "core/named_enum.h"

namespace VPA {

// clang-format off
NAMED_ENUM(VPLoginType, int,
    VPLoginTypeNotLogined = -1,
    VPLoginTypeDefault = 0,
    VPLoginTypeZVCom = 1,
    VPLoginTypeNaverChannel = 3,
    VPLoginTypeEmail = 4,
    VPLoginTypeDaumChannel = 5,
    VPLoginTypeZVAccount = 6,
    VPLoginTypeZVGameId = 7,
    VPLoginTypeZVNet = 8,
    VPLoginTypeFaceBook = 101,
    VPLoginTypeTwitter = 102,
    VPLoginTypeGooglePlus = 103,
    VPLoginTypeNaver = 104,
    VPLoginTypeLegoId = 105,
    VPLoginTypeKakao = 9001,
    VPLoginTypePlayParkId = 9002,
    VPLOginTypeGameCenter = 9998,
    VPLoginTypeGuest = 9999);

NAMED_ENUM(VPSnsType, int,
    VPSnsTypeFaceBook = 101,
    VPSnsTypeTwitter = 102,
    VPSnsTypeGooglePlus = 103);

NAMED_ENUM(VPPushAgreementType, int,
    PushDisagree = 0,
    PushAgree = 1);

NAMED_ENUM(VPPlateActionType, int,
    VPPlateActionTypeDataBackup = 7500,
    VPPlateActionTypeDataRestore = 7501,
    VPPlateActionTypeMeta = 7600);

NAMED_ENUM(VPBillingTransactionState, int,
    Initialized = 0,
    PromotionInitialized = 2,
    VendorChecked = 5,
    Issued = 10,
    VendorPurchased = 15,
    PromotionPurchased = 17,
    Purchased = 20,
    Consumed = 30,
    PaymentCompleted = 35,
    Verified = 40,
    Finished = 50,
    Canceled = 93,
    Failed = 99);
// clang-format on

struct VPEnum {
    template <core::ListedEnum E>
    static constexpr int AsInt(E value) {
        return static_cast<int>(value);
    }
};

}  // namespace VPA
