/*
 * Answers downloads, either from a folder on disk or, for the one configuration name, with text
 * that is built and encrypted on the spot. Both ways end in the same step, which turns missing
 * contents into a not-found answer and applies a fault planned for that file.
 */
#include "sandbox/servers/content_server.h"

#include <fmt/core.h>

#include "core/build_info.h"
#include "core/encryptor.h"
#include "core/files.h"
#include "core/settings.h"
#include "sandbox/servers/addresses.h"
#include "sandbox/servers/probe.h"

namespace sandbox {
namespace {

constexpr char kConfiguration[] = "no-cache/aos/Config.ccs";
constexpr int kServerError = 500;

/// The live record, and for "stage" a stage record of this build that a build newer than the live
/// one chooses, with the developer tools on.
std::optional<core::Bytes> Configuration() {
    const core::Settings& settings = core::Settings::Current();
    const std::string gate = Addresses::Url(kGatePath);
    const std::string content = Addresses::Url(kContentPath);
    std::string text;
    // With gate G, content C and build 1.2.3 the text is
    // "AOS@@0,live,0.0.0,G,C@@0,stage,1.2.3,G,C".
    if (settings.Text("sandbox.service_state", "live") == "stage") {
        text = fmt::format("AOS@@0,live,0.0.0,{0},{1}@@0,stage,{2},{0},{1}", gate, content,
                           core::ProjectVersion());
    } else {
        text = fmt::format("AOS@@0,live,{},{},{}",
                           settings.Text("sandbox.live_version", core::ProjectVersion()), gate,
                           content);
    }
    return PatchTool::Encryptor::EncryptByteArray(core::AsBytes(text));
}

WebResponse Serve(const std::string& name, const std::optional<core::Bytes>& contents) {
    if (!contents) return WebResponse::NotFound();
    std::string body(core::AsText(*contents));
    // Faults are looked up by the bare file name, so "Config.ccs" for the configuration. Missing
    // contents return earlier and use up no fault.
    const auto fault = Probe::Pass(std::filesystem::path(name).filename().string());
    if (!fault) return {std::move(body)};
    // Half the size, made odd: 8 bytes are cut to 5, and 10 to 5 as well.
    if (fault->kind == Probe::Fault::Kind::Malformed) return {body.substr(0, body.size() / 2 | 1)};
    return {"failed on purpose", kServerError};
}

}  // namespace

WebResponse ServeFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ignored;
    // The name is checked first because joining an absolute path would replace the folder. The
    // error code keeps a failed lookup from throwing.
    if (!core::IsPlainRelativePath(name) || !is_regular_file(folder / name, ignored)) {
        return WebResponse::NotFound();
    }
    return Serve(name, core::ReadFile(folder / name));
}

WebResponse ServeContent(const std::filesystem::path& folder, const std::string& name) {
    return name == kConfiguration ? Serve(name, Configuration()) : ServeFile(folder, name);
}

}  // namespace sandbox
