// A registry filled while the program starts names both sources of a name registered twice, and
// gives up a kind that a test registers for itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/templates/registered_components.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

struct Twice : Component {};

ComponentType Described(const char* name) {
    return ComponentType(name, [] { return std::unique_ptr<Component>(new Twice()); });
}

TEST(Registration, ASecondComponentOfANameEndsTheProgramWithOneLineNamingBothSources) {
    EXPECT_EXIT(
        {
            ComponentType::Register(typeid(Twice), Described("LH_Twice"), "src/lobby/a.cpp");
            ComponentType::Register(typeid(int), Described("LH_Twice"), "src/lobby/b.cpp");
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "^[a-z_]+: two components are named LH_Twice, in src/lobby/a.cpp and src/lobby/b.cpp: "
        "keep one of them\n$");
    // Twice from one file.
    EXPECT_EXIT(
        {
            RegisterComponent<Twice>("LH_Twice");
            RegisterComponent<Twice>("LH_Twice");
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "two components are named LH_Twice, in tests/engine/registration_test.cpp, twice");
}

// A test's own kind leaves no trace once it is taken out, and may be registered again.
TEST(Registration, AKindTakenOutIsFoundByNeitherNameNorClassAndMayComeBack) {
    struct Passing : Component {};
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(RegisterComponent<Passing>("LH_Passing"));
        ASSERT_NE(ComponentType::Find("LH_Passing"), nullptr);
        EXPECT_EQ(ComponentType::Find(typeid(Passing)), ComponentType::Find("LH_Passing"));
        ComponentType::Unregister(typeid(Passing));
        EXPECT_EQ(ComponentType::Find("LH_Passing"), nullptr);
        EXPECT_EQ(ComponentType::Find(typeid(Passing)), nullptr);
        EXPECT_TRUE(std::ranges::none_of(RegisteredComponents(), [](const ComponentType* type) {
            return type->name == "LH_Passing";
        }));
    }
}

}  // namespace
}  // namespace engine
