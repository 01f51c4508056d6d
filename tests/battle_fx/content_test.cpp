// The sample models, projectiles and maps: that they agree with the tables, act, and can be drawn.
#include <fstream>
#include <ranges>
#include <sstream>

#include "app/sound_manager.h"
#include "battle_fx/effect_pack.h"
#include "battle_fx/lobby_model.h"
#include "battle_fx/map_markers.h"
#include "battle_fx/projectile_display.h"
#include "core/build_info.h"
#include "core/text.h"
#include "engine/render/camera.h"
#include "engine/window.h"
#include "tests/battle_fx/fx_test_base.h"
#include "toolkit/sprites/sprite_library.h"

namespace {

using namespace engine;

constexpr int kMaps = 5;
// After this many frames even the longest projectile must have dealt its damage and switched
// itself off.
constexpr int kLongestEffectFrames = 410;

class ContentTest : public FxTest {
protected:
    static std::filesystem::path Content() { return core::SourceFolder() / "content"; }

    /// The bundles' folder names, such as "u_marine.sd".
    static std::vector<std::string> Bundles(std::string_view initials, std::string_view extension) {
        // A directory is listed in no fixed order. The set sorts the names, so tests that pick
        // bundles by index choose the same ones on each machine.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Content() / "bundles")) {
            const std::string name = entry.path().filename();
            // The initials are a set of letters, not a prefix: "ps" accepts names that begin with
            // p or with s.
            if (initials.find(name[0]) != std::string::npos && name.ends_with(extension))
                names.insert(name);
        }
        return {names.begin(), names.end()};
    }

    static std::shared_ptr<Template> Load(const std::filesystem::path& bundle) {
        // The template is named after its folder without the extension: "u_marine.sd" holds
        // "u_marine", and "lobby" holds "lobby".
        return FolderSource({Content() / "bundles" / bundle}).Load<Template>(bundle.stem());
    }

