// What a platform has to provide as its offer wall, which shows offers and can start purchases.
#pragma once

#include <functional>
#include <string>

/// Callbacks come on the main thread, always later than the call that caused them.
class OfferWall {
public:
    struct Placement {
        std::string name;
        bool content_available = false;
        bool content_ready = false;
    };

    virtual ~OfferWall() = default;

    virtual bool IsConnected() const = 0;
    virtual void Connect(const std::string& sdk_key) = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual void ShowContent(const Placement& placement) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void SetCohortVariable(int index, const std::string& value) = 0;
    virtual void TrackPurchase(const std::string& product_id, const std::string& currency,
                               double price) = 0;

    std::function<void()> on_connect_success;
    std::function<void()> on_connect_failure;
    std::function<void(const Placement&)> on_request_success;
    std::function<void(const Placement&, const std::string& error)> on_request_failure;
    std::function<void(const Placement&)> on_content_dismiss;
    /// `product_id` is a store product or a web address.
    std::function<void(const Placement&, const std::string& product_id)> on_purchase_request;
};
