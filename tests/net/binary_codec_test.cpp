/*
 * Pins the binary form of battle messages down to the byte. Hex turns spaced digits into bytes,
 * Fields writes a bare record and Read fills a default one, so one literal can check both
 * directions. Whole frames go through Family, which adds a length and a header when writing and
 * picks the class by id when reading.
 */
#include <gtest/gtest.h>

#include "core/text.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/dummy_messages.h"
#include "tests/support/mutate.h"

namespace Protocol::CPVPPacket {
namespace {

core::Bytes Hex(std::string_view digits) {
    return core::FromHex(core::Replace(digits, " ", "")).value();
}

core::Bytes Fields(const CNetObjTypeBase& record) {
    core::Bytes bytes(record.GetSize());
    size_t pointer = 0;
    record.ToBytes(bytes, pointer);
    return bytes;
}

template <typename T>
T Read(std::string_view digits) {
    T record;
    size_t pointer = 0;
    record.ToType(Hex(digits), pointer);
    return record;
}

struct EveryField : CNetObjTypeBase {
    PBool flag = true;
    PInteger number = 1;
    PFloat real = 1;
    PLong little = 1;
    PULong big = 1;
    PString text = "a한";
    PDateTime date;
    PObjectID id = ObjectId::Parse("0102030405060708090a0b0c");
    PByteArray bytes = {7, 8};
    PArray<PShort> shorts = {-2};

