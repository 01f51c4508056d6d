// The languages and countries that the account SDK knows.
#pragma once

#include "core/named_enum.h"

namespace VPA {

// clang-format off
NAMED_ENUM(VPLocale, int,
    ETC = -1, EN_AU, MS_BN, ZH_CN, EN_GU, CH_GU, EN_HK, ZH_HK, ID_ID, JA_JP, KO_KR, EN_MO, PT_MO,
    ZH_MO, MS_MY, MN_MN, EN_NZ, MI_NZ, EN_PH, TL_PH, MS_SG, EN_SG, ZH_SG, SI_LK, TA_LK, EN_LK,
    ZH_TW, TH_TH, VI_VN, SQ_AL, NL_BE, FR_BE, DE_BE, EL_CY, TR_CY, CS_CZ, DA_DK, DE_DE, ES_ES,
    FR_FR, IS_IS, GA_IE, IT_IT, DE_LI, DE_LU, FR_LU, LB_LU, MK_MK, HU_HU, MT_MT, EN_MT, IT_MT,
    RO_MD, SR_ME, NL_NL, NO_NO, DE_AT, PL_PL, PT_PT, RU_RU, DE_CH, FR_CH, IT_CH, FI_FI, SV_FI,
    SV_SE, TR_TR, EN_GB, EN_AI, EN_AG, ET_AR, EN_BB, EN_BZ, EN_BM, ET_BO, PT_BR, EN_VG, EN_KY,
    ET_CL, ET_CO, ET_CR, EN_DM, ET_DO, ET_EC, ET_SV, EN_GD, ET_GT, EN_GY, HI_GY, UR_GY, ET_HN,
    EN_JM, ET_MX, EN_MS, ET_NI, ET_PA, ET_PY, GN_PY, AY_PE, ET_PE, QY_PE, EN_KN, EN_LC, EN_VC,
    FR_VC, NL_SR, EN_BS, EN_TT, EN_TC, ET_UY, ET_VE, EN_CA, FR_CA, EN_PR, ET_PR, EN_US, HY_AM,
    AR_BH, EN_BW, EN_CM, FR_CM, FR_CI, AR_EG, PT_GW, FR_GN, ET_GQ, FR_GQ, HI_IN, EN_IN, HE_IL,
    AR_IL, AR_JO, EN_KE, AR_KW, AR_LB, FR_MG, MG_MG, FR_ML, AR_MA, EN_MU, PT_MZ, FR_NE, EN_NG,
    AR_OM, AR_QA, FR_CF, SG_CF, AR_SA, FR_SN, AF_ZA, EN_ZA, ZU_ZA, AR_TN, AR_AE);

/// The values are the ISO 3166-1 numeric codes.
NAMED_ENUM(VPCountry, int,
    ETC = -1, Afghanistan = 4, AlandIslands = 248, Albania = 8, Algeria = 12, AmericanSamoa = 16,
    Andorra = 20, Angola = 24, Anguilla = 660, Antarctica = 10, AntiguaandBarbuda = 28,
    Argentina = 32, Armenia = 51, Aruba = 533, Australia = 36, Austria = 40, Azerbaijan = 31,
    Bahamas = 44, Bahrain = 48, Bangladesh = 50, Barbados = 52, Belarus = 112, Belgium = 56,
    Belize = 84, Benin = 204, Bermuda = 60, Bhutan = 64, Bolivia = 68, Bonaire = 535,
    BosniaandHerzegovina = 70, Botswana = 72, BouvetIsland = 74, Brazil = 76,
    BritishIndianOceanTerritory = 86, BritishVirginIslands = 92, BruneiDarussalam = 96,
    Bulgaria = 100, BurkinaFaso = 854, Burundi = 108, CaboVerde = 132, Cambodia = 116,
    Cameroon = 120, Canada = 124, CaymanIslands = 136, CentralAfricanRepublic = 140, Chad = 148,
    Chile = 152, China = 156, ChristmasIsland = 162, Cocos = 166, Colombia = 170, Comoros = 174,
    Congo = 178, CookIslands = 184, CostaRica = 188, CotedIvoire = 384, Croatia = 191, Cuba = 192,
    Curacao = 531, Cyprus = 196, Czechia = 203, DemocraticRepublicoftheCongo = 180, Denmark = 208,
    Djibouti = 262, Dominica = 212, DominicanRepublic = 214, Ecuador = 218, Egypt = 818,
    ElSalvador = 222, EquatorialGuinea = 226, Eritrea = 232, Estonia = 233, Eswatini = 748,
    Ethiopia = 231, FalklandIslands = 238, FaroeIslands = 234, Fiji = 242, Finland = 246,
    France = 250, FrenchGuiana = 254, FrenchPolynesia = 258, FrenchSouthernTerritories = 260,
    Gabon = 266, Gambia = 270, Georgia = 268, Germany = 276, Ghana = 288, Gibraltar = 292,
    Greece = 300, Greenland = 304, Grenada = 308, Guadeloupe = 312, Guam = 316, Guatemala = 320,
    Guernsey = 831, Guinea = 324, GuineaBissau = 624, Guyana = 328, Haiti = 332,
    HeardIslandandMcDonaldIslands = 334, HolySee = 336, Honduras = 340, HongKong = 344,
    Hungary = 348, Iceland = 352, India = 356, Indonesia = 360, Iran = 364, Iraq = 368,
    Ireland = 372, IsleofMan = 833, Israel = 376, Italy = 380, Jamaica = 388, Japan = 392,
    Jersey = 832, Jordan = 400, Kazakhstan = 398, Kenya = 404, Kiribati = 296, Korea = 410,
    Kuwait = 414, Kyrgyzstan = 417, Laos = 418, Latvia = 428, Lebanon = 422, Lesotho = 426,
    Liberia = 430, Libya = 434, Liechtenstein = 438, Lithuania = 440, Luxembourg = 442, Macao = 446,
    Madagascar = 450, Malawi = 454, Malaysia = 458, Maldives = 462, Mali = 466, Malta = 470,
    MarshallIslands = 584, Martinique = 474, Mauritania = 478, Mauritius = 480, Mayotte = 175,
    Mexico = 484, Micronesia = 583, Moldova = 498, Monaco = 492, Mongolia = 496, Montenegro = 499,
    Montserrat = 500, Morocco = 504, Mozambique = 508, Myanmar = 104, Namibia = 516, Nauru = 520,
    Nepal = 524, Netherlands = 528, NewCaledonia = 540, NewZealand = 554, Nicaragua = 558,
    Niger = 562, Nigeria = 566, Niue = 570, NorfolkIsland = 574, NorthKorea = 408,
    NorthMacedonia = 807, NorthernMarianaIslands = 580, Norway = 578, Oman = 512, Pakistan = 586,
    Palau = 585, Palestine = 275, Panama = 591, PapuaNewGuinea = 598, Paraguay = 600, Peru = 604,
    Philippines = 608, Pitcairn = 612, Poland = 616, Portugal = 620, PuertoRico = 630, Qatar = 634,
    Reunion = 638, Romania = 642, Russia = 643, Rwanda = 646, SaintBarthelemy = 652,
    SaintHelena = 654, SaintKittsandNevis = 659, SaintLucia = 662, SaintMartin = 663,
    SaintPierreandMiquelon = 666, SaintVincentandtheGrenadines = 670, Samoa = 882, SanMarino = 674,
    SaoTomeandPrincipe = 678, SaudiArabia = 682, Senegal = 686, Serbia = 688, Seychelles = 690,
    SierraLeone = 694, Singapore = 702, SintMaarten = 534, Slovakia = 703, Slovenia = 705,
    SolomonIslands = 90, Somalia = 706, SouthAfrica = 710,
    SouthGeorgiaandtheSouthSandwichIslands = 239, SouthSudan = 728, Spain = 724, SriLanka = 144,
    Sudan = 729, Suriname = 740, SvalbardandJanMayen = 744, Sweden = 752, Switzerland = 756,
    SyrianArabRepublic = 760, Taiwan = 158, Tajikistan = 762, Tanzania = 834, Thailand = 764,
    TimorLeste = 626, Togo = 768, Tokelau = 772, Tonga = 776, TrinidadandTobago = 780,
    Tunisia = 788, Turkey = 792, Turkmenistan = 795, TurksandCaicosIslands = 796, Tuvalu = 798,
    USVirginIslands = 850, Uganda = 800, Ukraine = 804, UnitedArabEmirates = 784,
    UnitedKingdomofGreatBritainandNorthernIreland = 826, UnitedStatesMinorOutlyingIslands = 581,
    UnitedStatesofAmerica = 840, Uruguay = 858, Uzbekistan = 860, Vanuatu = 548, Venezuela = 862,
    VietNam = 704, WallisandFutuna = 876, WesternSahara = 732, Yemen = 887, Zambia = 894,
    Zimbabwe = 716);
// clang-format on

}  // namespace VPA
