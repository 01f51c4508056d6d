#include "platform/desktop/desktop_services.h"

#include "core/main_thread.h"
#include "core/settings.h"
#include "platform/desktop/test_store.h"
#include "platform/sdk/json_writer.h"
#include "platform/service_values.h"

namespace {

std::optional<ZV::IAPProduct> MonthlyPackage() {
    return TestStore::FindProduct(
        core::Settings::Current().Text("platform.offer_wall.monthly_product", ""));
}

template <typename Callback, typename... Args>
void Raise(const Callback& callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace

void DesktopOfferWall::Connect(const std::string& sdk_key) {
    Later([this, has_key = !sdk_key.empty()] {
        connected_ = has_key;
        Raise(connected_ ? on_connect_success : on_connect_failure);
    });
}

void DesktopOfferWall::RequestContent(const std::string& placement) {
    const bool offered =
        placement == ZV::VALUE::OFFERWALL_PLACEMENT_MONTHLY_PACKAGE && MonthlyPackage();
    Later([this, answer = Placement{placement, offered, offered}] {
        if (connected_) return Raise(on_request_success, answer);
        Raise(on_request_failure, answer, "The offer wall is not connected.");
    });
}

void DesktopOfferWall::ShowContent(const Placement& placement) {
    const std::optional<ZV::IAPProduct> product = MonthlyPackage();
    if (!product) return;
    present_({ServicePrompt::Kind::MonthlyOffer, product->price,
              [=, this, alive = std::weak_ptr(alive_)](bool accepted) {
                  if (alive.expired()) return;
                  Raise(on_content_dismiss, placement);
                  if (accepted) Raise(on_purchase_request, placement, product->productId);
              }});
}

void DesktopOfferWall::SetUserLevel(int level) {
    if (std::exchange(user_level_, level) == level) return;
    journal_.Record("offer_wall_level", std::to_string(level));
}

void DesktopOfferWall::SetCohortVariable(int index, const std::string& value) {
    journal_.Record("offer_wall_cohort", VPA::dicToString({{"index", index}, {"value", value}}));
}

void DesktopOfferWall::TrackPurchase(const std::string& product_id, const std::string& currency,
                                     double price) {
    journal_.Record(
        "offer_wall_purchase",
        VPA::dicToString({{"product", product_id}, {"currency", currency}, {"price", price}}));
}

void DesktopOfferWall::Later(std::function<void()> work) {
    core::MainThread::Post([alive = std::weak_ptr(alive_), work = std::move(work)] {
        if (!alive.expired()) work();
    });
}

void DesktopAttribution::Start(const Config& config) {
    journal_.Record("attribution_start", VPA::dicToString({{"production", config.production}}));
}

void DesktopAttribution::Track(const Event& event) {
    VPA::FieldMap fields{{"event", event.token}};
    if (event.revenue) {
        fields.Add("revenue", event.revenue->amount);
        fields.Add("currency", event.revenue->currency);
    }
    for (const auto& [name, value] : event.callback_parameters) fields.Set(name, value);
    journal_.Record("attribution", VPA::dicToString(fields));
}
