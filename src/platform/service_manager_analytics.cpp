// The two channels that CiAnalyzer reports through: attribution and the platform's analytics.
#include "core/build_info.h"
#include "core/random.h"
#include "handlers/game_handlers.h"
#include "platform/sdk/account.h"
#include "platform/service_manager.h"

namespace {

/// Nine digits.
constexpr int kFirstInstanceId = 100'000'000;
// One past the largest nine-digit number, 999,999,999.
constexpr int kInstanceIdLimit = 1'000'000'000;

// An empty value leaves the parameter out altogether, so an event tracked while `vpSn` is still
// empty carries no "vpsn" rather than a blank one.
void AddParameter(Attribution::Event& event, const std::string& name, const std::string& value) {
    if (!value.empty()) event.callback_parameters.Add(name, value);
}

}  // namespace

// The service is started before the bridge event is handed to it, so keep the two statements in
// this order.
void SDKManager::AttributionInit() {
    attribution_->Start({.app_token = ZV::VALUE::ATTRIBUTION_APP_TOKEN(),
                         .production = true,
                         .log_level = core::LogLevel::Error,
                         .send_in_background = true,
                         .buffer_events = false,
                         .launch_deferred_link = false});
    AttributionTrackEvent(ZV::VALUE::ATTRIBUTION_BRIDGE_TOKEN());
}

// The event tokens are settings, so the log names only the kind of event.
void SDKManager::AttributionTrackEvent(const std::string& token) {
    Attribution::Event event{token, std::nullopt, {}};
    AddParameter(event, "vantor_device_id", m_cVpAccount.GetTallyVantorDeviceId());
    AddParameter(event, "vpsn", vpSn);
    attribution_->Track(event);
}

void SDKManager::AttributionTrackEvent(ZV::VALUE::AttributionEventType type) {
    AttributionTrackEvent(ZV::VALUE::GetAttributionToken(type));
    PrintSDKLog("Attribution event " + core::ToString(type));
}

// Builds its own event instead of using the token overload, because that one carries no revenue.
// The amount is in whole currency units: 4,990,000 micros are reported as 4.99.
void SDKManager::AttributionRevenueEvent(const std::string& token, const ZV::IAPProduct& product) {
    Attribution::Event event{
        token, Attribution::Revenue{product.Amount(), product.currencyCode}, {}};
    AddParameter(event, "vpsn", vpSn);
    attribution_->Track(event);
    PrintSDKLog(
        core::Format("Attribution revenue {0} {1}", product.Amount(), product.currencyCode));
}

void SDKManager::TallyInit() {
    m_cVpAccount.SetTallyOptions(true, "error");
    // Assigning the whole map drops defaults added since, such as "social_group"; the next custom
    // event of a clan member puts that one back. The instance id is drawn anew on each call, so it
    // does not identify a device.
    tallyDefault = {{"app_version", std::string(core::ProjectVersion())},
                    {"instance_id", core::Random().Next(kFirstInstanceId, kInstanceIdLimit)}};
    m_cVpAccount.SetTallyFieldDefaultValues(tallyDefault);
}

void SDKManager::SetDefaultValues(const std::string& key, const VPA::FieldValue& value) {
    // An unchanged value ends here, which spares the account a call for each custom event. A key
    // that is not held yet gives null and so counts as changed.
    if (const VPA::FieldValue* held = tallyDefault.Find(key); held && *held == value) return;
    tallyDefault.Set(key, value);
    // The account is given the complete map, not just the changed key.
    m_cVpAccount.SetTallyFieldDefaultValues(tallyDefault);
}

void SDKManager::ReportTallyCustomEvent(const std::string& event_name,
                                        const VPA::FieldMap& fields) {
    const std::string& clan = NiStub_G2C::UserInfo->strClanName;
    if (!clan.empty()) SetDefaultValues("social_group", clan);
    m_cVpAccount.ReportTallyCustomEvent(event_name, fields);
}

void SDKManager::ReportTallyRevenueEvent(const ZV::IAPProduct& product,
                                         const std::string& receipt_id) {
    // The price goes out as the store's localized text, unlike the numeric amount that attribution
    // gets.
    m_cVpAccount.ReportTallyRevenueEvent(product.productId, product.price, product.currencyCode,
                                         receipt_id, "Google Play Store", "currency");
}
