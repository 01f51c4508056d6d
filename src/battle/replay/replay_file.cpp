/*
 * Records a battle as lines of JSON, packs them into a file, and reads such files back under the
 * same bounds. Recording runs from `SetLoadStartPacket` through `SetPacket` for each message to
 * the result, after which `GetRecording` adds the opening and closing lines and `Pack` compresses
 * and encrypts the body behind a plain header. Reading goes the other way, through `SplitFile`,
 * `Unpack` and the line parser `ObjectLines`. `Read` does it all on the calling thread, while
 * `SelectReplay` leaves the body to a thread whose result `TakeBody` collects. Both sides share
 * `header_`, but the messages recorded and those loaded are held apart.
 */
#include "battle/replay/replay_file.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/cipher.h"
#include "core/compression.h"
#include "core/files.h"
#include "core/json_bounds.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "net/packet/json_form.h"
#include "net/packet/serialize.h"
#include "net/protocol/battle_messages.h"

namespace PVPServer {

using Protocol::CGamePacket::ReplayInfo;
using Protocol::CGamePacket::ReplayUserInfo;

namespace {

/// The magic number and the header's length.
constexpr size_t kPreambleSize = 8;
constexpr int kCompressionLevel = 3;
constexpr std::string_view kSummaryTag = "ReplayInfo";
constexpr std::string_view kTeamsTag = "CReplayTeamInfo";

// In bytes, which makes the cipher AES with a 256-bit key.
constexpr size_t kKeySize = 32;

core::Bytes Key() { return core::Settings::Current().Hex("replay.key", kKeySize); }
core::Bytes IV() { return core::Settings::Current().Hex("replay.iv", core::kAesBlockSize); }

// Both ends of the range count, so the result passes too, and callers that treat it differently
// must test for it themselves.
bool BelongsInReplay(const CPacketUnit& packet) {
    return packet.GetSUP() == SUP::PVP_C && packet.GetSUB() >= C_PVP_MATCH_USE_SLOT::kSub &&
           packet.GetSUB() <= PVP_C_MATCH_RESULT::kSub;
}

std::string IdentityLine(const ObjectId& id) {
    // Doubled braces are how fmt writes a single one. Of the line ending, the reader splits at the
    // `\n` and leaves the `\r` to the JSON parser, which takes it as white space.
    return fmt::format("{{\"_ver\":{},\"_replayidx\":\"{}\"}}\r\n", CMgrReplayFile::kVersion,
                       id.ToString());
}

std::string TaggedLine(std::string_view tag, const CNetObjTypeBase& value,
                       JsonForm form = JsonForm::ReplayFields) {
    // The reader must be given the same tag and the same form as were used here. The value has to
    // stay on one line, since a line is the reader's unit.
    return fmt::format("{{\"_t\":\"{}\",\"_d\":{}}}\r\n", tag, WriteJson(value, form));
}

Shared<ReplayUserInfo> Summarize(const PResultUserInfo& player) {
    auto user = New<ReplayUserInfo>();
    user->UserIdx = player.oiUserIdx;
    user->strNickName = player.strNickName;
    user->nProfileID = player.nProfileID;
    user->strClanName = player.strClanName;
    user->sClanMark = player.sClanMark;
    user->nPvpPoint = player.nPvpPoint;
    return user;
}

ReplayInfo Summarize(const ObjectId& game, const PVP_C_MATCH_RESULT& result) {
    ReplayInfo summary;
    summary.ReplayIdx = game;
    summary.dtPlayTime = game.CreationTime().ToLocalTime();
    summary.bWinTeam = result.bWinTeam;
    summary.arrUserInfo = {Summarize(result.ResultInfo), Summarize(result.OtherResultInfo)};
    // The result names its two players in either order, and the summary puts blue first, so they
    // are swapped when `ResultInfo` is not blue's.
    if (result.ResultInfo.bTeamType != TEAM::BLUE)
        std::swap(summary.arrUserInfo[0], summary.arrUserInfo[1]);
    return summary;
}

/// Refuses a text that holds more than one battle can record, before any of it is parsed. Lines
/// are measured together: a malformed one, whose brackets do not match, fails once it is parsed.
void RequireWithinOneBattle(std::string_view text) {
    // Beside its messages, a body starts with the replay's id and the load-start.
    if (std::cmp_greater(std::ranges::count(text, '\n'), CMgrReplayFile::kMaxMessages + 2))
        throw core::ParseError("it holds more messages than a battle can record");
    core::JsonTally tally;
    switch (core::MeasureJson(text, {.values = CMgrReplayFile::kMaxValues}, tally)) {
        case core::JsonExcess::Depth: throw core::ParseError("it is nested too deeply");
        case core::JsonExcess::Values:
            throw core::ParseError("it holds more values than a battle can record");
        case core::JsonExcess::None: break;
    }
    // The call above is given a bound for values only, so the records are judged here from what it
    // counted.
    if (tally.elements > CMgrReplayFile::kMaxRecords)
        throw core::ParseError("it holds more records than a battle can record");
}

/// What a line that the recorder wrote holds, as the reader counts it.
core::JsonTally TallyOf(std::string_view line) {
    core::JsonTally tally;
    // What the call returns is dropped, since only the count is wanted: `BeyondOneBattle` judges
    // it once it has been added to the rest.
    core::MeasureJson(line, {}, tally);
    return tally;
}

core::JsonTally operator+(core::JsonTally one, const core::JsonTally& other) {
    one.objects += other.objects;
    one.values += other.values;
    one.elements += other.elements;
    return one;
}

/// Whether a body that holds `tally` holds more than the reader takes.
bool BeyondOneBattle(const core::JsonTally& tally) {
    return tally.values > CMgrReplayFile::kMaxValues ||
           tally.elements > CMgrReplayFile::kMaxRecords;
}

/// Hands out the JSON objects of a text, one per line. Lines that hold none are passed over.
class ObjectLines {
public:
    // Keeps a view, not a copy, so the text must outlive this object. The whole text is measured
    // here, before `Next` parses its first line.
    explicit ObjectLines(std::string_view text) : rest_(text) { RequireWithinOneBattle(text); }

