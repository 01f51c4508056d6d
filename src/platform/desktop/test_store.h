// The desktop's store. It charges no money, and remembers purchases until the game has them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/json_value.h"
#include "platform/service_values.h"

class TestStore {
public:
    explicit TestStore(const std::filesystem::path& folder);

    /// A product's id ends in its price in dollars: "diamond005" costs $4.99. Other ids are not
    /// for sale.
    static std::optional<ZV::IAPProduct> FindProduct(const std::string& product_id);
    /// The result of a product request.
    static std::string ProductsJson(const std::vector<VPA::JsonValue>& product_ids);

    /// Records a purchase and returns the payment's result, or nothing when it cannot be saved.
    std::optional<std::string> Pay(const std::string& product_id, const std::string& payload);
    /// The result of a restore: every purchase that is paid but not yet delivered.
    std::string PendingJson() const;
    /// Forgets the oldest pending purchase of the product.
    void MarkDelivered(const std::string& product_id);

private:
    std::vector<VPA::JsonValue> LoadPending() const;

    std::filesystem::path file_;
};
