#include "app/resources/resource_pool.h"

#include "battle_client/units/projectile.h"
#include "battle_fx/lobby_model.h"
#include "engine/render/texture.h"
#include "tests/engine/world_test_base.h"

namespace {

using engine::Ref;
using Pool = CiResourcePool;

class ResourcePoolTest : public WorldTest {
protected:
    static Pool::Picture Picture(int side) {
        return std::make_shared<engine::Texture>(engine::Image({side, side}));
    }

    static Ref<DiSetUnitHD> StoreCard(int id) {
        const Ref<DiSetUnitHD> model =
            engine::Object::Create("Model", &Pool::Shelf()).Add<DiSetUnitHD>();
        Pool::AssignUnitHD(id);
        Pool::SetUnitHD(id, model);
        Pool::AssignCard(id);
        Pool::SetCard(id, Picture(1));
        return model;
    }

    /// With tip pictures, which are never evicted.
    static void FillTo(int mebibytes) {
        const Pool::Picture mebibyte = Picture(512);
        Pool::ClearLIContainer();
        for (int tip = 0; tip < mebibytes; ++tip) {
            Pool::AssignLI(std::to_string(tip));
            Pool::SetLI(std::to_string(tip), mebibyte);
        }
    }

    void CheckAfter(double seconds) {
        clock.AdvanceSeconds(seconds);
        Pool::CheckLifeCycle();
        RunFrames();
    }
};

TEST_F(ResourcePoolTest, CrossingTheLimitEvictsAllButTheLastUsedAndWhatIsLoading) {
    FillTo(99);
    const auto first = StoreCard(1), second = StoreCard(2);
    CheckAfter(400);
    EXPECT_TRUE(first && Pool::IsAssignedCard(1));

    FillTo(120);
    Pool::GetUnitHD(2);
    Pool::GetUnitHD(1);
    Pool::GetCard(1);
    Pool::AssignUnitHD(3);
    Pool::AssignCard(3);
    CheckAfter(29);
    EXPECT_TRUE(second) << "it checks every 30 s";
    CheckAfter(2);
    EXPECT_FALSE(second || Pool::IsAssigned(2) || Pool::IsAssignedCard(2));
    EXPECT_TRUE(first && Pool::IsAssignedCard(1));
    EXPECT_TRUE(Pool::IsAssigned(3) && Pool::IsAssignedCard(3) && Pool::IsAssignedLI("0"));
}

TEST_F(ResourcePoolTest, StayingOverTheLimitEvictsOnlyTheModelsThatAreIdle) {
    FillTo(120);
    const auto idle = StoreCard(1);
    clock.AdvanceSeconds(290);
    const auto recent = StoreCard(2), last = StoreCard(3);
    CheckAfter(20);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(recent && last);
    EXPECT_FALSE(Pool::IsAssignedCard(2));
    EXPECT_TRUE(Pool::IsAssignedCard(3));
}

TEST_F(ResourcePoolTest, AProjectileIsHandedOutOnceAndClosingDestroysThemAll) {
    auto& bullet = engine::Object::Create("Bullet", &Pool::Shelf()).Add<BiProjectile>();
    Pool::AddProjectile(bullet.projName = "P_Bullet", bullet);
    EXPECT_FALSE(Pool::InstantiateProjectile("P_Unknown"));

    const auto first = Pool::InstantiateProjectile("P_Bullet");
    Pool::RecycleProjectile(first);
    Pool::RecycleProjectile(first);
    EXPECT_EQ(Pool::InstantiateProjectile("P_Bullet"), first);
    const auto second = Pool::InstantiateProjectile("P_Bullet");
    EXPECT_NE(second, first);

    Pool::RecycleProjectile(first);
    Pool::Close();
    RunFrames();
    EXPECT_FALSE(engine::World::Find("Bullet", engine::Include::Inactive));
    EXPECT_FALSE(first || second || Pool::InstantiateProjectile("P_Bullet"));
}

}  // namespace
