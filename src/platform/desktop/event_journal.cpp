#include "platform/desktop/event_journal.h"

#include <fstream>

#include "core/clock.h"
#include "core/files.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/services/device.h"

namespace {

/// A fuller journal is set aside, in place of the one set aside before.
constexpr uintmax_t kMaxBytes = 1 << 20;

}  // namespace

std::filesystem::path DesktopServicesFolder() { return engine::Device::DataFolder() / "platform"; }

EventJournal::EventJournal(const std::filesystem::path& folder) : file_(folder / "events.jsonl") {}

void EventJournal::Record(std::string_view name, std::string_view data_json) const {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (std::filesystem::file_size(file_, error) > kMaxBytes && !error) {
        std::filesystem::rename(file_, file_.string() + ".old", error);
    }
    std::ofstream out(file_, std::ios::app);
    out << fmt::format(R"({{"time":"{}","name":{},"data":{}}})", core::Clock::UtcNow().ToString(),
                       VPA::QuoteJson(name), VPA::JsonValue::Parse(data_json).ToMaskedString())
        << std::endl;
    if (!out) core::LogWarning("Cannot write to {}", file_.string());
}

std::vector<VPA::JsonValue> EventJournal::Read(std::string_view name) const {
    std::vector<VPA::JsonValue> events;
    for (const std::string& line : core::Split(core::ReadTextFile(file_).value_or(""), "\n")) {
        const auto entry = VPA::JsonValue::Parse(line);
        if (entry["name"].AsText() == name) events.push_back(entry["data"]);
    }
    return events;
}