    std::optional<nlohmann::json> Next() {
        while (!rest_.empty()) {
            const std::string_view line = rest_.substr(0, rest_.find('\n'));
            // The last line may have no `\n` after it, and the minimum keeps the step within the
            // text. For "a\nb" the first step removes 2 characters and the second only 1, where
            // size plus one would be 2.
            rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
            if (core::Trim(line).empty()) continue;
            if (line.size() > CMgrReplayFile::kMaxLineSize)
                throw core::ParseError("a line is too long");
            nlohmann::json value = ParseJson(line);
            if (value.is_object()) return value;
        }
        return std::nullopt;
    }

    nlohmann::json Require() {
        std::optional<nlohmann::json> object = Next();
        if (!object) throw core::ParseError("a line is missing");
        return std::move(*object);
    }

    void ReadIdentity(int& version, ObjectId& id) {
        const nlohmann::json line = Require();
        // `get<int>` would turn a fraction such as 1.5 into 1 without a word, so the kind is
        // tested first.
        if (!line.at("_ver").is_number_integer())
            throw core::ParseError("the version is no integer");
        version = line.at("_ver").get<int>();
        id = ObjectIdConverter::ReadJson(line.at("_replayidx"));
    }

    void ReadTagged(std::string_view tag, CNetObjTypeBase& into,
                    JsonForm form = JsonForm::ReplayFields) {
        const nlohmann::json line = Require();
        // A member that is absent makes `at` throw the JSON library's own exception, which is no
        // `core::Error`. Callers therefore catch both kinds.
        if (line.at("_t").get<std::string>() != tag)
            throw core::ParseError(fmt::format("{} is missing", tag));
        ReadJson(line.at("_d"), into, form);
    }

private:
    std::string_view rest_;
};

PacketPtr ReadMessage(const nlohmann::json& line) {
    // The name comes from the file, so the packet is made and its kind checked before any field is
    // filled from the line.
    const PacketPtr packet = CreateByName(line.at("_t").get<std::string>());
    if (!packet || !BelongsInReplay(*packet))
        throw core::ParseError("it holds something other than battle messages");
    ReadJson(line.at("_d"), *packet, JsonForm::ReplayFields);
    return packet;
}

/// The header and the encrypted body.
std::pair<core::ByteSpan, core::ByteSpan> SplitFile(core::ByteSpan file) {
    if (NetObjSerialize::ByteArrToInt(file, 0) != CMgrReplayFile::FILE_VALID)
        throw core::ParseError("it is no replay");
    const size_t header_size = NetObjSerialize::ByteArrToUInt(file, sizeof(int32_t));
    // In a file of 100 bytes the header may take up to 92, which leaves an empty body; a length of
    // 93 is refused.
    if (header_size > file.size() - kPreambleSize) throw core::ParseError("its header is cut off");
    return {file.subspan(kPreambleSize, header_size), file.subspan(kPreambleSize + header_size)};
}

core::Bytes Unpack(core::ByteSpan encrypted, const core::Bytes& key, const core::Bytes& iv,
                   std::stop_token stop = {}) {
    const auto compressed = core::AesDecrypt(encrypted, key, iv);
    auto text = compressed ? core::BZip2Decompress(*compressed, CMgrReplayFile::kMaxBodySize, stop)
                           : std::nullopt;
    // Asked before the text is looked at, so that a reading that was stopped is reported as given
    // up and not as a damaged body.
    if (stop.stop_requested()) throw core::Error("its reading was given up");
    if (!text) throw core::ParseError("its body is damaged or too large");
    return std::move(*text);
}

}  // namespace

void CMgrReplayFile::SetLoadStartPacket(std::shared_ptr<PVP_C_MATCH_LOAD_START> packet) {
    m_bPacketSet = true;
    // The id must be taken before the next line moves the packet away. The packet may not be null.
    header_.m_ReplayIdx = packet->LoadStart.oiGameID;
    recorded_start_ = std::move(packet);
    recorded_ = std::make_shared<std::string>();
    recorded_messages_ = 0;
    recorded_tally_ = {};
    recorded_result_ = nullptr;
}

bool CMgrReplayFile::Records(const CPacketUnit& o) const {
    // The result is left out because `SetPacket` keeps it as a packet and does not write it as a
    // line.
    return m_bPacketSet && BelongsInReplay(o) && !o.As<PVP_C_MATCH_RESULT>();
}

std::optional<std::string> CMgrReplayFile::LineFor(const CPacketUnit& o) const {
    // Past the most messages the recording is given up when the message is kept.
    if (!Records(o) || recorded_messages_ + 1 >= kMaxMessages) return std::nullopt;
    std::string line = TaggedLine(o.Name(), o);
    // To the frame that takes the message; a server that records its rooms has no budget open.
    if (core::CurrentWorkBudget()) core::ChargeWork(line.size());
    return line;
}

void CMgrReplayFile::SetPacket(const PacketPtr& o, std::optional<std::string> line) {
    if (!m_bPacketSet || !BelongsInReplay(*o)) return;
    if (o->As<PVP_C_MATCH_RESULT>()) {
        // Written out only when the replay is saved, with what the game has made of it by then.
        m_bPacketSet = false;
        recorded_result_ = o;
        return;
    }
    // The load-start and the result are counted when the replay is saved.
    if (recorded_messages_ + 1 >= kMaxMessages)
        return GiveUpRecording("more messages than a replay may hold");
    // The tests above are the ones that `LineFor` makes, so here it always gives a line, and the
    // next statement can use it. A line made here is charged to the open budget just the same.
    if (!line) line = LineFor(*o);
    if (line->size() > kMaxLineSize) return GiveUpRecording("a message too large for a replay");
    // Added up in a copy, so the bounds are tested on the text as it would be with this line,
    // before the line is appended.
    const core::JsonTally tally = recorded_tally_ + TallyOf(*line);
    if (recorded_->size() + line->size() > kMaxBodySize || BeyondOneBattle(tally))
        return GiveUpRecording("more than a replay may hold");
    *recorded_ += *line;
    // At most `kMaxMessages - 1` lines gather here. The result makes it `kMaxMessages`, and the
    // identity line and the load-start add two, which is exactly the number of line ends that
    // `RequireWithinOneBattle` lets through.
    ++recorded_messages_;
    recorded_tally_ = tally;
}

void CMgrReplayFile::GiveUpRecording(std::string_view why) {
    core::LogWarning("The battle is not recorded any further, and leaves no replay: it sent {}",
                     why);
    // With the start and the text gone, `GetRecording` gives nothing, and with the flag down later
    // messages are passed over. Only a new load-start begins again.
    m_bPacketSet = false;
    recorded_start_ = nullptr;
    recorded_ = nullptr;
    recorded_messages_ = 0;
    recorded_tally_ = {};
}

std::optional<CReplayRecording> CMgrReplayFile::GetRecording() const {
    const auto* result = recorded_result_ ? recorded_result_->As<PVP_C_MATCH_RESULT>() : nullptr;
    // Covers a battle still under way, one never begun, and one given up.
    if (!result || !recorded_start_ || !recorded_) return std::nullopt;
    const CSingleLoadStart& start = recorded_start_->LoadStart;

    CReplayTeamInfo teams;
    teams.m_arrMatchTeamInfo = start.arrMatchTeamInfo;
    // The order of the lines is the format: `ParseHeader` and `ParseBody` expect them in this
    // order. The text of the messages is shared, not copied. Key and IV are fetched here, so that
    // `Pack` works from this struct alone on whichever thread runs it.
    CReplayRecording recording{
        .header =
            IdentityLine(start.oiGameID) +
            TaggedLine(kSummaryTag, Summarize(start.oiGameID, *result), JsonForm::ReplayRecord) +
            TaggedLine(kTeamsTag, teams),
        .opening =
            IdentityLine(start.oiGameID) + TaggedLine(recorded_start_->Name(), *recorded_start_),
        .messages = recorded_,
        .result = TaggedLine(recorded_result_->Name(), *recorded_result_),
        .key = Key(),
        .iv = IV(),
    };
    // The reader's bounds, on what was not counted as it came.
    const size_t size = recording.opening.size() + recorded_->size() + recording.result.size();
    const core::JsonTally tally =
        recorded_tally_ + TallyOf(recording.opening) + TallyOf(recording.result);
    // The opening is two lines measured as one. That is slightly stricter than the reader, which
    // measures each by itself, and so never lets a line through that the reader would refuse.
    const size_t longest = std::max(recording.opening.size(), recording.result.size());
    if (size > kMaxBodySize || BeyondOneBattle(tally) || longest > kMaxLineSize) {
        core::LogWarning("The battle leaves no replay: it holds more than a replay may hold");
        return std::nullopt;
    }
    return recording;
}

std::optional<core::Bytes> CMgrReplayFile::GetZipEncryptReplayJsonData() const {
    const auto recording = GetRecording();
    if (!recording) return std::nullopt;
    return recording->Pack();
}

core::Bytes CReplayRecording::Pack() const {
    const std::string body = opening + *messages + result;
    // Compression has to come first, since encrypted bytes look random and would not shrink.
    const core::Bytes encrypted =
        core::AesEncrypt(core::BZip2Compress(core::AsBytes(body), kCompressionLevel), key, iv);

    // Two numbers of 4 bytes, the mark and the header's length, then the header as plain text,
    // then the body. With a header of 300 bytes the body starts at byte 308.
    core::Bytes file(kPreambleSize);
    NetObjSerialize::IntToByteArr(CMgrReplayFile::FILE_VALID, file, 0);
    NetObjSerialize::IntToByteArr(core::Count(header), file, sizeof(int32_t));
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), encrypted.begin(), encrypted.end());
    return file;
}

