/*
 * Checks the text readers for addresses, Socket.IO frames and raw JSON, each with accepted input
 * beside input that must be turned away. The packet tests encode and decode the same packets, then
 * feed damaged, very wide and very deep frames to the decoder. The JSON tests call the counting
 * and locating functions directly on text, without building a document from it. Tests share no
 * state, and failures print the text that caused them.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "core/json_bounds.h"
#include "core/socket_io_packet.h"
#include "core/url.h"
#include "tests/support/cpu_time.h"

namespace {

using core::SocketIoPacket;
using Type = SocketIoPacket::Type;
using namespace std::chrono_literals;

TEST(Url, SplitsAddressesAndRefusesOddOnes) {
    const auto url = core::Url::TryParse("WSS://[::1]:81/a/b?x=1+2&y=%EA%B0%80%#top").value();
    // The scheme is matched whatever its case. The brackets of an IPv6 address stay in the
    // authority but are stripped from the host, and the fragment "#top" ends up in neither path
    // nor query.
    EXPECT_EQ(std::tie(url.secure, url.authority, url.host, url.port, url.path),
              std::tuple(true, "[::1]:81", "::1", 81, "/a/b"));
    // A plus sign decodes to a space, and %EA%B0%80 are the three UTF-8 bytes of one Korean
    // syllable. The last percent sign has no hex digits after it and is kept as it is.
    EXPECT_EQ(core::DecodeQuery(url.query), (core::UrlFields{{"x", "1 2"}, {"y", "가%"}}));
    EXPECT_EQ(core::Url::TryParse("http://host").value().port, 80);
    // Refused in turn: no text, no scheme, a foreign scheme, two empty hosts, a port above 65535,
    // and a line break in the path, which would split a request line.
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
    // The digits 17 after "42" are an acknowledgement number, which is skipped. Arguments leave
    // out the event's name and stay as raw JSON text.
    EXPECT_THAT(SocketIoPacket::Decode(R"(4217["e",{"a":1},2])").value().arguments,
                testing::ElementsAre(R"({"a":1})", "2"));
}

TEST(SocketIoPacket, SurvivesMalformedFrames) {
    for (const char* frame : {"", "4", "9", "0", "0[]", R"(0{"pingInterval":"x"})", "42", "42[]",
                              "42[1]", R"(42["cut)", R"(42/other,["e"])"}) {
        EXPECT_FALSE(SocketIoPacket::Decode(frame)) << frame;
    }
    // The event's own bracket makes 200,001 openings, matched by as many closings. The text is
    // balanced, so its depth is what has to refuse it.
    EXPECT_FALSE(SocketIoPacket::Decode("42[\"e\"," + std::string(200'000, '[') +
                                        std::string(200'001, ']')));
}

TEST(SocketIoPacket, ReadsALongListOfObjectsAtOnceAndRefusesDeepNesting) {
    std::string many = R"(42["e")";
    for (int object = 0; object < 100'000; ++object) many += ",{}";
    many += "]";
    std::optional<SocketIoPacket> packet;
    EXPECT_LT(CpuTimeOf([&] { packet = SocketIoPacket::Decode(many); }), 1s);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->arguments.size(), 100'000);
    EXPECT_EQ(packet->arguments.back(), "{}");

    // The list itself is the first of 32 levels.
    const auto nested = [](int levels) {
        // The event's own list adds a level, so nested(31) reaches the limit of 32 and nested(32)
        // passes it by one.
        return R"(42["e",)" + std::string(levels, '[') + std::string(levels, ']') + "]";
    };
    EXPECT_TRUE(SocketIoPacket::Decode(nested(31)));
    EXPECT_FALSE(SocketIoPacket::Decode(nested(32)));
}

TEST(JsonBounds, CountObjectsMembersAndElementsOutsideStrings) {
    // Text, values, objects, and objects that are array elements.
    const std::tuple<std::string_view, size_t, size_t, size_t> cases[] = {
        {"7", 0, 0, 0},
        {"[]", 0, 0, 0},
        {"[ ]", 0, 0, 0},
        {"[1]", 1, 0, 0},
        {"[1, [2, 3], []]", 5, 0, 0},
        {R"({"a":1,"b":[]})", 3, 1, 0},
        {"[{}, {}]", 4, 2, 2},
        {R"(["[,:{", "\"[", {"k\\":"v"}])", 5, 1, 1},
        {R"({"a":{"b":[ {"c":{}}, [{}], 1 ]}})", 12, 5, 2},
    };
    // The value count adds up objects, members and array elements. The last case has 5 objects, 3
    // members (a, b, c) and 4 elements (the object holding c, the inner list, its empty object and
    // 1), which makes 12.
    for (const auto& [text, values, objects, elements] : cases) {
        core::JsonTally tally;
        EXPECT_EQ(core::MeasureJson(text, {.values = values}, tally), core::JsonExcess::None)
            << text;
        EXPECT_EQ(tally.values, values) << text;
        EXPECT_EQ(tally.objects, objects) << text;
        EXPECT_EQ(tally.elements, elements) << text;
        // The counts are unsigned, so zero less one would wrap to the largest limit there is and
        // nothing could exceed it.
        if (values > 0) {
            EXPECT_EQ(core::MeasureJson(text, {.values = values - 1}), core::JsonExcess::Values)
                << text;
        }
    }
    EXPECT_EQ(core::MeasureJson("[[[]]]", {.depth = 3}), core::JsonExcess::None);
    EXPECT_EQ(core::MeasureJson("[[{}]]", {.depth = 2}), core::JsonExcess::Depth);
    // Brackets within a string are not nesting, so this text is one level deep.
    EXPECT_EQ(core::MeasureJson(R"(["[[[["])", {.depth = 1}), core::JsonExcess::None);
    // Unbalanced text is left to the parser to refuse.
    EXPECT_EQ(core::MeasureJson("]]]][", {.depth = 1}), core::JsonExcess::None);
}

TEST(JsonBounds, FindsTheRootsMembersAndWhereTheirValuesLie) {
    const auto members = [](std::string_view text) {
        std::vector<std::pair<std::string, std::string>> found;
        for (const core::JsonMember& member : core::RootMembers(text)) {
            // The end offset is one past the value's last character, so the difference of the two
            // is its length.
            found.emplace_back(member.name, text.substr(member.value_begin,
                                                        member.value_end - member.value_begin));
        }
        return found;
    };
    using Found = std::vector<std::pair<std::string, std::string>>;
    // Blanks around a value are left out, the bracket inside the string "]" does not close the
    // list, and names keep their escapes undecoded.
    EXPECT_EQ(members(R"( { "a" : [1, {"b": "]"}] , "c\"d":{"e":[]},"f":2 } )"),
              (Found{{"a", R"([1, {"b": "]"}])"}, {R"(c\"d)", R"({"e":[]})"}, {"f", "2"}}));
    EXPECT_EQ(members("{}"), Found{});
    // The root is an array, so members of the object inside it are not reported.
    EXPECT_EQ(members("[{\"a\":1}]"), Found{});
    // Of malformed text, places within it.
    EXPECT_EQ(members(R"({"a":[1,2)"), (Found{{"a", "[1,2"}}));
    // A value cut off before its closing quote runs to the end of the text.
    EXPECT_EQ(members(R"({"a":"b)"), (Found{{"a", R"("b)"}}));
    EXPECT_EQ(members(R"({"a" 1})"), Found{});
}

}  // namespace
