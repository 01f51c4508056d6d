// The cloud object store that holds the replays of top-ranked players.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "engine/services/http.h"
#include "net/packet/object_id.h"

namespace CltNet {

/// The store's address, region and key pair are the settings under "replay_store".
class CAwsS3 {
public:
    /// `error` is empty on success. Only a download has contents.
    using delegateCallBack = std::function<void(
        ObjectId replay, const std::optional<core::Bytes>& contents, const std::string& error)>;

    static constexpr std::string_view BUCKET_NAME = "gamereplay";
    /// Ends with a slash. The game server names it with each ranker list; until then it is unset,
    /// and the store's bucket stands in.
    static inline std::optional<std::string> strReplayUrl;

    /// The most that a replay download may bring. The busiest honest match, both fields grown to
    /// 250 units a team that fight all five minutes, packs to 2.2 MB: this is five and a half times
    /// that. The reader's own bounds allow more, since the text of a hostile file need not pack.
    static constexpr size_t kLargestReplay = size_t{12} << 20;

    static std::string GetFileUrl(ObjectId replay);
    /// Fetches a replay in the background. One that passes `kLargestReplay` fails.
    static engine::HttpRequest::Ptr Download(ObjectId replay);
    /// Blocks until the download has ended.
    static void GetFile(ObjectId replay, const delegateCallBack& callback);
    /// Uploads a replay file, which is named by its id, in the background.
    static void PutFile(const std::filesystem::path& file, const delegateCallBack& callback);
    /// The rest of a stream.
    static core::Bytes ToByteArray(std::istream& stream);
};

}  // namespace CltNet
