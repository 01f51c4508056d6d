#include <gtest/gtest.h>

#include "core/cipher.h"
#include "core/compression.h"
#include "core/files.h"
#include "core/settings.h"

namespace core {
namespace {

TEST(Cipher, MatchesThePublishedCbcVector) {
    const Bytes key = *FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = *FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = *FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes encrypted = AesEncrypt(plain, key, iv);
    EXPECT_EQ(ToHex(encrypted).substr(0, 32), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(AesDecrypt(encrypted, key, iv), plain);
    EXPECT_FALSE(AesDecrypt(ByteSpan(encrypted).first(31), key, iv));
    EXPECT_EQ(FromBase64(ToBase64(plain)), plain);
}

TEST(Compression, RefusesShortAndOverExpandingStreams) {
    const Bytes data(200'000, 'x');
    const Bytes compressed = BZip2Compress(data);
    EXPECT_EQ(BZip2Decompress(compressed, data.size()), data);
    EXPECT_FALSE(BZip2Decompress(compressed, data.size() - 1));
    EXPECT_FALSE(BZip2Decompress(ByteSpan(compressed).first(compressed.size() - 4), data.size()));
}

TEST(Files, RefusesNamesThatLeaveTheirFolder) {
    EXPECT_TRUE(IsPlainRelativePath("maps/a..b"));
    for (const char* bad : {"", "/etc", "a/../b", "a//b", "a\\b", "."}) {
        EXPECT_FALSE(IsPlainRelativePath(bad)) << bad;
    }
}

TEST(Settings, ReadsNestedKeysAndNamesWhatIsWrong) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "new/settings.yaml";
    EXPECT_THROW(Settings::Load(file), SettingsError);

    ASSERT_TRUE(WriteFileAtomically(file, "gate:\n  port: 80\nkey: 0aff\n"));
    ASSERT_TRUE(WriteFileAtomically(file, Settings::Load(file).ToYaml()));
    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.Integer("gate.port"), 80);
    EXPECT_EQ(settings.Hex("key", 2), (Bytes{0x0A, 0xFF}));
    EXPECT_THROW(settings.Integer("key"), SettingsError);

    ASSERT_TRUE(WriteFileAtomically(file, "gate: [1, 2"));
    EXPECT_THROW(Settings::Load(file), SettingsError);
}

}  // namespace
}  // namespace core
