// The kinds of component that downloaded content may name, taken from the registry itself, so that
// a kind registered later is held to the same rules the day it is added.
#include <fmt/format.h>

#include "core/archive.h"
#include "engine/assets/assets.h"
#include "engine/templates/registered_components.h"
#include "engine/templates/template.h"
#include "tests/app/shell_test_base.h"

namespace {

/// The sample marine's unit model, with more children, as a bundle would bring it.
std::shared_ptr<engine::Template> MarineWith(const std::string& children) {
    core::ArchiveFiles files;
    files["u_marine.yaml"] = core::ToBytes(
        "name: U_Marine\nuse: models/battle_unit\nwith: {model: marine, size: 1.35, radius: 0.7, "
        "speed: 3.6, aim: RotateBodyAndGunDir}\nchildren: " +
        children + "\n");
    engine::Bundle bundle(std::move(files));
    const core::WorkBudget work("the bundle u_marine.sd", engine::Bundle::kLoadWork);
    return bundle.Load<engine::Template>("u_marine");
}

using ContentKinds = ShellTest;

TEST_F(ContentKinds, AUnitModelThatNamesAKindOfTheGamesOwnIsRefusedWithItsLineAndKind) {
    std::vector<std::string> refused;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        if (type->NameableByContent()) continue;
        refused.push_back(type->name);
        const int objects = engine::World::ObjectCount();
        EXPECT_THAT([&] { MarineWith(fmt::format("[{{name: k, {}: {{}}}}]", type->name)); },
                    testing::ThrowsMessage<core::ParseError>(testing::HasSubstr(fmt::format(
                        "u_marine.yaml:4: a downloaded template may not name the component {}",
                        type->name))));
        EXPECT_EQ(engine::World::ObjectCount(), objects) << type->name;
    }
    // The unit, whose stats nothing would fill; the scene that restarts the game; its manager.
    EXPECT_THAT(refused, testing::IsSupersetOf({"BiUnit", "SH_Restart", "MeGM", "BiProjectile"}));
}

}  // namespace