    static std::vector<std::string> TableLines(const std::string& file) {
        std::vector<std::string> lines;
        std::ifstream stream(Content() / "tables" / file);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    /// The cells of a line, whatever separates them, with the numbers rounded alike.
    static std::string Cells(std::string line) {
        std::ranges::replace_if(
            line, [](char c) { return c == '|' || c == ',' || c == '"'; }, ' ');
        std::istringstream cells(line);
        std::string text;
        for (std::string cell; cells >> cell;) {
            // Numbers become whole hundredths, so "0.5|a" and "0.50,a" both turn into "50 a ".
            // Other cells stay as they are. Reading by whitespace also drops empty cells, on both
            // sides of a comparison alike.
            const auto number = core::TryParse<double>(cell);
            text += (number ? std::to_string(core::RoundToInt(*number * 100)) : cell) + " ";
        }
        return text;
    }

    // Places a unit for one of two sides; the other side is turned by 180 degrees so that the two
    // face each other. The object belongs to the world and stays until it is destroyed or the
    // world is reset.
    static DiSetUnit& Spawn(const Template& model, Vec3 at, bool mine) {
        Object& unit = model.Instantiate();
        unit.SetPosition(at);
        unit.SetLocalEuler({0, mine ? 0 : 180, 0});
        unit.Add<Recorder>();
        DiSetUnit& display = *unit.Get<DiSetUnit>();
        display.IsMyTeam = true;
        display.SetTeamTextures(mine);
        display.SetShadowCastMode(ShadowMode::On);
        return display;
    }

    // Writes the picture to disk for viewing and returns it, so that the caller can compare its
    // pixels with those of the empty scene.
    static Image Save(Window& window, const std::string& name) {
        const Image image = window.Capture();
        EXPECT_TRUE(image.SavePng(core::BuildFolder() / "screens/battle_fx" / (name + ".png")));
        return image;
    }

    static void OpenMap(const std::string& name, float z) {
        Load(name)->InstantiateChildren();
        // The area markers would otherwise cover the ground in the pictures.
        for (TiArea* area : World::FindAll<TiArea>()) area->Hide();
        Camera& camera = *Camera::Main();
        camera.field_of_view = 42;
        // From a height of 80, a pitch of 62 degrees meets the ground 80 / tan 62, or about 42.5,
        // further on. Starting at z - 42 therefore puts the given z near the middle of the
        // picture.
        camera.object().SetPosition({0, 80, z - 42});
        camera.object().SetLocalEuler({62, 0, 0});
    }
};

TEST_F(ContentTest, TheProjectilesExportTheirTable) {
    std::vector<std::string> exported, table;
    for (const std::string& bundle : Bundles("ps", ".sd")) {
        // One projectile can give several records, and each has to match a row of its own in the
        // table.
        for (const std::string& record :
             Load(bundle)->Instantiate().Get<DiSetProj>()->ExtractServerData())
            exported.push_back(Cells(record));
    }
    for (const std::string& line : TableLines("ProjectileDataList.csv") | std::views::drop(1))
        table.push_back(Cells(line));
    // Bundles come sorted by name and the table has its own order, so only the contents are
    // compared, with duplicates counted.
    EXPECT_THAT(exported, testing::UnorderedElementsAreArray(table));
}

TEST_F(ContentTest, TheMarkersExportTheirMapFiles) {
    for (int map = 1; map <= kMaps; ++map) {
        const std::string name = "Stage_0" + std::to_string(map);
        // Without the reset, the search below would also find the markers of the maps before.
        World::Reset();
        Load(core::ToLower(name))->InstantiateChildren();
        std::string positions;
        for (const TiPosition* position : World::FindAll<TiPosition>())
            positions += position->GetServerData();
        // The order has to match the map file after its first line: all positions joined into a
        // single line, then the header of the areas, then one line for each area.
        std::vector<std::string> exported{Cells(positions), Cells(TiArea::GetStaticHeader())}, file;
        for (const TiArea* area : World::FindAll<TiArea>())
            exported.push_back(Cells(area->GetServerData()));
        for (const std::string& line : TableLines("maps/" + name + ".txt") | std::views::drop(1))
            file.push_back(Cells(line));
        EXPECT_EQ(exported, file) << name;
    }
}

TEST_F(ContentTest, EveryUnitFiresAndIsRecycledAfterDying) {
    for (const std::string& bundle : Bundles("u", ".sd")) {
        DiSetUnit& unit = Spawn(*Load(bundle), {}, true);
        unit.HideModel();
        for (const char* trigger : {"Spawn", "Move", "Attack", "Die"}) {
            unit.Play_Animation(trigger);
            RunFrames(75);
        }
        // Four triggers leave just two entries, in this order. Spawn and Move must cause no shot,
        // and the unit may be recycled only once, even with its model hidden.
        EXPECT_THAT(Heard(unit), testing::ElementsAre("Fire", "Recycle")) << bundle;
        unit.object().Destroy();
    }
}

TEST_F(ContentTest, EveryProjectileDeliversItsDamageByItself) {
    const auto marine = Load("u_marine.sd");
    DiSetUnit& attacker = Spawn(*marine, {}, true);
    CiSoundMgr::Instance();  // Or the first sound would add its object.
    for (const std::string& bundle : Bundles("ps", ".sd")) {
        DiSetUnit& target = Spawn(*marine, {3, 0, 9}, false);
        DiSetProj& projectile = *Load(bundle)->Instantiate().Get<DiSetProj>();
        const auto list = std::make_shared<DamageList>();
        // Inactive parts count too. Each part gets its own entry of 10 damage under its ID, so the
        // target expects exactly as many hits as there are parts.
        const auto parts = projectile.object().GetAllInChildren<DiSetProj>(Include::Inactive);
        for (const DiSetProj* part : parts) list->Part(part->ID).Add(target, 10);
        // Counted anew for each bundle, as earlier targets and projectiles stay in the world. The
        // target and projectile of this round are already included, so a difference later can only
        // come from firing.
        const int roots = World::Root().ChildCount();
        // Bundles that begin with s are fired at a point, the place where the target stands; the
        // others start from the attacker's muzzle and find the target through the damage list.
        bundle[0] == 's' ? projectile.Fire(nullptr, Vec3(3, 0, 9), list)
                         : projectile.Fire(nullptr, attacker.trFire.get(), 1, list);
        RunFrames(kLongestEffectFrames);
        EXPECT_EQ(Heard(target), std::vector<std::string>(parts.size(), "DamagedHit 10")) << bundle;
        EXPECT_FALSE(projectile.object().IsActive()) << bundle;
        // Cleanup and one more frame let finished effects leave the world before its objects are
        // counted again.
        FN_Player::Cleanup();
        RunFrames();
        EXPECT_EQ(World::Root().ChildCount(), roots) << bundle << " left something behind";
    }
}

TEST_F(ContentTest, TheEffectPackHasEveryStatus) {
    Window window({.offscreen = true});
    OpenMap("stage_01", 0);
    ASSERT_TRUE(DiEffectPack::Install(Load("effectpack")->Instantiate()));
    const auto warrior = Load("u_warrior.sd");
    for (int type = 1; type <= 11; ++type) {
        const auto status = static_cast<NetDefine::UNIT_STAT_TYPE>(type);
        FN_Player& effect = *DiEffectPack::GetInstance()->GetEffect(status);
        EXPECT_EQ(effect.object().name, std::string(EnumName(status)) + "(Clone)");
        // Wearers stand in rows of four, 7 apart across and 8 apart in depth. Type 5 gives x = 1 *
        // 7 - 10 = -3 and z = 8 - 1 * 8 = 0.
        const DiSetUnit& wearer = Spawn(*warrior, {type % 4 * 7 - 10, 0, 8 - type / 4 * 8}, true);
        effect.object().SetLocalScale(Vec3(0.75f));
        effect.Play(wearer.trHit.get(), wearer.hitRadius);
    }
    RunFrames(25);
    Save(window, "statuses");
    // NONE has no effect: the pack returns null and logs the number 255. The entry is expected, so
    // it is cleared from the log.
    EXPECT_EQ(DiEffectPack::GetInstance()->GetEffect(NetDefine::UNIT_STAT_TYPE::NONE), nullptr);
    EXPECT_TRUE(log.Contains("[255] : "));
    log.Clear();
}

TEST_F(ContentTest, ABattleIsDrawnOnEveryMap) {
    Window window({.offscreen = true});
    const std::vector<std::string> units = Bundles("u", ".sd"), shots = Bundles("p", ".sd"),
                                   queens = Bundles("q", ".sd");
    for (int map = 0; map < kMaps; ++map) {
        World::Reset();
        OpenMap("stage_0" + std::to_string(map + 1), -18);
        // Taken before anything is spawned, so that a battle which draws nothing would equal it
        // and fail.
        const Image empty = window.Capture();
        // The remainder repeats the queens if there are fewer of them than maps.
        Spawn(*Load(queens[map % queens.size()]), {0, 0, -47}, true);
        std::vector<std::shared_ptr<Template>> loaded;
        for (int i = 0; i < core::Count(units); ++i) {
            const auto& model = loaded.emplace_back(Load(units[i]));
            // Seven units to a row, with x from -13 to 13.4 and rows 13 apart; unit 9 stands at x
            // = 2 * 4.4 - 13 = -4.2 and z = 13 - 36 = -23. Its opponent 7 further on still leaves
            // 6 to the next row.
            const Vec3 place(i % 7 * 4.4f - 13, 0, i / 7 * 13 - 36);
            DiSetUnit& ours = Spawn(*model, place, true);
            const auto list = std::make_shared<DamageList>();
            list->Part(0).Add(Spawn(*model, place + Vec3(0, 0, 7), false), 1);
            ours.Play_Animation("Move");
            // Each unit fires on one map in five, unit 7 on the map with index 2, so all of them
            // have fired once after the last map.
            if (i % kMaps == map)
                Load(shots[i % shots.size()])
                    ->Instantiate()
                    .Get<DiSetProj>()
                    ->Fire(nullptr, ours.trFire.get(), 1, list);
        }
        RunFrames(9);
        EXPECT_NE(Save(window, "map_" + std::to_string(map + 1)).pixels, empty.pixels);
        FN_Player::Cleanup();
    }
}

TEST_F(ContentTest, EveryCardShowsItsModel) {
    for (const std::string& bundle : Bundles("uqs", ".hd")) {
        // Cuts off the two leading characters and the three of the extension: "u_marine.hd" has
        // 11, and 6 from the third on give "card_marine".
        const std::string name = "card_" + bundle.substr(2, bundle.size() - 5);
        const toolkit::Bitmap card = toolkit::SpriteLibrary::Find(name)->paint();
        const auto is_team_blue = [](glm::u8vec4 pixel) { return pixel.b > 220 && pixel.r < 110; };
        // A skill has no team; a model that is missing from its card is an error in the log.
        EXPECT_TRUE(bundle[0] == 's' || std::ranges::count_if(card.pixels, is_team_blue) > 20)
            << name;
        card.SavePng(core::BuildFolder() / "screens/battle_fx" / (name + ".png"));
    }
}

TEST_F(ContentTest, EverySkillIsDrawnAndAFieldStaysForItsDuration) {
    // Seconds, from the card table, for the skills that keep acting on their area.
    std::map<std::string, float> fields;
    for (const std::string& line : TableLines("Card/Skill.csv") | std::views::drop(1)) {
        // Columns of the card table, counted from 0. A line too short to have an effect column
        // makes at() throw instead of being passed over.
        constexpr int kProjectile = 9, kDuration = 10, kEffect = 16;
        using enum NetDefine::EFFECT_TYPE;
        const auto cells = core::Split(line, ",");
        for (const auto lasting : {QUEEN_SHIELD, HEALING_WAVE, ENERGY_SHIELD, POWER_UP, DEFENSE_UP,
                                   SPEED_UP, TOWER_NEUTRALIZATION, SMOKE_BOMB, STICKY_BOMB}) {
            // Keyed by the name of the projectile, since that is what the loaded skill object is
            // looked up by further down.
            if (cells.at(kEffect) == std::to_string(ToInt(lasting)))
                fields[cells[kProjectile]] = *core::TryParse<float>(cells[kDuration]);
        }
    }

    Window window({.offscreen = true});
    OpenMap("stage_01", 0);
    const auto marine = Load("u_marine.sd");
    for (const float x : {-3, 0, 3}) Spawn(*marine, {x, 0, x - 1}, x < 3);
    const Image empty = window.Capture();
    for (const std::string& bundle : Bundles("s", ".sd")) {
        DiSetProj& skill = *Load(bundle)->Instantiate().Get<DiSetProj>();
        // extract() takes the entry out of the map, and gives an empty handle for a skill that
        // does not last. What remains at the end are table rows whose projectile was not found
        // among the bundles.
        if (const auto field = fields.extract(skill.object().name)) {
            EXPECT_EQ(skill.Player->LifeTime, field.mapped()) << bundle;
        }
        skill.Fire(nullptr, Vec3(0), std::make_shared<DamageList>());
        // A skill has to be visible after 35 frames; this one bundle is given 112 before its
        // picture is taken.
        RunFrames(bundle == "s_nuclear.sd" ? 112 : 35);
        EXPECT_NE(Save(window, bundle).pixels, empty.pixels) << bundle;
        // A skill left active would show in the next picture and let one that draws nothing pass.
        skill.object().SetActive(false);
    }
    EXPECT_THAT(fields, testing::IsEmpty());
}

TEST_F(ContentTest, EveryLobbyModelAnswersATouchAndIsDrawn) {
    Window window({.offscreen = true});
    Load("lobby")->InstantiateChildren();
    Camera::Main()->object().Get<Animator>()->Play("Main_Camera_Ani", 1);
    const Image empty = window.Capture();
    for (const std::string& bundle : Bundles("uqs", ".hd")) {
        DiSetUnitHD& model = *Load(bundle)->Instantiate().Get<DiSetUnitHD>();
        model.object().SetLocalEuler({0, 200, 0});
        model.Play_Animation("Touch1");
        RunFrames(10);
        // The touch must still be playing after 10 frames and must have returned to idle by itself
        // after 60, with no further trigger.
        EXPECT_TRUE(model.animator->IsInState("Touch1")) << bundle;
        RunFrames(50);
        EXPECT_TRUE(model.animator->IsInState("Idle")) << bundle;
        EXPECT_NE(Save(window, bundle).pixels, empty.pixels) << bundle;
        // The next model's picture is compared with the empty lobby, so this one has to be gone by
        // then.
        model.object().Destroy();
    }
}

}  // namespace
