/*
 * Stores player options through Preferences and reads them back, then checks lookups for screen
 * size, star sprites and filtered words. The option tests set stored text or live fields, call
 * Load and compare the result. Options and word lists are static state, so an expectation depends
 * on the assignments, Load and Parse calls before it.
 */
#include "app/card_display.h"
#include "app/resolution.h"
#include "app/word_checker.h"
#include "core/settings.h"
#include "tests/app/shell_test_base.h"

namespace {

using engine::Preferences;
using namespace QD::OPTION;
using Options = ShellTest;

TEST_F(Options, AFreshInstallTakesTheDefaultsAndSavesThem) {
    Preferences::Remove("Language");
    core::Settings::Current().Set("device.language", "ko");
    Load();
    EXPECT_TRUE(GAME::BGM && GAME::IsBarUp && PUSH::NightAlarm);
    EXPECT_EQ(Preferences::GetInt("RQ"), 2);
    EXPECT_EQ(Preferences::GetInt("FRAME"), 30);
    EXPECT_EQ(Preferences::GetInt("BattleChat6"), 200065);
    EXPECT_EQ(Preferences::GetString("Language"), "ko");
    EXPECT_EQ(Preferences::GetString("ClanHistoryReadTime"), "0001-01-01 오전 12:00:00");
    EXPECT_FALSE(Preferences::Has("RankerVideo"));
}

TEST_F(Options, ChangesSurviveALoad) {
    const ObjectId a = ObjectId::Parse(std::string(24, 'a'));
    const ObjectId b = ObjectId::Parse(std::string(24, 'b'));
    Load();
    GAME::SE = false;
    for (const ObjectId& id : {a, b, a}) ETC::Watch(id);
    ETC::DeleteOldRankerReplay(a);
    EXPECT_FALSE(ETC::Watched(a));

    // The stored text uses a 12-hour clock, with midnight as 오전 12:00:00, so hours 0 and 12 are
    // the cases where converting back could go wrong.
    for (const int hour : {0, 9, 12, 23}) {
        const core::DateTime read_at(2024, 5, 17, hour, 5, 9);
        ETC::clanHistoryLastReadTime = read_at;
        Load();
        EXPECT_EQ(ETC::clanHistoryLastReadTime.Get(), read_at) << hour;
    }
    EXPECT_FALSE(GAME::SE);
    EXPECT_EQ(Preferences::GetString("RankerVideo"), "," + b.ToString() + "," + a.ToString());
}

TEST_F(Options, DamagedValuesTakeTheirDefaults) {
    Preferences::SetString("ClanHistoryReadTime", "2024-13-45 오후 noon");
    // Only the entry that is no id is dropped; the id of 24 c's beside it stays, hence the size of
    // 1 below.
    Preferences::SetString("RankerVideo", ",xyz," + std::string(24, 'c'));
    Preferences::SetString("Language", "../x");
    // Neither the stored language nor the device's is accepted here, so Load ends at en.
    core::Settings::Current().Set("device.language", "fr");
    Load();
    EXPECT_EQ(ETC::clanHistoryLastReadTime.Get(), core::DateTime::MinValue());
    EXPECT_EQ(ETC::hofWatchInfoList.size(), 1u);
    EXPECT_EQ(INFO::Language.Get(), "en");
}

TEST(Resolution, FollowsSinglePrecision) {
    using enum QD::QualityLevel;
    // The heights follow the whole-number widths: 449 * 1920 / 1080 is 798.2, cut to 798, and 300
    // * 1280 / 720 is 533.3, cut to 533.
    EXPECT_EQ(ResolutionFor(Low, {1080, 1920}), glm::ivec2(449, 798));
    EXPECT_EQ(ResolutionFor(Low, {720, 1280}), glm::ivec2(300, 533));
    EXPECT_EQ(ResolutionFor(Medium, {1080, 1920}), glm::ivec2(720, 1280));
    EXPECT_EQ(ResolutionFor(QD::QualityLevel(5), {1080, 1920}), std::nullopt);
}

TEST(EnhanceStars, LightUpAndThenUpgrade) {
    // Levels 1 to 5 light one star each, and levels above 5 upgrade them from the left: 7 gives
    // two upgraded and three plain. Level 12 stays at five upgraded stars.
    for (const auto& [level, expected] :
         {std::pair(0, "-----"), {3, "111--"}, {5, "11111"}, {7, "22111"}, {12, "22222"}}) {
        std::string row;
        for (int star = 0; star < 5; ++star) {
            const auto name = QD::CONST::GetSpriteNameByEnhance_Battle(star, level);
            row += !name ? '-' : name == QD::CONST::EnhanceStar_1_Battle ? '1' : '2';
        }
        EXPECT_EQ(row, expected);
    }
}

using WordChecker = ShellTest;

TEST_F(WordChecker, MasksByTheNicknameListAndRefusesByTheChatList) {
    // && parts the languages, @@ the sections and commas the words. DARN becomes six stars, the
    // length of "d a rn" with its spaces, while heck becomes four. The hello entries sit in an
    // unused section and in another language, so hello stays.
    CiWordChecker::Parse(
        "영문@@닉네임,d a rn,(,[he]ck,@@채팅,admin,,@@other,hello"
        "&&국문@@닉네임,바보@@채팅,운영자&&일본어@@닉네임,hello");
    EXPECT_EQ(CiWordChecker::GetReplacedWord_Normal("hello DARN heck Heck admin 바보"),
              "hello ****** **** **** admin 바보");
    EXPECT_EQ(CiWordChecker::isEnableWord_Nick("theAdmin"), "admin");
    EXPECT_EQ(CiWordChecker::isEnableWord_Nick("heck운영자"), std::nullopt);

    // Korean adds its own lists while the English nickname list still applies, so both heck and 바보
    // are masked. The byte that is not valid UTF-8 passes through unchanged.
    INFO::Language = "ko";
    EXPECT_EQ(CiWordChecker::GetReplacedWord_Normal("heck 바보 \xFF"), "**** ** \xFF");
    EXPECT_EQ(CiWordChecker::isEnableWord_Nick("heck운영자"), "운영자");

    // Parsing empty text replaces the earlier lists, leaving nothing to mask or refuse.
    CiWordChecker::Parse("");
    EXPECT_EQ(CiWordChecker::GetReplacedWord_Normal("heck"), "heck");
    EXPECT_EQ(CiWordChecker::isEnableWord_Nick("admin"), std::nullopt);
}

}  // namespace
