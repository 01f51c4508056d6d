// Writes the inputs that each fuzz target starts from, made from the sample content and from the
// messages that the game knows: queenfall-fuzz-seeds [FOLDER] gives FOLDER/<target>/.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>

#include "battle/replay/replay_file.h"
#include "core/build_info.h"
#include "core/cipher.h"
#include "core/compression.h"
#include "core/encryptor.h"
#include "core/files.h"
#include "core/settings.h"
#include "core/socket_io_packet.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "data/table/table_text.h"
#include "engine/models/gltf.h"
#include "engine/models/shape_list.h"
#include "engine/templates/registered_components.h"
#include "fuzz_lobby_replies.h"
#include "net/packet/json_form.h"
#include "net/packet/serialize.h"
#include "net/protocol/battle_messages.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/support/heaviest_fields.h"
#include "tools/content/baker.h"

namespace {

namespace fs = std::filesystem;
using core::Bytes;

/// A seed that brings the fuzzer nothing new only costs it time; these keep them few and small.
constexpr size_t kLargestSeed = 256 << 10;
constexpr size_t kMostPerKind = 60;
/// What the fields of a kind at its heaviest take in a seed, half of the largest.
constexpr size_t kHeaviestKind = kLargestSeed / 2;

class Seeds {
public:
    explicit Seeds(fs::path folder) : folder_(std::move(folder)) {}

    void Add(const std::string& target, core::ByteSpan bytes) {
        if (bytes.size() > kLargestSeed) return;
        int& count = counts_[target];
        if (count == 0) fs::create_directories(folder_ / target);
        if (!core::WriteFileAtomically(folder_ / target / fmt::format("{:03}", count++), bytes))
            throw core::Error("cannot write the seeds of " + target);
    }
    void Add(const std::string& target, std::string_view text) { Add(target, core::AsBytes(text)); }

    void Report() const {
        for (const auto& [target, count] : counts_) std::cout << target << ": " << count << "\n";
    }

private:
    fs::path folder_;
    std::map<std::string, int> counts_;
};

bool EndsWith(std::string_view name, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view end) { return name.ends_with(end); });
}

/// The built-in resources as the game finds them, the baked ones first.
core::ArchiveFiles BuiltInFiles(const content::Baked& baked) {
    core::ArchiveFiles files = baked.resources;
    const fs::path source = core::SourceFolder() / "content/resources";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), source).generic_string();
        if (!files.contains(name)) files[name] = core::ReadFile(entry.path()).value_or(Bytes{});
    }
    return files;
}

void AddBundles(Seeds& seeds, const content::Baked& baked) {
    for (const auto& [bundle, files] : baked.bundles) {
        const std::string asset = fs::path(bundle).stem().string();
        for (const auto& [name, bytes] : files) {
            if (fs::path(name).stem() == asset) {
                seeds.Add("bundle", fuzz::JoinFiles(files, name));
                break;
            }
        }
    }
}

void AddResources(Seeds& seeds, const core::ArchiveFiles& built_in) {
    std::map<std::string, int> taken;
    const auto take = [&](const std::string& target, core::ByteSpan bytes) {
        if (taken[target]++ < static_cast<int>(kMostPerKind)) seeds.Add(target, bytes);
    };
    for (const auto& [name, bytes] : built_in) {
        const std::string_view text = core::AsText(bytes);
        if (EndsWith(name, {".png", ".jpg", ".svg"})) {
            take("picture", fuzz::JoinFiles({{name, bytes}}, name));
        } else if (name.ends_with(".wav")) {
            take("sound", bytes);
        } else if (name.ends_with(".yaml")) {
            take("yaml", bytes);
            if (core::Contains(text, "shapes:")) take("shapes", bytes);
            if (text.starts_with("size:") || core::Contains(text, "\nsize:"))
                take("picture", fuzz::JoinFiles({{name, bytes}}, name));
        }
    }
}