Shared<ReplayInfo> CMgrReplayFile::GetReplayListInfo(const std::filesystem::path& strFile) {
    // Neither decrypts nor unpacks the body, so listing many replays stays cheap. The messages in
    // `body_` are left as they were. Each reading makes a new summary object, so one handed out
    // earlier does not change.
    return Read(strFile, /*bHeader=*/true) ? header_.m_ReplayInfo : nullptr;
}

std::shared_ptr<CReplayUserAndTeamInfo> CMgrReplayFile::GetReplayTeamInfo(
    const std::filesystem::path& strFile) {
    if (!Read(strFile, /*bHeader=*/false)) return nullptr;
    return std::make_shared<CReplayUserAndTeamInfo>(header_.m_ReplayInfo->arrUserInfo,
                                                    header_.m_ReplayTeamInfo.m_arrMatchTeamInfo);
}

bool CMgrReplayFile::Read(const std::filesystem::path& strFile, bool bHeader) {
    const auto refuse = [&](const std::exception& error) {
        core::LogWarning("Cannot read the replay {}: {}", strFile.string(), error.what());
        return false;
    };
    try {
        const std::optional<core::Bytes> file = core::ReadFile(strFile);
        if (!file) throw core::Error("it cannot be opened");
        const auto [header_text, encrypted_body] = SplitFile(*file);
        Header header = ParseHeader(core::AsText(header_text));
        if (!bHeader) {
            // The unpacked bytes are a temporary that lasts until `ParseBody` has returned, as
            // long as its views need it. The version and id go into the local header, and `body_`
            // is assigned only after a full parse, so a bad file changes nothing.
            body_ = ParseBody(core::AsText(Unpack(encrypted_body, Key(), IV())), header.m_nVer,
                              header.m_ReplayIdx);
            // Comes after the parse has succeeded, so a file that is refused does not break off a
            // body that `SelectReplay` is still reading.
            StopReadingBody();
        }
        // Last, because everything that can refuse the file lies behind it.
        header_ = std::move(header);
        return true;
    } catch (const core::Error& error) {
        return refuse(error);
    } catch (const nlohmann::json::exception& error) {
        return refuse(error);
    }
}

