// The configuration and the hash table that the updater downloads before anything else.
#include "app/patch/hash_table.h"
#include "app/patch/service_config.h"
#include "core/error.h"
#include "data/table/table_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const core::ByteSpan file(data, size);
    TabletoDictionary(core::AsText(file));
    try {
        ChooseService(PVPServer::DecodeTableText(file), QD::Config::Version("1.0.0"));
    } catch (const core::Error&) {
    }
    return 0;
}
