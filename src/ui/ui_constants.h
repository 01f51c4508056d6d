// The constants of the game's look: inline colour tags, shared colours and sprite names.
#pragma once

#include "engine/math/math.h"

namespace QD::UI {

// The text ids of the currencies' names.
inline constexpr int ID_GOLD = 130069, ID_DIA = 130070, ID_AP = 130071;

// Each opens a coloured run, which "[-]" closes.
inline constexpr const char* TC_FFD662FF = "[FFD662FF]";
// The digits are red, green, blue and alpha in hex, two each. 7A89A7FF is 122, 137, 167 and
// opaque, the same colour as `MC_122_137_167_255`. A tag colours part of a text, while an `MC_`
// value is a colour object, so a shade that exists in both forms has to be changed in both.
inline constexpr const char* TC_7A89A7FF = "[7A89A7FF]";
inline constexpr const char* TC_6B7092FF = "[6B7092FF]";
inline constexpr const char* TC_545876FF = "[545876FF]";
// Plain white. The confirmation popup puts it before the name of an item to use, where a crafted
// product gets a tag by its grade.
inline constexpr const char* TC_FFFFFFFF = "[FFFFFFFF]";
// The same shade as `MC_223_237_255`: DF is 223, ED is 237 and FF is 255.
inline constexpr const char* TC_DFEDFFFF = "[DFEDFFFF]";
inline constexpr const char* TC_5374ABFF = "[5374ABFF]";
inline constexpr const char* TC_97B9F1FF = "[97B9F1FF]";
inline constexpr const char* TC_4C4E56FF = "[4C4E56FF]";
// The tag form of `MC_122_125_132_255`.
inline constexpr const char* TC_7A7D84FF = "[7A7D84FF]";
inline constexpr const char* TC_8293D8FF = "[8293D8FF]";
inline constexpr const char* TC_565B67FF = "[565B67FF]";
inline constexpr const char* TC_0159E5FF = "[0159E5FF]";
inline constexpr const char* TC_88A8D8FF = "[88A8D8FF]";
inline constexpr const char* TC_00CEDBFF = "[00CEDBFF]";
inline constexpr const char* TC_99A3BBFF = "[99A3BBFF]";
inline constexpr const char* TC_DC6E0DFF = "[DC6E0DFF]";
inline constexpr const char* TC_EFEFEFFF = "[EFEFEFFF]";
inline constexpr const char* TC_FFB830FF = "[FFB830FF]";
inline constexpr const char* TC_93BDF1FF = "[93BDF1FF]";
inline constexpr const char* TC_4ECEFEFF = "[4ECEFEFF]";
inline constexpr const char* TC_8A9CD3FF = "[8A9CD3FF]";
inline constexpr const char* TC_84A0CAFF = "[84A0CAFF]";
inline constexpr const char* TC_B9CBCFFF = "[B9CBCFFF]";
inline constexpr const char* TC_4B6C9CFF = "[4B6C9CFF]";
inline constexpr const char* TC_C3DDFFFF = "[C3DDFFFF]";
inline constexpr const char* TC_587BD1FF = "[587BD1FF]";
inline constexpr const char* TC_67768FFF = "[67768FFF]";
inline constexpr const char* TC_6E809AFF = "[6E809AFF]";
inline constexpr const char* TC_F3F8FFFF = "[F3F8FFFF]";
inline constexpr const char* TC_5892EEFF = "[5892EEFF]";
inline constexpr const char* TC_C47CF7FF = "[C47CF7FF]";
inline constexpr const char* TC_B38171FF = "[B38171FF]";
inline constexpr const char* TC_E1E1E1FF = "[E1E1E1FF]";
inline constexpr const char* TC_EAD6B1FF = "[EAD6B1FF]";
inline constexpr const char* TC_4F95EFFF = "[4F95EFFF]";
inline constexpr const char* TC_E25407FF = "[E25407FF]";
inline constexpr const char* TC_E2A007FF = "[E2A007FF]";
inline constexpr const char* TC_07E27FFF = "[07E27FFF]";
inline constexpr const char* TC_FF6C6CFF = "[FF6C6CFF]";
inline constexpr const char* TC_F7C886FF = "[F7C886FF]";
inline constexpr const char* TC_6B768CFF = "[6B768CFF]";
inline constexpr const char* TC_DFDEDEFF = "[DFDEDEFF]";
inline constexpr const char* TC_0F97FFFF = "[0F97FFFF]";
inline constexpr const char* TC_5B688FFF = "[5B688FFF]";
inline constexpr const char* TC_DA340EFF = "[DA340EFF]";
// These two differ from their names.
inline constexpr const char* TC_7C43BDFF = "[BA35DCFF]";
// The name has nine digits and the value eight. The colour is 187, 211, 254 and opaque.
inline constexpr const char* TC_BBD3FEFFF = "[BBD3FEFF]";

// The names give red, green, blue and, where there is a fourth number, alpha from 0 to 255. `Rgb`
// takes alpha as a fraction instead, hence the division: 40 / 255 is about 0.16. The `f` keeps it
// from being an integer division, which would give 0.
inline constexpr auto MC_0_0_0_40 = engine::Color::Rgb(0x000000, 40 / 255.f);
// Black again, at 63 / 255, or about a quarter opaque.
inline constexpr auto MC_0_0_0_63 = engine::Color::Rgb(0x000000, 63 / 255.f);
// With no second argument the colour is opaque, which is the 255 at the end of the name. The hex
// matches the rest: A0 is 160, B7 is 183 and EF is 239.
inline constexpr auto MC_160_183_239_255 = engine::Color::Rgb(0xA0B7EF);
inline constexpr auto MC_122_125_132_255 = engine::Color::Rgb(0x7A7D84);
// A name with three numbers leaves alpha out. The colour is as opaque as those whose names end in
// 255.
inline constexpr auto MC_0_240_255 = engine::Color::Rgb(0x00F0FF);
inline constexpr auto MC_223_237_255 = engine::Color::Rgb(0xDFEDFF);
inline constexpr auto MC_121_143_173 = engine::Color::Rgb(0x798FAD);
inline constexpr auto MC_135_150_184_255 = engine::Color::Rgb(0x8796B8);
inline constexpr auto MC_72_87_120_255 = engine::Color::Rgb(0x485778);
inline constexpr auto MC_58_74_118_255 = engine::Color::Rgb(0x3A4A76);
// 28 is 40, CD is 205 and 5C is 92. A new entry can be checked against its name in the same way.
inline constexpr auto MC_40_205_92_255 = engine::Color::Rgb(0x28CD5C);
inline constexpr auto MC_213_67_23_255 = engine::Color::Rgb(0xD54317);
inline constexpr auto MC_122_137_167_255 = engine::Color::Rgb(0x7A89A7);
inline constexpr auto MC_84_85_92_255 = engine::Color::Rgb(0x54555C);
inline constexpr auto MC_44_62_102_255 = engine::Color::Rgb(0x2C3E66);
inline constexpr auto MC_31_43_70_255 = engine::Color::Rgb(0x1F2B46);
/// 58, 107, 230 and opaque, despite its name.
inline constexpr auto MC_58_107_173_230 = engine::Color::Rgb(0x3A6BE6);

// Stars, mission frames and buttons
inline constexpr const char* SN_icon_star_black = "icon_star_black";
// To the compiler a sprite name is just text, so a misspelt one still builds. These are also plain
// pointers: `==` between two of them compares addresses, so a name from elsewhere has to be
// compared as a string.
inline constexpr const char* SN_icon_star_black_gray = "icon_star_black_gray";
inline constexpr const char* SN_frame_mission_Stage = "frame_mission_Stage";
inline constexpr const char* SN_frame_mission_off = "frame_mission_off";
inline constexpr const char* SN_button_s_01 = "button_s_01";
inline constexpr const char* SN_button_s_02 = "button_s_02";
inline constexpr const char* SN_button_s_03 = "button_s_03";
inline constexpr const char* SN_button_s_04 = "button_s_04";
// The one disabled picture for all four small buttons. Changing it changes the three aliases below
// as well.
inline constexpr const char* SN_button_s_01_off = "button_s_01_off";
// An alias rather than a string of its own, so the sprite name of a disabled small button does not
// tell which of the four it was.
inline constexpr const char* SN_button_s_02_off = SN_button_s_01_off;
inline constexpr const char* SN_button_s_03_off = SN_button_s_01_off;
inline constexpr const char* SN_button_s_04_off = SN_button_s_01_off;
inline constexpr const char* SN_button_01 = "button_01";
// The larger buttons, unlike the small ones, each have a disabled picture of their own.
inline constexpr const char* SN_button_01_off = "button_01_off";
inline constexpr const char* SN_button_02 = "button_02";
inline constexpr const char* SN_button_02_off = "button_02_off";
inline constexpr const char* SN_button_03 = "button_03";
inline constexpr const char* SN_button_03_off = "button_03_off";

// Currencies and goods
inline constexpr const char* CURRENCY_Gold = "icon_coin";
inline constexpr const char* CURRENCY_Cash = "icon_dia";
// The larger pictures have names of their own, not the small name with a suffix: "icon_coin" goes
// with "icon_shop_gold_big". Neither can be built from the other.
inline constexpr const char* CURRENCY_Gold_Big = "icon_shop_gold_big";
inline constexpr const char* CURRENCY_Cash_Big = "icon_shop_dia_big";
// A second set of names for goods. "I_Gold" and "icon_coin" are different sprites to a lookup, so
// an `IC_` name cannot simply replace a `CURRENCY_` one.
inline constexpr const char* IC_GOLD = "I_Gold";
inline constexpr const char* IC_DIA = "I_Diamond";
inline constexpr const char* IC_AP = "I_ActionPoint";
inline constexpr const char* IC_Particle = "icon_particle";
inline constexpr const char* IC_Package1 = "I_Package1";

// Small and large card frames
inline constexpr const char* IT_EmptyCard = "frame_icon_empty";
inline constexpr const char* IT_EpicCard = "frame_icon_epic";
// The small frames say rare where the large ones below say hero, so a large frame's name cannot be
// had by swapping "icon" for "card" in this one.
inline constexpr const char* IT_RareCard = "frame_icon_rare";
inline constexpr const char* IT_NormalCard = "frame_icon_normal";
inline constexpr const char* IT_OffCard = "frame_icon_off";
inline constexpr const char* CD_Normal = "frame_card_normal";
inline constexpr const char* CD_Hero = "frame_card_hero";
inline constexpr const char* CD_Epic = "frame_card_epic";

// List frames and bars
inline constexpr const char* IC_GoldforList = "frame_rand_gold";
inline constexpr const char* IC_SilverforList = "frame_rand_silver";
inline constexpr const char* IC_BronzeforList = "frame_rand_bronze";
inline constexpr const char* IC_CardRandom = "icon_shop_card_random";
inline constexpr const char* IC_BigNormal = "frame_cubelist_normal";
// The constant says rare and the sprite says hero. Go by the constant in code and by the string
// when looking for the picture.
inline constexpr const char* IC_BigRare = "frame_cubelist_hero";
inline constexpr const char* IC_BigEpic = "frame_cubelist_epic";
inline constexpr const char* IC_RankFrame_01 = "frame_rank_02";
inline constexpr const char* IC_RankFrame_02 = "frame_rank_02";
inline constexpr const char* IC_RankFrame_03 = "frame_rank_02";
// The on and off bars differ only in their ending, and a row that changes state has to be given
// the other name.
inline constexpr const char* BAR_ARCHIVE_ON = "bar_achi_on";
inline constexpr const char* BAR_ARCHIVE_OFF = "bar_achi_off";

// Placeholders
inline constexpr const char* IC_Empty = "I_Blanc";
inline constexpr const char* IC_EmptyClan = "I_Blank";
inline constexpr const char* IC_SampleClan = "icon_clan_sample";
inline constexpr const char* IC_EmptyLeague = "frame_league";
// Not the same picture as `IC_EmptyCube` below: an empty reward cube and an empty cube have
// separate placeholders.
inline constexpr const char* IC_EmptyRewardCube = "icon_shop_free_02_empty";
inline constexpr const char* IC_EmptyCube = "I_BlankCube";

// Missions
inline constexpr const char* IC_M_Time = "icon_mission_time";
inline constexpr const char* IC_M_Unit = "icon_mission_unit";
inline constexpr const char* IC_M_HP = "icon_mission_hp";
inline constexpr const char* IC_M_Skill = "icon_misision_skill";
// The same sprite as `IC_M_HP`, written out again rather than aliased, so a change to one does not
// carry over to the other.
inline constexpr const char* IC_M_Queen = "icon_mission_hp";
inline constexpr const char* BS_ExclamationMark = "icon_mission_info";
inline constexpr const char* BS_DoubleSquare = "icon_mission_change";

// Card roles
inline constexpr const char* IC_CardType_1 = "icon_card_info_01";
// The sprite names pad the number to two digits. A name put together from the number 2 needs "02",
// since "icon_card_info_2" is not among these.
inline constexpr const char* IC_CardType_2 = "icon_card_info_02";
inline constexpr const char* IC_CardType_3 = "icon_card_info_03";
inline constexpr const char* IC_CardType_4 = "icon_card_info_04";
inline constexpr const char* IC_CardType_5 = "icon_card_info_05";
inline constexpr const char* IC_CardType_6 = "icon_card_info_06";

}  // namespace QD::UI
