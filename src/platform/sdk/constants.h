// Fixed texts and numbers that callers pass to the account SDK.
#pragma once

namespace VPA {

namespace VPFBAppEventName {
inline constexpr char Rated[] = "fb_mobile_rate";
inline constexpr char Purchased[] = "fb_mobile_purchase";
inline constexpr char InitiatedCheckout[] = "fb_mobile_initiated_checkout";
inline constexpr char Searched[] = "fb_mobile_search";
inline constexpr char ViewedContent[] = "fb_mobile_content_view";
inline constexpr char UnlockedAchievement[] = "fb_mobile_achievement_unlocked";
inline constexpr char SpentCredits[] = "fb_mobile_spent_credits";
inline constexpr char AddedPaymentInfo[] = "fb_mobile_add_payment_info";
inline constexpr char ActivatedApp[] = "fb_mobile_activate_app";
inline constexpr char AchievedLevel[] = "fb_mobile_level_achieved";
inline constexpr char AddedToCart[] = "fb_mobile_add_to_cart";
inline constexpr char CompletedTutorial[] = "fb_mobile_tutorial_completion";
inline constexpr char CompletedRegistration[] = "fb_mobile_complete_registration";
inline constexpr char AddedToWishlist[] = "fb_mobile_add_to_wishlist";
}  // namespace VPFBAppEventName

namespace VPFBAppEventParameterName {
inline constexpr char PaymentInfoAvailable[] = "fb_payment_info_available";
inline constexpr char NumItems[] = "fb_num_items";
inline constexpr char RegistrationMethod[] = "fb_registration_method";
inline constexpr char Success[] = "fb_success";
inline constexpr char SearchString[] = "fb_search_string";
inline constexpr char MaxRatingValue[] = "fb_max_rating_value";
inline constexpr char ContentType[] = "fb_content_type";
inline constexpr char ContentID[] = "fb_content_id";
inline constexpr char Currency[] = "fb_currency";
inline constexpr char Level[] = "fb_level";
inline constexpr char Description[] = "fb_description";
}  // namespace VPFBAppEventParameterName

namespace Permission {
inline constexpr char READ_CALENDAR[] = "android.permission.READ_CALENDAR";
inline constexpr char WRITE_CALENDAR[] = "android.permission.WRITE_CALENDAR";
inline constexpr char CAMERA[] = "android.permission-group.CAMERA";
inline constexpr char READ_CONTACTS[] = "android.permission.READ_CONTACTS";
inline constexpr char WRITE_CONTACTS[] = "android.permission.WRITE_CONTACTS";
inline constexpr char GET_ACCOUNTS[] = "android.permission.GET_ACCOUNTS";
inline constexpr char ACCESS_FINE_LOCATION[] = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr char ACCESS_COARSE_LOCATION[] = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr char RECORD_AUDIO[] = "android.permission.RECORD_AUDIO";
inline constexpr char READ_PHONE_STATE[] = "android.permission.READ_PHONE_STATE";
inline constexpr char CALL_PHONE[] = "android.permission.CALL_PHONE";
inline constexpr char READ_CALL_LOG[] = "android.permission.READ_CALL_LOG";
inline constexpr char WRITE_CALL_LOG[] = "android.permission.WRITE_CALL_LOG";
inline constexpr char ADD_VOICEMAIL[] = "com.android.voicemail.permission.ADD_VOICEMAIL";
inline constexpr char USE_SIP[] = "android.permission.USE_SIP";
inline constexpr char PROCESS_OUTGOING_CALLS[] = "android.permission.PROCESS_OUTGOING_CALLS";
inline constexpr char BODY_SENSORS[] = "android.permission.BODY_SENSORS";
inline constexpr char SEND_SMS[] = "android.permission.SEND_SMS";
inline constexpr char RECEIVE_SMS[] = "android.permission.RECEIVE_SMS";
inline constexpr char READ_SMS[] = "android.permission.READ_SMS";
inline constexpr char RECEIVE_WAP_PUSH[] = "android.permission.RECEIVE_WAP_PUSH";
inline constexpr char RECEIVE_MMS[] = "android.permission.RECEIVE_MMS";
inline constexpr char READ_EXTERNAL_STORAGE[] = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr char WRITE_EXTERNAL_STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";

inline constexpr int PERMISSION_GRANTED = 0;
inline constexpr int PERMISSION_DENIED = -1;
}  // namespace Permission

namespace VPLeaderboardVariant {
inline constexpr int COLLECTION_PUBLIC = 0;
inline constexpr int COLLECTION_SOCIAL = 1;
inline constexpr int TIME_SPAN_ALL_TIME = 2;
inline constexpr int TIME_SPAN_DAILY = 0;
inline constexpr int TIME_SPAN_WEEKLY = 1;
}  // namespace VPLeaderboardVariant

namespace PellVersion {
inline constexpr char VERSION[] = "1.1.37";
}  // namespace PellVersion

}  // namespace VPA