    NET_RECORD(EveryField, flag, number, real, little, big, text, date, id, bytes, shorts);
};

// Byte order differs by type. The integer 1 is 00000001, high byte first, while the float 1 is
// 3F800000 sent low byte first, and PLong and PULong differ likewise. The text has a two-byte
// count of its bytes, 4, then UTF-16 low byte first: 6100 for a, 5CD5 for U+D55C. The byte array
// has a four-byte count, the short array a two-byte one.
TEST(BinaryCodec, WritesEachFieldInItsByteOrder) {
    const char* expected =
        "01 00000001 0000803F 0100000000000000 0000000000000001 0004 6100 5CD5 "
        "0040572053055108 0102030405060708090a0b0c 00000002 0708 0001 FFFE";
    EXPECT_EQ(Fields(EveryField()), Hex(expected));
    EXPECT_EQ(Fields(Read<EveryField>(expected)), Hex(expected));
}

TEST(BinaryCodec, FramesAHeaderAndDropsTheSequenceOnReceipt) {
    PVP_C_KEEP_ALIVE message;
    message.packetSequence = 3;
    message.packetGameTime = 258;
    message.sError = ErrorNum::NOT_PLAY_ON_GAME;
    const core::Bytes frame = Family().ConvertToByteBuff(message);
    // The length 0012 is 18 and leaves out its own two bytes: four numbers of four bytes and one
    // of two. 73 is the message id, 0102 the time 258 and 01C3 the error 451.
    EXPECT_EQ(frame, Hex("0012 0000000B 00000073 00000003 00000102 01C3"));

    // Reading starts at 2, past the length. From 3, every header number would be taken one byte
    // late, and no message comes of it.
    const PacketPtr read = Family().ConvertToPacket(frame, 2);
    ASSERT_TRUE(read && read->As<PVP_C_KEEP_ALIVE>());
    EXPECT_EQ(read->packetSequence, 0);
    EXPECT_EQ(read->packetGameTime, 258);
    EXPECT_EQ(read->sError, 451);
    EXPECT_FALSE(Family().ConvertToPacket(frame, 3));
}

TEST(BinaryCodec, NestsRecordsInWireOrder) {
    PUnitAttack attack;
    // Set first here but written last, after the whole nested array: the wire order does not
    // follow the order of assignment.
    attack.bSubCmd = 2;
    PAttackDemage& hit = attack.arrAttackDemage.AddNew();
    hit.sProjectileID = 5;
    hit.arrAttackTarget.AddNew().nDemage = 9;
    const std::string zero = std::string(24, '0');
    EXPECT_EQ(Fields(attack), Hex("00000000" + zero + "00000000 FFFFFFFF 0001 0005" + zero +
                                  "0001 00000000 00000000 00000009" + zero + "02"));
}

TEST(BinaryCodec, RecordsHaveTheirSizes) {
    // Arrays of a fresh record add only their counts to its size. PUnitAttack is 4 + 12 + 4 + 4
    // bytes, a two-byte count and one last byte, which makes 27.
    const std::tuple<int, int, const char*> sizes[] = {
        {PVector().GetSize(), 12, "PVector"},
        {PUnitBaseInfo().GetSize(), 16, "PUnitBaseInfo"},
        {PUserSkillBase().GetSize(), 13, "PUserSkillBase"},
        {CSingleLoadStart().GetSize(), 42, "CSingleLoadStart"},
        {PMatchTeamInfo().GetSize(), 67, "PMatchTeamInfo"},
        {PCardInfo().GetSize(), 22, "PCardInfo"},
        {PChallengeTeamInfo().GetSize(), 10, "PChallengeTeamInfo"},
        {PCardSlotInfo().GetSize(), 13, "PCardSlotInfo"},
        {PUseSlotSkill().GetSize(), 6, "PUseSlotSkill"},
        {PUseSlotQueen().GetSize(), 8, "PUseSlotQueen"},
        {PUseSlotUnit().GetSize(), 20, "PUseSlotUnit"},
        {PUnitUpdate().GetSize(), 17, "PUnitUpdate"},
        {PUnitCreate().GetSize(), 54, "PUnitCreate"},
        {PUnitMove().GetSize(), 21, "PUnitMove"},
        {PUnitChase().GetSize(), 20, "PUnitChase"},
        {PAttackTarget().GetSize(), 24, "PAttackTarget"},
        {PAttackDemage().GetSize(), 16, "PAttackDemage"},
        {PUnitAttack().GetSize(), 27, "PUnitAttack"},
        {PUnitDie().GetSize(), 16, "PUnitDie"},
        {PUnitSiege().GetSize(), 17, "PUnitSiege"},
        {PUnitSkill().GetSize(), 35, "PUnitSkill"},
        {PUnitStat().GetSize(), 44, "PUnitStat"},
        {PChapterInfo().GetSize(), 23, "PChapterInfo"},
        {PInvenCardInfo().GetSize(), 21, "PInvenCardInfo"},
        {PInvenItemInfo().GetSize(), 20, "PInvenItemInfo"},
        {PResultUserInfo().GetSize(), 39, "PResultUserInfo"},
        {PGameReset().GetSize(), 2, "PGameReset"},
        {PGameResetUnit().GetSize(), 36, "PGameResetUnit"},
        {PVP_C_MATCH_RESULT().GetSize(), 154, "PVP_C_MATCH_RESULT"}};
    for (const auto& [size, expected, name] : sizes) EXPECT_EQ(size, expected) << name;
}

TEST(BinaryCodec, ReadsShortBodiesAsDefaultsAndRefusesNegativeLengths) {
    // The byte 02 replaces the default true with false. The three bytes left are too few for the
    // number, so it and the text keep their defaults.
    const auto cut = Read<EveryField>("02 000000");
    EXPECT_FALSE(cut.flag);
    EXPECT_EQ(cut.number, 1);
    EXPECT_EQ(cut.text, "a한");

    // A count beyond the buffer gives no array, and the next field follows the count.
    const auto attack = Read<PUnitAttack>(std::string(48, '0') + "7FFF 02");
    EXPECT_TRUE(attack.arrAttackDemage.IsNull());
    EXPECT_EQ(attack.bSubCmd, 2);
    EXPECT_THROW(attack.arrAttackDemage[0], core::ParseError);

    EXPECT_THROW(Read<PUseSlotSkill>("0000 0000 FFFE"), core::ParseError);
    // The 94 zeros are 47 bytes: 25 for flag to big, 2 for the count of the text, 8 for the date
    // and 12 for the id. FFFFFFF0 therefore falls on the signed count of the byte array and reads
    // as -16.
    EXPECT_THROW(Read<EveryField>(std::string(94, '0') + "FFFFFFF0"), core::ParseError);
}

TEST(BinaryCodec, FactoriesKnowExactlyTheirIds) {
    int requests = 0, answers = 0;
    for (SUB id = 0; id <= 10000; ++id) {
        requests += Family().GetPacketCltToSvr(id) != nullptr;
        answers += Family().GetPacketSvrToClt(id) != nullptr;
    }
    EXPECT_EQ(requests, 81);
    EXPECT_EQ(answers, 80);
    const PacketPtr ping = Family().GetPacketSvrToClt(128);
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->Name(), "PVP_C_TEST_PING");
    // The class exists and can be made by name, but the factory for received messages does not
    // know its id. The link test with an unknown message depends on this.
    EXPECT_FALSE(Family().GetPacketSvrToClt(275));
    EXPECT_EQ(CreateByName("PVP_C_MATCH_STAR_COND")->GetSUB(), 275);
    const PacketPtr command = CDummyPacket::Family().GetPacketCltToSvr(10005);
    ASSERT_TRUE(command && command->As<CDummyPacket::C_D_CMD>());
    EXPECT_EQ(command->As<CDummyPacket::C_D_CMD>()->nSup, -1);
    EXPECT_FALSE(CDummyPacket::Family().GetPacketSvrToClt(10004));
}

TEST(BinaryCodec, MutatedBodiesGiveAMessageOrNone) {
    PVP_C_MATCH_LOAD_START load;
    for (int team = 0; team < 2; ++team) {
        PMatchTeamInfo& info = load.LoadStart.arrMatchTeamInfo.AddNew();
        info.strNickName = "지휘관";
        info.arrCardInfo.AddNew();
        info.arrViewSlot = {1, 2};
    }
    const core::Bytes frame = Family().ConvertToByteBuff(load);
    core::Random random(1);
    for (int round = 0; round < 20'000; ++round) {
        core::Bytes mutated = Mutated(frame, random);
        // The same bytes as every other message, too.
        if (round % 2 == 0 && mutated.size() > 9)
            mutated[8] = random.Next(2), mutated[9] = random.Next(256);
        // Null is an accepted outcome, but an exception is not: nothing here catches one, so it
        // would fail the test.
        if (const PacketPtr packet = Family().ConvertToPacket(mutated, 2)) {
            EXPECT_LT(packet->GetSize(), 100 * core::Count(frame));
        }
    }
}

}  // namespace
}  // namespace Protocol::CPVPPacket