/// A binary glTF file of a sample model's geometry, in two nodes so that a child is placed too.
/// `more` holds further members of the JSON's root, each after a comma.
Bytes GlbOf(const engine::Geometry& geometry, std::string_view more = {}) {
    std::string binary;
    const auto append = [&](const void* data, size_t size) {
        binary.append(static_cast<const char*>(data), size);
        binary.resize((binary.size() + 3) / 4 * 4, '\0');
    };
    std::vector<float> positions, normals, uvs;
    for (const auto& vertex : geometry.vertices) {
        positions.insert(positions.end(),
                         {vertex.position.x, vertex.position.y, vertex.position.z});
        normals.insert(normals.end(), {vertex.normal.x, vertex.normal.y, vertex.normal.z});
        uvs.insert(uvs.end(), {vertex.uv.x, vertex.uv.y});
    }
    const size_t count = geometry.vertices.size();
    std::vector<std::string> views;
    const auto view = [&](const auto& list) {
        const size_t offset = binary.size();
        const size_t length = list.size() * sizeof(list[0]);
        append(list.data(), length);
        views.push_back(
            fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", offset, length));
    };
    view(positions);
    view(normals);
    view(uvs);
    view(geometry.triangles);
    const std::string json = fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],)"
        R"("nodes":[{{"children":[1],"scale":[1,1,1]}},{{"mesh":0,"translation":[0,1,0]}}],)"
        R"("materials":[{{"pbrMetallicRoughness":{{"baseColorFactor":[0.3,0.5,0.9,1]}}}}],)"
        R"("meshes":[{{"primitives":[{{"attributes":{{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2}},)"
        R"("indices":3,"material":0}}]}}],"buffers":[{{"byteLength":{}}}],"bufferViews":[{}],)"
        R"("accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3","count":{}}},)"
        R"({{"bufferView":1,"componentType":5126,"type":"VEC3","count":{}}},)"
        R"({{"bufferView":2,"componentType":5126,"type":"VEC2","count":{}}},)"
        R"({{"bufferView":3,"componentType":5125,"type":"SCALAR","count":{}}}]{}}})",
        binary.size(), fmt::join(views, ","), count, count, count, geometry.triangles.size(), more);
    std::string padded = json;
    padded.resize((padded.size() + 3) / 4 * 4, ' ');
    const auto word = [](uint32_t value) {
        return std::string(reinterpret_cast<char*>(&value), 4);
    };
    const std::string chunks = word(padded.size()) + "JSON" + padded + word(binary.size()) +
                               std::string("BIN\0", 4) + binary;
    return core::ToBytes("glTF" + word(2) + word(12 + chunks.size()) + chunks);
}

