#include "platform/desktop/event_journal.h"

#include <sys/stat.h>

#include <fstream>
#include <mutex>

#include "core/clock.h"
#include "core/files.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/services/device.h"

namespace {

/// A fuller journal is set aside, in place of the one set aside before.
constexpr uintmax_t kMaxBytes = 1 << 20;

/// A journal file kept open for appending, since a reply may report thousands of events and
/// opening the file for each took most of their time. It is opened again when the file that it
/// writes has been moved or removed, as when it is set aside or a player's folder is emptied.
/// One at a time: a process writes one player's journal.
struct OpenJournal {
    std::filesystem::path file;
    std::ofstream out;
    dev_t device = 0;
    ino_t inode = 0;
};

std::mutex journal_lock;
OpenJournal journal;

std::ofstream& Open(const std::filesystem::path& file) {
    struct stat now {};
    const bool exists = ::stat(file.c_str(), &now) == 0;
    const bool same_file = exists && journal.out.is_open() && journal.file == file &&
                           now.st_dev == journal.device && now.st_ino == journal.inode;
    const bool full = exists && static_cast<uintmax_t>(now.st_size) > kMaxBytes;
    if (same_file && !full) return journal.out;

    journal.out.close();
    journal.file = file;
    std::error_code error;
    if (full) std::filesystem::rename(file, file.string() + ".old", error);
    std::filesystem::create_directories(file.parent_path(), error);
    journal.out.open(file, std::ios::app);
    if (::stat(file.c_str(), &now) == 0) {
        journal.device = now.st_dev;
        journal.inode = now.st_ino;
    }
    return journal.out;
}

/// The data with its secrets masked. Reading it whole to find them took most of an event's time, so
/// data in which no member's name can name a secret, since the text holds none of their words nor
/// an escape that could spell one, is written as it is: the callers give data that is JSON.
std::string Masked(std::string_view data_json) {
    const std::string lower = core::ToLower(data_json);
    for (const char* word : {"token", "email", "account_info", "\\u"}) {
        if (lower.find(word) != std::string::npos)
            return VPA::JsonValue::Parse(data_json).ToMaskedString();
    }
    return std::string(data_json);
}

}  // namespace

std::filesystem::path DesktopServicesFolder() { return engine::Device::DataFolder() / "platform"; }

EventJournal::EventJournal(const std::filesystem::path& folder) : file_(folder / "events.jsonl") {}

void EventJournal::Record(std::string_view name, std::string_view data_json) const {
    const std::string line =
        fmt::format(R"({{"time":"{}","name":{},"data":{}}})", core::Clock::UtcNow().ToString(),
                    VPA::QuoteJson(name), Masked(data_json));
    const std::scoped_lock lock(journal_lock);
    std::ofstream& out = Open(file_);
    out << line << std::endl;
    if (!out) {
        core::LogWarning("Cannot write to {}", file_.string());
        out.clear();
    }
}

std::vector<VPA::JsonValue> EventJournal::Read(std::string_view name) const {
    std::vector<VPA::JsonValue> events;
    for (const std::string& line : core::Split(core::ReadTextFile(file_).value_or(""), "\n")) {
        const auto entry = VPA::JsonValue::Parse(line);
        if (entry["name"].AsText() == name) events.push_back(entry["data"]);
    }
    return events;
}
