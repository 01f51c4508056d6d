#include <gmock/gmock.h>

#include "core/socket_io_packet.h"
#include "core/url.h"

namespace {

using core::SocketIoPacket;
using Type = SocketIoPacket::Type;

TEST(Url, SplitsAddressesAndRefusesOddOnes) {
    const auto url = core::Url::TryParse("WSS://[::1]:81/a/b?x=1+2&y=%EA%B0%80%#top").value();
    EXPECT_EQ(std::tie(url.secure, url.authority, url.host, url.port, url.path),
              std::tuple(true, "[::1]:81", "::1", 81, "/a/b"));
    EXPECT_EQ(core::DecodeQuery(url.query), (core::UrlFields{{"x", "1 2"}, {"y", "가%"}}));
    EXPECT_EQ(core::Url::TryParse("http://host").value().port, 80);
    for (const char* odd :
         {"", "host", "ftp://host", "http://", "http://h:99999", "http://h/\r\nA:b"}) {
        EXPECT_FALSE(core::Url::TryParse(odd)) << odd;
    }
}

TEST(SocketIoPacket, ReadsWhatItWrites) {
    for (const SocketIoPacket& packet :
         std::vector<SocketIoPacket>{{Type::Open, "id", {}, 25000, 20000},
                                     {Type::Ping},
                                     {Type::Connect},
                                     {Type::Connect, "id"},
                                     {Type::Error, "refused"},
                                     SocketIoPacket::Event("G_C_LOGIN", R"({"a":"가"})")}) {
        EXPECT_EQ(SocketIoPacket::Decode(packet.Encode()), packet) << packet.Encode();
    }
    EXPECT_THAT(SocketIoPacket::Decode(R"(4217["e",{"a":1},2])").value().arguments,
                testing::ElementsAre(R"({"a":1})", "2"));
}

TEST(SocketIoPacket, SurvivesMalformedFrames) {
    for (const char* frame : {"", "4", "9", "0", "0[]", R"(0{"pingInterval":"x"})", "42", "42[]",
                              "42[1]", R"(42["cut)", R"(42/other,["e"])"}) {
        EXPECT_FALSE(SocketIoPacket::Decode(frame)) << frame;
    }
    EXPECT_TRUE(SocketIoPacket::Decode("42[\"e\"," + std::string(200'000, '[') +
                                       std::string(200'001, ']')));
}

}  // namespace
