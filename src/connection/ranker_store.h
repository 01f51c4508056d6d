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

    /// The most that a replay download may bring. The heaviest match we could stage, both sides
    /// playing their whole collections as soon as they may for all five minutes, packs to 92 KB,
    /// and real messages up to the most values that a reader accepts pack to under 450 KB. The
    /// reader's own bounds allow tens of MiB, since the text of a hostile file need not pack at
    /// all.
    static constexpr size_t kLargestReplay = size_t{512} << 10;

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
