// scripts/check-layers on a tree of message headers.
#include <gmock/gmock.h>

#include "tests/checks/tree.h"

namespace checks {
namespace {

/// The lists of every family, of which the game server's includes its tutorial's messages, and
/// those its lessons', which the list itself does not name.
class MessageLists : public testing::Test {
protected:
    void SetUp() override {
        for (const char* list : {"battle", "gate", "chat", "match", "dummy"})
            tree_.Write(fmt::format("src/net/protocol/{}_messages.h", list), "#pragma once\n");
        tree_.Write("src/net/protocol/battle_messages.cpp", "");
        tree_.Write("src/net/protocol/game_messages.h",
                    "#pragma once\n#include <vector>\n"
                    "#include \"net/protocol/game/tutorial_messages.h\"\n");
        tree_.Write(
            "src/net/protocol/game/tutorial_messages.h",
            Messages("G_C_TUTORIAL", 652, "#include \"net/protocol/game/lesson_messages.h\""));
        // A header may include one that includes it.
        tree_.Write(
            "src/net/protocol/game/lesson_messages.h",
            Messages("G_C_LESSON", 700, "#include \"net/protocol/game/tutorial_messages.h\""));
    }

    static std::string Messages(std::string_view name, int id, std::string_view includes) {
        return fmt::format(
            "#pragma once\n{}\nstruct {} : Message<SUP::G_C, {}> {{\n    int nStep = 0;\n"
            "    NET_MESSAGE({}, nStep);\n}};\n",
            includes, name, id, name);
    }

    Ran Check() const {
        return RunCommand({"python3", (core::SourceFolder() / "scripts/check-layers").string(),
                           tree_.Path().string()});
    }

    Tree tree_;
};

TEST_F(MessageLists, TakeAHeaderThatAListedHeaderIncludes) {
    const Ran ran = Check();
    EXPECT_EQ(ran.status, 0) << ran.output;
    EXPECT_EQ(ran.output, "");
}

TEST_F(MessageLists, NameAHeaderThatNoHeaderOfTheListIncludes) {
    tree_.Write("src/net/protocol/game/tutorial_messages.h", Messages("G_C_TUTORIAL", 652, ""));
    const Ran ran = Check();
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.output,
              "src/net/protocol/game/lesson_messages.h: src/net/protocol/game_messages.h does not "
              "include it, nor does a header that it includes, so no build compares its messages' "
              "ids with those of the others: include it there");
}

// A member that the list leaves out is never read or sent, which only a comment on its line says
// is meant.
TEST_F(MessageLists, NameAMemberLeftOutOfTheListUnlessItsLineSaysItIsNotSent) {
    const auto lesson = [&](std::string_view members) {
        tree_.Write("src/net/protocol/game/lesson_messages.h",
                    fmt::format("#pragma once\nstruct G_C_LESSON : Message<SUP::G_C, 700> {{\n"
                                "    int nStep = 0;\n{}    NET_MESSAGE(G_C_LESSON, nStep);\n}};\n",
                                members));
        return Check();
    };
    const Ran left_out = lesson("    int nShown = 0;\n");
    EXPECT_EQ(left_out.status, 1);
    EXPECT_EQ(left_out.output,
              "src/net/protocol/game/lesson_messages.h:4: G_C_LESSON declares nShown, which its "
              "NET_MESSAGE leaves out, so it is never read or sent: add it to that list in its "
              "place in the wire order or, where it is kept off the wire on purpose, end its line "
              "with a comment that starts \"not sent\", in any case, and says why, such as \"// "
              "Not sent: worked out from what is read\"");
    // A comment that opens a sentence, as the project's comments do, is taken too.
    for (const char* mark : {"// not sent: the steps shown so far", "// Not sent: the steps shown",
                             "//NOT SENT, the steps shown"}) {
        const Ran marked = lesson(fmt::format("    int nShown = 0;  {}\n", mark));
        EXPECT_EQ(marked.status, 0) << mark << "\n" << marked.output;
    }
    // The mark is of its own line only.
    const Ran other = lesson(
        "    int nShown = 0;  // not sent: the steps shown so far\n"
        "    int nLeft = 0;\n");
    EXPECT_THAT(other.output, testing::HasSubstr("lesson_messages.h:5: G_C_LESSON declares nLeft"));
    EXPECT_THAT(other.output, testing::Not(testing::HasSubstr("nShown")));
}

}  // namespace
}  // namespace checks
