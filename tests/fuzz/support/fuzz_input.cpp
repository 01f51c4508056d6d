/*
 * Cuts one fuzz input into named files and joins named files into such an input again, so that one
 * run of bytes can carry a whole bundle or pack. Both directions share the marker, and both count
 * the line break before a later marker as part of the separator, not of the file above it.
 */
#include "tests/fuzz/support/fuzz_input.h"

#include "core/build_info.h"
#include "core/files.h"
#include "core/settings.h"
#include "core/text.h"

namespace fuzz {
namespace {

constexpr std::string_view kMarker = "#> ";

}  // namespace

FileSet SplitFiles(std::span<const uint8_t> input, const std::string& fallback) {
    const std::string_view text = core::AsText(input);
    FileSet set;
    if (!text.starts_with(kMarker)) {
        set.files[fallback] = core::Bytes(input.begin(), input.end());
        set.first = fallback;
        return set;
    }
    size_t at = 0;
    while (at < text.size()) {
        const size_t name_end = std::min(text.find('\n', at), text.size());
        const std::string name(text.substr(at + kMarker.size(), name_end - at - kMarker.size()));
        const size_t body = std::min(name_end + 1, text.size());
        // In "#> a\nx\n#> b\ny" the body of a is "x", and the next round starts at the marker of
        // b, one past the line break found here.
        size_t next = text.find("\n" + std::string(kMarker), body);
        const size_t end = next == std::string_view::npos ? text.size() : next;
        if (set.first.empty()) set.first = name;
        // A name that comes twice keeps its last body.
        set.files[name] = core::ToBytes(text.substr(body, end - body));
        at = next == std::string_view::npos ? text.size() : next + 1;
    }
    return set;
}

core::Bytes JoinFiles(const core::ArchiveFiles& files, const std::string& first) {
    std::string text;
    const auto add = [&](const std::string& name, core::ByteSpan bytes) {
        if (!text.empty()) text += '\n';
        text += std::string(kMarker) + name + '\n';
        text += core::AsText(bytes);
    };
    // If no file has the name `first`, the others are still written.
    if (const auto main = files.find(first); main != files.end()) add(first, main->second);
    for (const auto& [name, bytes] : files) {
        if (name != first) add(name, bytes);
    }
    return core::ToBytes(text);
}

std::pair<std::string, core::ByteSpan> SplitFirstLine(std::span<const uint8_t> input) {
    const std::string_view text = core::AsText(input);
    const size_t end = text.find('\n');
    // Without a line break the whole input is the first line, and nothing is left after it.
    if (end == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, end)), input.subspan(end + 1)};
}

void StartLikeTheGame() {
    core::Settings::Current() =
        core::Settings::Load(core::SourceFolder() / "sandbox/settings.yaml");
}

const std::filesystem::path& ScratchFolder() {
    static const core::TemporaryFolder folder;
    return folder.Path();
}

}  // namespace fuzz
