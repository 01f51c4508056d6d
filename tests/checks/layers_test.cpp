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

}  // namespace
}  // namespace checks