void CMgrReplayFile::StopReadingBody() {
    // Assigning over a running `std::jthread` asks it to stop and joins it, so this can wait for
    // its next chunk or line. After that its result can be dropped.
    body_reader_ = {};
    body_read_ = {};
    body_state_ = BodyState::Ready;
}

std::shared_ptr<CReplayUserAndTeamInfo> CMgrReplayFile::SelectReplay(
    const std::filesystem::path& strFile) {
    std::optional<core::Bytes> file;
    Header header;
    size_t body_offset = 0;
    const auto refuse = [&](const std::exception& error) {
        core::LogWarning("Cannot read the replay {}: {}", strFile.string(), error.what());
        return nullptr;
    };
    try {
        file = core::ReadFile(strFile);
        if (!file) throw core::Error("it cannot be opened");
        const auto [header_text, encrypted_body] = SplitFile(*file);
        header = ParseHeader(core::AsText(header_text));
        // Kept as an offset because the span ends with this block, and the file itself is about to
        // move into the thread.
        body_offset = static_cast<size_t>(encrypted_body.data() - file->data());
    } catch (const core::Error& error) {
        return refuse(error);
    } catch (const nlohmann::json::exception& error) {
        return refuse(error);
    }
    // From here on nothing refuses the file on this thread. A failure in the body shows up later,
    // through `TakeBody`.
    header_ = std::move(header);

    std::promise<BodyRead> promise;
    // Held in a local first, since `body_read_` still has the earlier reading's future, which the
    // lambda below takes over.
    std::future<BodyRead> read = promise.get_future();
    // Only asks, without waiting, so that the earlier reading can wind down while the new thread
    // is being made.
    body_reader_.request_stop();
    // The capture has already emptied `body_reader_` when the new thread is assigned to it, so the
    // assignment joins nothing and does not hold up the caller. The exchange leaves a fresh
    // `Body`, whose packets are empty but not null, so the getters can be used in the meantime.
    body_reader_ = std::jthread(
        [earlier = std::move(body_reader_), earlier_read = std::move(body_read_),
         loaded = std::exchange(body_, Body{}), file = std::move(*file), body_offset, key = Key(),
         iv = IV(), promise = std::move(promise)](std::stop_token stop) mutable {
            // The earlier reading ends at its next chunk or line.
            earlier = {};
            earlier_read = {};
            loaded = {};
            BodyRead body = ReadBody(core::ByteSpan(file).subspan(body_offset), key, iv, stop);
            // The encrypted bytes have been used up and are let go before the result is announced.
            file = {};
            // `ReadBody` returns a refusal as text, so the promise is kept for a bad file as well,
            // and `TakeBody` tells the cases apart by whether there is a body.
            promise.set_value(std::move(body));
        });
    body_read_ = std::move(read);
    body_state_ = BodyState::Reading;
    body_file_ = strFile;
    return std::make_shared<CReplayUserAndTeamInfo>(header_.m_ReplayInfo->arrUserInfo,
                                                    header_.m_ReplayTeamInfo.m_arrMatchTeamInfo);
}

