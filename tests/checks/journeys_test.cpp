// What the configure takes and refuses of the sources under tests/journeys/.
#include <gmock/gmock.h>

#include "tests/checks/tree.h"

namespace checks {
namespace {

/// A project of the build's own declarations with the journeys' folder alone, whose harness also
/// lists `listed`, configured.
Ran Configure(const Tree& tree, std::initializer_list<const char*> sources, const char* listed) {
    // The text goes through fmt::format, whose two {} take the checkout's path and `listed`, so a
    // literal brace added here has to be doubled. The rules under test are thus the checkout's own
    // Targets.cmake. The append stands after that include, so that it adds to a list the include
    // may set, and before the calls that follow.
    tree.Write("CMakeLists.txt", fmt::format("cmake_minimum_required(VERSION 3.25)\n"
                                             "project(Journeys LANGUAGES CXX)\n"
                                             "include(GoogleTest)\n"
                                             "include({}/cmake/Targets.cmake)\n"
                                             "list(APPEND QUEENFALL_JOURNEY_HARNESS {})\n"
                                             "queenfall_mode(test HEADERS <vector>)\n"
                                             "add_library(test_support INTERFACE)\n"
                                             "queenfall_journeys()\n"
                                             "queenfall_refuse_unbuilt_sources()\n",
                                             core::SourceFolder().string(), listed));
    // Empty files are enough, since the project is only configured and nothing is compiled.
    for (const char* source : {"journey.cpp", "partner.cpp", "lobby_journey.cpp"})
        tree.Write(fmt::format("tests/journeys/{}", source), "");
    // These are written empty too, so a path that the caller has already filled must not be among
    // `sources`.
    for (const char* source : sources) tree.Write(fmt::format("tests/journeys/{}", source), "");
    // RunCommand joins both streams and turns each run of blanks into one space, so a refusal
    // matches however CMake wraps it. Ninja is named because a later test runs `ninja` on this
    // build folder.
    return RunCommand({"cmake", "-S", tree.Path().string(), "-B", (tree.Path() / "build").string(),
                       "-G", "Ninja", "--log-level", "WARNING"});
}

/// `Configure` with two journeys of these sources.
Ran ConfigureJourneys(const Tree& tree, const char* first, const char* second) {
    // Both texts must be in place before Configure runs CMake, which reads the tests' names from
    // them.
    tree.Write("tests/journeys/first_journey.cpp", first);
    tree.Write("tests/journeys/second_journey.cpp", second);
    // The helper is both written and listed, which leaves the two journeys as the only thing that
    // can differ between cases.
    return Configure(tree, {"steps/other_steps.cpp"}, "steps/other_steps.cpp");
}

// A test's screenshots are kept in a folder of its name.
TEST(JourneyFolder, RefusesTwoJourneysOfOneTestName) {
    const Tree tree;
    const Ran ran =
        ConfigureJourneys(tree, "TEST_F(VeteranJourney, ReadsTheNews) {}\n",
                          "#include <vector>\n\n// The news.\nTEST_F(VeteranJourney, "
                          "OpensTheNews) {}\nTEST_F(VeteranJourney, ReadsTheNews) {}\n");
    // RunCommand gives -1 for a command that did not exit normally, which would pass here as well;
    // the check of the output is what ties the failure to this refusal.
    EXPECT_NE(ran.status, 0);
    EXPECT_THAT(ran.output,
                testing::HasSubstr(
                    "tests/journeys/second_journey.cpp:5: VeteranJourney.ReadsTheNews is also a "
                    "test of tests/journeys/first_journey.cpp:1, and would leave its screenshots "
                    "in the same build/screens/VeteranJourney.ReadsTheNews/: give one of them a "
                    "name of its own"));
}

// The names are read as the compiler reads them, also where the formatter wraps a long one.
TEST(JourneyFolder, RefusesTwoJourneysOfOneTestNameHoweverTheyAreDeclared) {
    const struct {
        const char* first;
        const char* second;
        const char* refusal;
    } cases[] = {
        {"TEST_F(VeteranJourney,\n       "
         "ReadsTheNewsOfTheDayFromTheHomeScreenAndAgainFromItsDialog) {}\n",
         "TEST_F(VeteranJourney, OpensTheNews) {}\n\nTEST_F(\n    VeteranJourney,\n    "
         "ReadsTheNewsOfTheDayFromTheHomeScreenAndAgainFromItsDialog) {}\n",
         "tests/journeys/second_journey.cpp:3: "
         "VeteranJourney.ReadsTheNewsOfTheDayFromTheHomeScreenAndAgainFromItsDialog is also a "
         "test of tests/journeys/first_journey.cpp:1, and would leave its screenshots in the same "
         "build/screens/"
         "VeteranJourney.ReadsTheNewsOfTheDayFromTheHomeScreenAndAgainFromItsDialog/"},
        {"TEST_P(EveryCard, IsShown) {}\n", "\nTEST_P(EveryCard,\n       IsShown) {}\n",
         "tests/journeys/second_journey.cpp:2: EveryCard.IsShown is also a test of "
         "tests/journeys/first_journey.cpp:1, and would leave its screenshots in the same "
         "build/screens/<instantiation>/EveryCard.IsShown/<parameter>/"},
        {"TEST(Journey, Starts) {}\n", "TEST_F( Journey ,\tStarts ) {}\n",
         "tests/journeys/second_journey.cpp:1: Journey.Starts is also a test of "
         "tests/journeys/first_journey.cpp:1"},
    };
    for (const auto& [first, second, refusal] : cases) {
        // A tree for each case, so that no CMake cache or source of the case before is left in it.
        const Tree tree;
        const Ran ran = ConfigureJourneys(tree, first, second);
        EXPECT_NE(ran.status, 0) << second;
        EXPECT_THAT(ran.output, testing::HasSubstr(refusal)) << second;
    }
}

// A test added to a journey that is there already is checked by the next build.
TEST(JourneyFolder, RefusesATestNamedAsAnotherJourneysOnceItsFileChanges) {
    const Tree tree;
    // The first configure has to succeed, as it writes the build.ninja that the next step asks
    // for.
    ASSERT_EQ(ConfigureJourneys(tree, "TEST_F(VeteranJourney, ReadsTheNews) {}\n",
                                "TEST_F(VeteranJourney, OpensTheNews) {}\n")
                  .status,
              0);
    tree.Write(
        "tests/journeys/second_journey.cpp",
        "TEST_F(VeteranJourney, OpensTheNews) {}\nTEST_F(VeteranJourney, ReadsTheNews) {}\n");
    // The target is build.ninja itself, so ninja runs CMake again if a file that the configure
    // depends on has changed, and compiles nothing. Were the journey's source not such a file,
    // ninja would find no work and exit with 0.
    const Ran ran = RunCommand({"ninja", "-C", (tree.Path() / "build").string(), "build.ninja"});
    EXPECT_NE(ran.status, 0);
    EXPECT_THAT(ran.output, testing::HasSubstr("tests/journeys/second_journey.cpp:2: "
                                               "VeteranJourney.ReadsTheNews is also a test of "
                                               "tests/journeys/first_journey.cpp:1"));
}

// Suite and test name count together, as they do in the name of the screenshots' folder.
TEST(JourneyFolder, TakesTestsOfOneNameInOtherSuites) {
    const Tree tree;
    const Ran ran = ConfigureJourneys(tree, "TEST_F(VeteranJourney, ReadsTheNews) {}\n",
                                      "TEST_F(NewPlayerJourney, ReadsTheNews) {}\n");
    EXPECT_EQ(ran.status, 0) << ran.output;
}

TEST(JourneyFolder, TakesAHelperThatTheHarnessListsInAFolder) {
    const Tree tree;
    // The same source is refused below, where the harness does not list it.
    const Ran ran = Configure(tree, {"steps/common_steps.cpp"}, "steps/common_steps.cpp");
    EXPECT_EQ(ran.status, 0) << ran.output;
}

TEST(JourneyFolder, RefusesWhatNeitherTheHarnessListsNorAProgramBuilds) {
    // The name proposed drops the folder and a _test ending: steps/common_steps.cpp gives
    // common_steps_journey.cpp, and helper_test.cpp gives helper_journey.cpp. The last source ends
    // as a journey should and is refused for its folder alone.
    const struct {
        const char* source;
        const char* refusal;
    } cases[] = {
        {"steps/common_steps.cpp",
         "tests/journeys/steps/common_steps.cpp: a journey's name ends in _journey.cpp, as in "
         "tests/journeys/common_steps_journey.cpp, which becomes a program and a label of its own. "
         "A source that every journey shares goes, as steps/common_steps.cpp, into "
         "QUEENFALL_JOURNEY_HARNESS"},
        {"helper_test.cpp", "as in tests/journeys/helper_journey.cpp,"},
        {"steps/shop_journey.cpp",
         "tests/journeys/steps/shop_journey.cpp: a journey lives in tests/journeys/ itself, as "
         "tests/journeys/shop_journey.cpp; one in a folder under it is built by no program."},
    };
    for (const auto& [source, refusal] : cases) {
        const Tree tree;
        // Another helper is listed, so that the list is not empty.
        const Ran ran = Configure(tree, {source, "steps/other_steps.cpp"}, "steps/other_steps.cpp");
        EXPECT_NE(ran.status, 0) << source;
        EXPECT_THAT(ran.output, testing::HasSubstr(refusal)) << source;
    }
}

}  // namespace
}  // namespace checks