void AddModels(Seeds& seeds, const core::ArchiveFiles& built_in) {
    engine::Bundle assets(built_in);
    size_t made = 0;
    for (const auto& [name, bytes] : built_in) {
        if (!name.starts_with("models/") || !name.ends_with(".yaml") || made == 8) continue;
        try {
            const core::Node model = core::Node::Parse(core::AsText(bytes), name);
            const core::Node* mesh = model.Find("mesh");
            const core::Node* shapes = mesh ? mesh->Find("shapes") : nullptr;
            if (!shapes) continue;
            const engine::Geometry geometry = engine::BuildShapes(*shapes, assets, false);
            if (geometry.vertices.empty() || geometry.vertices.size() > 2000) continue;
            const Bytes glb = GlbOf(geometry);
            // A seed that the reader refuses would start the target off a wrong foot.
            engine::ReadGltf(glb);
            seeds.Add("gltf", glb);
            if (made++ > 0) continue;
            // Near the bounds that the reader holds a model's JSON to: as deep as it may nest,
            // and many records that the library would build before any node is placed.
            std::string deep = R"(,"extras":)";
            for (const char* ends : {"[{\"a\":", "}]"}) {
                for (int level = 0; level < 31; ++level) deep += ends;
                if (ends[0] == '[') deep += "0";
            }
            std::string records = R"(,"materials":[{})";
            for (int material = 1; material < 20'000; ++material) records += ",{}";
            for (const std::string& more : {deep, records + "]"}) {
                seeds.Add("gltf", GlbOf(geometry, more));
            }
        } catch (const core::Error&) {
        }
    }
}

void AddTables(Seeds& seeds, const content::Baked& baked) {
    seeds.Add("tables", fuzz::JoinFiles(baked.table_pack, "Card.ccs"));
    for (const auto& [name, bytes] : baked.table_pack) {
        seeds.Add("tables", fuzz::JoinFiles({{name, bytes}}, name));
        if (!name.starts_with("AI_")) continue;
        const std::vector<std::vector<std::string>> sheets =
            PVPServer::SplitSheets(PVPServer::DecodeTableText(bytes));
        for (size_t i = 0; i < sheets.size() && i < 3; ++i) {
            const std::string& header = sheets[i].front();
            Bytes seed = core::ToBytes(header.substr(0, header.find(',')) + "\n");
            seed.insert(seed.end(), bytes.begin(), bytes.end());
            seeds.Add("stage_script", seed);
        }
    }
}

/// `count` entries made by `entry`, between vertical bars.
std::string BarList(int count, const auto& entry) {
    std::string list;
    for (int i = 0; i < count; ++i) list += fmt::format("{}{}", i == 0 ? "" : "|", entry(i));
    return list;
}

/// Seeds of what the sample lacks and a fuzzer is slow to grow: long lists in cells, repeats in
/// repeats, JSON nested deep, and templates and YAML of many references.
void AddLongInputs(Seeds& seeds, const content::Baked& baked) {
    const auto one = [](int) { return 1; };
    const auto card = [](int i) { return 110001 + i % 30; };
    const std::string script =
        "Long,type,delay,active,level,enhance,refid,rate,count,pos@@"
        "Long,100,0,0,0,0,0,0,20,0@@Long,100,0,0,0,0,0,0,20,0@@"
        "Long,1,0,0,1,1," +
        BarList(2000, card) + "," + BarList(2000, one) + "," + BarList(2000, one) +
        ",bb|4|-9|-4|-20@@Long,101,0,0,0,0,0,0,0,0@@Long,101,0,0,0,0,0,0,0,0@@";
    seeds.Add("stage_script", "Long\n" + script);

    core::ArchiveFiles pack = baked.table_pack;
    const auto replace = [&](const std::string& text, std::string_view from, std::string_view to) {
        if (const auto found = pack.find(text); found != pack.end())
            found->second = core::ToBytes(core::Replace(core::AsText(found->second), from, to));
    };
    const auto ids = [](int i) { return 1000 + i; };
    replace("Card.ccs", "Ability,170001,10|3,0|0,0,0,51|200,30|1",
            "Ability,170001,10|3,0|0,0,0," + BarList(2000, ids) + "," + BarList(2000, one));
    replace("Card.ccs", ",0|0,1,1,0,5,0,420,",
            ",0|0,1,1,0," + BarList(2000, ids) + "," + BarList(2000, one) + "," +
                BarList(2000, one) + ",");
    const std::string header =
        "Script250101,type,delay,active,level,enhance,refid,rate,count,pos@@";
    replace("AI_Chapter1.ccs", header,
            header + core::Replace(script.substr(script.find("@@") + 2), "Long,", "Script250101,"));
    if (const auto text = pack.find("text_en"); text != pack.end()) {
        std::string json(core::AsText(text->second));
        const std::string deep = std::string(5000, '[') + std::string(5000, ']');
        if (const size_t open = json.find('{'); open != std::string::npos)
            json.insert(open + 1, "\"Deep\": " + deep + ", ");
        text->second = core::ToBytes(json);
    }
    // The whole pack may be larger than a seed may be; each long text goes alone too.
    seeds.Add("tables", fuzz::JoinFiles(pack, "Card.ccs"));
    for (const char* text : {"Card.ccs", "AI_Chapter1.ccs", "text_en"}) {
        if (const auto found = pack.find(text); found != pack.end())
            seeds.Add("tables", fuzz::JoinFiles({*found}, text));
    }

    std::string references = "children:\n";
    for (int i = 0; i < 200; ++i)
        references += "  - {use: part, at: [" + std::to_string(i) + ", 0]}\n";
    seeds.Add("bundle",
              fuzz::JoinFiles({{"references.yaml", core::ToBytes(references)},
                               {"part.yaml", core::ToBytes("children:\n  - {repeat: 50}\n")}},
                              "references.yaml"));
    std::string aliases = "a: &a [1, 2, {b: c}]\nd: [";
    for (int i = 0; i < 1000; ++i) aliases += i == 0 ? "*a" : ", *a";
    seeds.Add("yaml", aliases + "]\n");
    seeds.Add("yaml", std::string(1000, '[') + std::string(1000, ']'));
}

/// Unit models to copy many times: the sample's, and models of what grows with each copy, volumes
/// that touch each other and a mesh that lists many bones.
void AddCopies(Seeds& seeds, const content::Baked& baked) {
    for (const auto& [bundle, files] : baked.bundles) {
        const std::string asset = fs::path(bundle).stem().string();
        if (!asset.starts_with("u_")) continue;
        for (const auto& [name, bytes] : files) {
            if (fs::path(name).stem() == asset) seeds.Add("copies", fuzz::JoinFiles(files, name));
        }
    }
    seeds.Add("copies",
              "use: models/marine\nchildren: [{repeat: 20, sphere_volume: {trigger: true}}, "
              "{repeat: 20, box_volume: {}}, {capsule_volume: {trigger: true}}]\n");
    std::string bones;
    for (int bone = 0; bone < 2000; ++bone) bones += bone ? ", ." : ".";
    seeds.Add("copies", "use: models/marine\nchildren: [{mesh: {shapes: {plane: 1}, bones: [" +
                            bones + "]}}]\n");
    // Every kind in the registry, so that one registered later is among them the day it is: those
    // that content may name with their fields at their heaviest, beside many with honest ones, and
    // the game's own, which are refused.
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        seeds.Add("copies",
                  type->NameableByContent()
                      ? "use: models/marine\nchildren: " +
                            HeaviestFields::Children(*type, kHeaviestKind, 50) + "\n"
                      : fmt::format("use: models/marine\nchildren: [{{name: k, {0}: {{}}, {0}#2: "
                                    "{{}}}}, {{repeat: 50, {0}: {{}}}}]\n",
                                    type->name));
    }
    // Names and texts are bytes that every copy copies.
    seeds.Add("copies", "use: models/marine\nchildren: [{name: " + std::string(100'000, 'n') +
                            ", tag: " + std::string(100'000, 't') + ", repeat: 2}]\n");
    seeds.Add("copies", "use: models/marine\nchildren: [{name: t, panel: {}, label: {text: " +
                            std::string(100'000, 'x') + "}}]\n");
}

/// What a content server offers as it stands: its archives, and the listings once decrypted.
void AddServerFiles(Seeds& seeds) {
    const fs::path server = core::BuildFolder() / "content/server";
    std::vector<std::pair<uintmax_t, fs::path>> archives;
    for (const auto& entry : fs::directory_iterator(server / "aos"))
        archives.emplace_back(entry.file_size(), entry.path());
    std::ranges::sort(archives);
    for (size_t i = 0; i < archives.size() && i < kMostPerKind; ++i)
        seeds.Add("archive", core::ReadFile(archives[i].second).value_or(Bytes{}));
    seeds.Add("archive", core::ReadFile(server / "aos/ccs.pak").value_or(Bytes{}));
    for (const char* listing : {"HashTable.ccs", "Config.ccs"}) {
        const auto file = core::ReadFile(server / "no-cache/aos" / listing);
        if (const auto plain = file ? PatchTool::Encryptor::DecryptByteArray(*file) : std::nullopt)
            seeds.Add("listing", *plain);
    }
}

/// Unit events with as many records as a frame holds, as a crowded battle sends them: units of
/// the null card, which the battle on the field takes for a card of its deck.
std::vector<NetworkLib::PacketPtr> CrowdedEvents(size_t records, uint32_t at) {
    using namespace Protocol::CPVPPacket;
    const auto create = std::make_shared<PVP_C_MATCH_EVENT_CREATE>();
    create->bState = 2;
    const auto move = std::make_shared<PVP_C_MATCH_EVENT_MOVE>();
    move->bState = 3;
    const auto update = std::make_shared<PVP_C_MATCH_UPDATE>();
    const auto attack = std::make_shared<PVP_C_MATCH_EVENT_ATTACK>();
    attack->bState = 5;
    const auto stat = std::make_shared<PVP_C_MATCH_UNIT_STAT>();
    for (size_t record = 0; record < records; ++record) {
        const int unit = 1000 + static_cast<int>(record);
        PUnitCreate& made = create->arrUnitCreate.AddNew();
        made.UnitInfo.nUnitIdx = unit;
        made.bTeam = record % 2;
        made.nHP = 100;
        made.UnitInfo.vecPosition.x = static_cast<float>(record % 20) - 10;
        PUnitMove& moved = move->arrUnitMove.AddNew();
        moved.UnitInfo.nUnitIdx = unit;
        moved.fSpeed = 3;
        PUnitUpdate& updated = update->arrUnitUpdate.AddNew();
        updated.UnitInfo.nUnitIdx = unit;
        updated.bState = 3;
        if (record < records / 4) {
            PUnitAttack& hit = attack->arrUnitAttack.AddNew();
            hit.UnitInfo.nUnitIdx = unit;
            hit.nUnitIdxTarget = unit + 1;
            for (int target = 0; target < 3; ++target) {
                PAttackTarget& aim = hit.arrAttackDemage.AddNew().arrAttackTarget.AddNew();
                aim.nUnitIdxTarget = unit + 1 + target;
                aim.nDemage = 10;
            }
        }
        stat->arrUnitStat.AddNew().nUnitIdx = unit;
    }
    std::vector<NetworkLib::PacketPtr> events{create, move, update, attack, stat};
    for (const auto& event : events) event->packetGameTime = at;
    return events;
}

void AddMessages(Seeds& seeds) {
    const Protocol::CPVPPacket::Family family;
    const auto add_frame = [&](const NetworkLib::CPacketUnit& message) {
        const Bytes frame = family.ConvertToByteBuff(message);
        seeds.Add("frame", core::ByteSpan(frame).subspan(NetworkLib::CPacketPack::kLengthSize));
    };
    for (NetworkLib::SUB sub = 0; sub < 2000; ++sub) {
        if (const auto message = family.GetPacketSvrToClt(sub)) add_frame(*message);
    }
    // Each well within the 32 KB of a frame.
    for (const auto& message : CrowdedEvents(300, 0)) {
        if (family.ConvertToByteBuff(*message).size() < 32'000) add_frame(*message);
    }
    size_t events = 0;
    for (const auto& reply : fuzz::kLobbyReplies) {
        const std::string text =
            NetworkLib::WriteJson(*reply.create(), NetworkLib::JsonForm::Lobby);
        seeds.Add("lobby_json", std::string(reply.name) + "\n" + text);
        if (events++ < 8)
            seeds.Add("socket_io",
                      core::SocketIoPacket::Event(std::string(reply.name), text).Encode());
    }
    using Type = core::SocketIoPacket::Type;
    seeds.Add("socket_io",
              R"(0{"sid":"x1","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    for (const Type type : {Type::Ping, Type::Pong, Type::Connect, Type::Disconnect, Type::Close})
        seeds.Add("socket_io", core::SocketIoPacket{type}.Encode());
    seeds.Add("socket_io", R"(44{"message":"refused"})");
}

/// Replies whose lists run long, so that the fuzzer starts from what the handlers and screens do
/// with many records: distinct cards and items for the player cache, friends and mail for the
/// rows, a cube and mail for the grants. Each stays within the largest seed.
void AddLongLists(Seeds& seeds) {
    using namespace Protocol::CGamePacket;
    constexpr int kRecords = 1'000;
    constexpr int kFirstCard = 110001, kFirstItem = 14010, kKinds = 20;
    const auto id = [](int serial) {
        ObjectId made;
        made.bytes[0] = 1;
        made.bytes[10] = static_cast<uint8_t>(serial >> 8);
        made.bytes[11] = static_cast<uint8_t>(serial);
        return made;
    };
    const auto card = [&](CInvenCardInfo& record, int serial) {
        record.oiCardIdx = id(serial);
        record.nRefID = kFirstCard + serial % kKinds;
        record.sCount = 1;
    };
    const auto add = [&](const NetworkLib::CPacketUnit& reply) {
        seeds.Add("lobby_json", std::string(reply.Name()) + "\n" +
                                    NetworkLib::WriteJson(reply, NetworkLib::JsonForm::Lobby));
    };

    G_C_MAIN_ENTER entry;
    entry.bInvenCardInfo = entry.bInvenItemInfo = true;
    for (int i = 0; i < kRecords; ++i) {
        card(entry.listInvenCard.AddNew(), i);
        auto& item = entry.listInvenItem.AddNew();
        item.oiItemIdx = id(i);
        item.nRefID = kFirstItem + i % kKinds;
        item.nCount = 1;
    }
    add(entry);
    G_C_SHOP_BUY_CUBE cube;
    for (int i = 0; i < kRecords; ++i) card(cube.listCardInfo.AddNew(), i);
    add(cube);
    // Many costly replies at once: cards without fields, which report two events each.
    std::string empty_cards = "{\"listCardInfo\":[{}";
    for (int i = 1; i < 240; ++i) empty_cards += ",{}";
    seeds.Add("lobby_json", "G_C_SHOP_BUY_CUBE*1000\n" + empty_cards + "]}");
    G_C_POST_REWARD_ALL_RECV mail;
    for (int i = 0; i < kRecords / 2; ++i) {
        card(mail.listCard.AddNew(), i);
        mail.listGoods.AddNew().nGoodsType = 14000 + i % 3;
    }
    add(mail);
    G_C_FRIEND_ENTER friends;
    for (int i = 0; i < kRecords; ++i) friends.listFriend.AddNew().UserIdx = id(i);
    add(friends);
    G_C_POST_CASH_ENTER purchases;
    for (int i = 0; i < kRecords; ++i) purchases.listPostCash.AddNew().PostIdx = id(i);
    add(purchases);
    G_C_SINGLE_AUTO_REG runs;
    auto& run = runs.listAutoGame.AddNew();
    for (int i = 0; i < kRecords; ++i) {
        card(run.listCardInfo.AddNew(), i);
        run.listInvenItem.AddNew().oiItemIdx = id(i);
    }
    add(runs);
}

/// A recording of one message of each kind that a replay keeps, as the game writes it, and the
/// same as the texts that the replay target seals itself.
void AddReplay(Seeds& seeds) {
    using namespace Protocol::CPVPPacket;
    constexpr int kChapter = 210001, kStage = 250101, kQueen = 120001;
    const core::WorkBudget frames("the frames of the battle", std::numeric_limits<uint64_t>::max());
    const auto start = std::make_shared<PVP_C_MATCH_LOAD_START>();
    // A stage and Queens that the sample tables have, so that the replay plays.
    start->LoadStart.nCurChapter = kChapter;
    start->LoadStart.nCurStage = kStage;
    start->LoadStart.bGameMode = 2;
    for (const char* name : {"Blue", "Red"}) {
        PMatchTeamInfo& team = start->LoadStart.arrMatchTeamInfo.AddNew();
        team.nHQRefID = kQueen;
        team.nHQHP = 2000;
        team.strNickName = name;
    }
    PVPServer::CMgrReplayFile recorder;
    recorder.SetLoadStartPacket(start);
    const Family family;
    for (NetworkLib::SUB sub = C_PVP_MATCH_USE_SLOT::kSub; sub < PVP_C_MATCH_RESULT::kSub; ++sub) {
        if (const auto message = family.GetPacketSvrToClt(sub)) recorder.SetPacket(message);
    }
    // Some seconds of a crowded battle, within the size of a seed.
    for (uint32_t second = 1; second <= 15; ++second) {
        for (const auto& message : CrowdedEvents(6, second * 1000)) recorder.SetPacket(message);
    }
    const auto result = std::make_shared<PVP_C_MATCH_RESULT>();
    result->ResultInfo.strNickName = "Blue";
    result->OtherResultInfo.strNickName = "Red";
    result->OtherResultInfo.bTeamType = 1;
    recorder.SetPacket(result);
    const Bytes file = recorder.GetZipEncryptReplayJsonData().value();
    seeds.Add("replay", file);

    const core::Settings& settings = core::Settings::Current();
    const size_t header_size = NetworkLib::NetObjSerialize::ByteArrToUInt(file, 4);
    const core::ByteSpan header = core::ByteSpan(file).subspan(8, header_size);
    const auto compressed =
        core::AesDecrypt(core::ByteSpan(file).subspan(8 + header_size),
                         settings.Hex("replay.key", 32), settings.Hex("replay.iv", 16));
    const auto body =
        core::BZip2Decompress(compressed.value(), PVPServer::CMgrReplayFile::kMaxBodySize);
    seeds.Add("replay", fuzz::JoinFiles({{"header", Bytes(header.begin(), header.end())},
                                         {"body", body.value()}},
                                        "header"));
}

}  // namespace

int main(int argc, char** argv) {
    // The seeds are made by the packer from the sample content, which is no load of outside data:
    // unlike the targets that share its support, this program lets work go uncounted.
    core::SetUnbudgetedWorkHandler(nullptr);
    try {
        fuzz::StartLikeTheGame();
        const fs::path folder = argc > 1 ? fs::path(argv[1]) : core::BuildFolder() / "fuzz/seeds";
        fs::remove_all(folder);
        Seeds seeds(folder);
        const content::Baked baked = content::BakeAll(core::SourceFolder() / "content",
                                                      core::BuildFolder() / "content/cache");
        const core::ArchiveFiles built_in = BuiltInFiles(baked);
        AddBundles(seeds, baked);
        AddCopies(seeds, baked);
        AddResources(seeds, built_in);
        AddModels(seeds, built_in);
        AddTables(seeds, baked);
        AddLongInputs(seeds, baked);
        AddServerFiles(seeds);
        AddMessages(seeds);
        AddLongLists(seeds);
        AddReplay(seeds);
        seeds.Report();
    } catch (const std::exception& error) {
        std::cerr << "queenfall-fuzz-seeds: " << error.what() << "\n";
        return 1;
    }
}
