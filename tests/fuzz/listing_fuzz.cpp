// The configuration and the hash table that the updater downloads before anything else, once
// decrypted.
#include "app/patch/hash_table.h"
#include "app/patch/service_config.h"
#include "core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = core::AsText({data, size});
    TabletoDictionary(text);
    try {
        ChooseService(text, QD::Config::Version("1.0.0"));
    } catch (const core::Error&) {
    }
    return 0;
}
