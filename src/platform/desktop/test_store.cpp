#include "platform/desktop/test_store.h"

#include <algorithm>

#include "core/files.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"
#include "platform/desktop/local_account.h"
#include "platform/sdk/json_writer.h"

namespace {

using VPA::JsonValue;

constexpr int64_t kMicrosPerDollar = 1'000'000;
constexpr int64_t kMicrosPerCent = 10'000;

std::string ListResult(const char* name, const std::vector<std::string>& elements) {
    return fmt::format(R"({{"{}":[{}]}})", name, core::Join(elements, ","));
}

std::string TransactionsResult(const std::vector<JsonValue>& transactions) {
    std::vector<std::string> written;
    for (const JsonValue& transaction : transactions) written.push_back(transaction.ToString());
    return ListResult("billingTransactions", written);
}

}  // namespace

TestStore::TestStore(const std::filesystem::path& folder) : file_(folder / "purchases.json") {}

std::optional<ZV::IAPProduct> TestStore::FindProduct(const std::string& product_id) {
    const size_t digits = product_id.find_last_not_of("0123456789") + 1;
    const int dollars = core::TryParse<int>(product_id.substr(digits)).value_or(0);
    if (dollars < 1) return std::nullopt;
    return ZV::IAPProduct{product_id, fmt::format("${}.99", dollars - 1), "USD",
                          dollars * kMicrosPerDollar - kMicrosPerCent};
}

std::string TestStore::ProductsJson(const std::vector<JsonValue>& product_ids) {
    std::vector<std::string> products;
    for (const JsonValue& id : product_ids) {
        const std::optional<ZV::IAPProduct> found = FindProduct(id.AsText());
        const ZV::IAPProduct product = found.value_or(ZV::IAPProduct());
        products.push_back(VPA::dicToString({{"productId", id.AsText()},
                                             {"localizedTitle", id.AsText()},
                                             {"localizedDescription", "No money is charged."},
                                             {"localizedPrice", product.price},
                                             {"priceCurrencyCode", product.currencyCode},
                                             {"priceAmountMicros", product.priceAmountMicros},
                                             {"valid", found ? 1 : 0}}));
    }
    return ListResult("products", products);
}

std::optional<std::string> TestStore::Pay(const std::string& product_id,
                                          const std::string& payload) {
    const JsonValue transaction = JsonValue::Parse(
        VPA::dicToString({{"state", ToInt(VPA::VPBillingTransactionState::PaymentCompleted)},
                          {"productId", product_id},
                          {"stampToken", RandomDigits(32)},
                          {"servicePayload", payload}}));
    std::vector<JsonValue> pending = LoadPending();
    pending.push_back(transaction);
    if (!core::WriteFileAtomically(file_, TransactionsResult(pending))) return std::nullopt;
    return TransactionsResult({transaction});
}

std::string TestStore::PendingJson() const { return TransactionsResult(LoadPending()); }

void TestStore::MarkDelivered(const std::string& product_id) {
    std::vector<JsonValue> pending = LoadPending();
    const auto oldest = std::ranges::find(pending, product_id, [](const JsonValue& transaction) {
        return transaction["productId"].AsText();
    });
    if (oldest == pending.end()) return;
    pending.erase(oldest);
    // Should this fail, the purchase is restored once more, and the server knows its stamp.
    std::ignore = core::WriteFileAtomically(file_, TransactionsResult(pending));
}

std::vector<JsonValue> TestStore::LoadPending() const {
    return JsonValue::Parse(core::ReadTextFile(file_).value_or(""))["billingTransactions"].Items();
}