CMgrReplayFile::BodyRead CMgrReplayFile::ReadBody(core::ByteSpan encrypted, const core::Bytes& key,
                                                  const core::Bytes& iv, std::stop_token stop) {
    // Uses its arguments and locals only. It runs beside the thread that owns the object, and
    // would need a lock if it touched a member.
    BodyRead read;
    try {
        read.body =
            ParseBody(core::AsText(Unpack(encrypted, key, iv, stop)), read.version, read.id, stop);
    } catch (const core::Error& error) {
        read.error = error.what();
    } catch (const nlohmann::json::exception& error) {
        read.error = error.what();
    }
    return read;
}

CMgrReplayFile::BodyState CMgrReplayFile::TakeBody() {
    if (body_state_ != BodyState::Reading) return body_state_;
    // A wait of zero seconds only looks, so this can be called every frame.
    if (body_read_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return body_state_;
    // A future gives its value once. Both branches below leave `Reading`, so later calls return at
    // the top and never come back here.
    BodyRead read = body_read_.get();
    if (!read.body) {
        core::LogWarning("Cannot read the replay {}: {}", body_file_.string(), read.error);
        body_state_ = BodyState::Broken;
    } else {
        // The body's own opening line has the last word on version and id, as it does in `Read`.
        header_.m_nVer = read.version;
        header_.m_ReplayIdx = read.id;
        body_ = std::move(*read.body);
        body_state_ = BodyState::Ready;
    }
    // The thread has done all that it does.
    body_reader_ = {};
    return body_state_;
}

CMgrReplayFile::Header CMgrReplayFile::ParseHeader(std::string_view text) {
    Header header;
    ObjectLines lines(text);
    // The three reads follow the order in which `GetRecording` writes the header. Each takes the
    // next object in the text, so they cannot be reordered.
    lines.ReadIdentity(header.m_nVer, header.m_ReplayIdx);
    lines.ReadTagged(kSummaryTag, *header.m_ReplayInfo, JsonForm::ReplayRecord);
    const auto& players = header.m_ReplayInfo->arrUserInfo;
    // Later code may then use both entries without testing them.
    if (players.size() != 2 || !players[0] || !players[1])
        throw core::ParseError("it does not name two players");
    lines.ReadTagged(kTeamsTag, header.m_ReplayTeamInfo);
    return header;
}

CMgrReplayFile::Body CMgrReplayFile::ParseBody(std::string_view text, int& version, ObjectId& id,
                                               std::stop_token stop) {
    Body body;
    ObjectLines lines(text);
    lines.ReadIdentity(version, id);
    // Fills the packet that a new `Body` already owns. A body whose second object is not the
    // load-start is refused.
    lines.ReadTagged(PVP_C_MATCH_LOAD_START::kName, *body.m_LoadStartPacket);
    while (const auto line = lines.Next()) {
        // Looked at once a line, so a thread waiting to join is held up by the parsing of one line
        // at most.
        if (stop.stop_requested()) throw core::Error("its reading was given up");
        PacketPtr packet = ReadMessage(*line);
        if (auto result = std::dynamic_pointer_cast<PVP_C_MATCH_RESULT>(packet)) {
            // If several results are found the last one counts, and if there is none the empty one
            // that `Body` starts with stays.
            body.m_MatchResult = std::move(result);
        } else {
            body.m_listPacket.push_back(std::move(packet));
        }
    }
    return body;
}

std::vector<int> CMgrReplayFile::GetAllUseUnitList(TEAM teamFlag) const {
    std::vector<int> cards;
    for (const PacketPtr& packet : body_.m_listPacket) {
        const auto* play = packet->As<PVP_C_MATCH_USE_SLOT>();
        // A play that was refused is recorded as well, so both codes must report success. A card
        // played twice is listed twice.
        if (play && play->sError == Protocol::ErrorNum::SUCCESS && play->bRet == USE_SLOT_RET::OK &&
            play->bTeam == teamFlag) {
            cards.push_back(play->nRefCardID);
        }
    }
    return cards;
}

}  // namespace PVPServer
