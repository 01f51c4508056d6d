// A registry filled while the program starts names both sources of a name registered twice.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
