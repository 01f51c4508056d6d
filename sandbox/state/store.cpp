/*
 * Keeps records in memory from first use until the next `Commit` or `Rollback`, over a database of
 * JSON text. `Open` must come first, since loading and storing go straight to the database.
 * `Commit` writes every record in use, changed or not.
 */
#include "sandbox/state/store.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/key_value_store.h"
#include "net/packet/json_form.h"

namespace sandbox {
namespace {

using namespace NetworkLib;

std::optional<core::KeyValueStore> database;
std::map<std::string, std::unique_ptr<CNetObjTypeBase>> in_use;

}  // namespace

void Store::Open(const std::filesystem::path& file) { database.emplace(file); }

CNetObjTypeBase& Store::Load(const std::string& key, RecordPtr (*create)()) {
    if (const auto found = in_use.find(key); found != in_use.end()) return *found->second;
    RecordPtr record = create();
    // Its own records, read without the bound on what a server sends.
    ReadJson(ParseJson(Text(key)), *record, JsonForm::ReplayRecord);
    // Entered only once it has been read, so JSON that fails to parse leaves no half-filled record
    // in use.
    return *(in_use[key] = std::move(record));
}

// Reads the database alone, so changes not yet committed do not show.
std::string Store::Text(const std::string& key) { return database->Get(key).value_or("{}"); }

void Store::SetText(const std::string& key, const std::string& json) { database->Set(key, json); }

void Store::Commit() {
    for (const auto& [key, record] : std::exchange(in_use, {})) {
        SetText(key, WriteJson(*record, JsonForm::ReplayRecord));
    }
}

void Store::Rollback() { in_use.clear(); }

}  // namespace sandbox
