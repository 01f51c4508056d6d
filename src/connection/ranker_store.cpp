/*
 * Builds replay addresses and moves replay files to and from the object store over HTTP. Downloads
 * start from the base address that the game server names, or from the store's bucket while that is
 * unset. Uploads go to the bucket whatever that address is, signed with the key from the settings.
 * Both callback-based calls report failure through the callback's error text.
 */
#include "connection/ranker_store.h"

#include <fmt/core.h>

#include <fstream>

#include "core/settings.h"
#include "engine/services/http.h"

namespace CltNet {
namespace {

std::string BucketUrl() {
    return fmt::format("{}/{}/", core::Settings::Current().Text("replay_store.url", ""),
                       CAwsS3::BUCKET_NAME);
}

engine::ObjectStoreKey UploadKey() {
    const auto& settings = core::Settings::Current();
    return {settings.Text("replay_store.region"), settings.Text("replay_store.access_key_id"),
            settings.Text("replay_store.secret_access_key")};
}

}  // namespace

std::string CAwsS3::GetFileUrl(ObjectId replay) {
    // The id is appended directly, so the base has to end with a slash, as `BucketUrl` does.
    return strReplayUrl.value_or(BucketUrl()) + replay.ToString();
}

engine::HttpRequest::Ptr CAwsS3::Download(ObjectId replay) {
    return engine::HttpRequest::Get(GetFileUrl(replay), {}, kLargestReplay);
}

void CAwsS3::GetFile(ObjectId replay, const delegateCallBack& callback) {
    auto response = engine::HttpRequest::GetBlocking(GetFileUrl(replay));
    // The body is moved out only on success; a failure passes no contents, just the error.
    callback(replay, response.Ok() ? std::optional(std::move(response.body)) : std::nullopt,
             response.error);
}

void CAwsS3::PutFile(const std::filesystem::path& file, const delegateCallBack& callback) {
    ObjectId replay;
    try {
        // The file name serves as both the replay's id and the last part of the address. It is
        // parsed before the file is opened, so a file that cannot be read is still reported under
        // its id.
        const std::string name = file.filename();
        replay = ObjectId::Parse(name);
        std::ifstream stream(file, std::ios::binary);
        if (!stream) throw core::Error("cannot read " + file.string());
        engine::HttpRequest::PutSigned(BucketUrl() + name, ToByteArray(stream), "application/zip",
                                       UploadKey(), [=](engine::HttpResponse& response) {
                                           // The lambda holds its own copies of the id and the
                                           // callback, because the answer comes after this method
                                           // has returned.
                                           callback(replay, std::nullopt, response.error);
                                       });
    } catch (const std::runtime_error& error) {
        // A failure caught here reaches the callback before `PutFile` returns, unlike the upload's
        // own result.
        callback(replay, std::nullopt, error.what());
    }
}

core::Bytes CAwsS3::ToByteArray(std::istream& stream) {
    return core::Bytes(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace CltNet
