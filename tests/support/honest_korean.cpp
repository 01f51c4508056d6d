#include "tests/support/honest_korean.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/numeric.h"
#include "core/text.h"

namespace {

/// Syllables are composed: (initial * 21 + medial) * 28 + final, from the first syllable.
constexpr char32_t kFirstSyllable = 0xAC00;
constexpr int kMedials = 21;
constexpr int kFinals = 28;

/// For each initial consonant, and each of its 21 medial vowels in turn, seven hex digits: the
/// finals that the common set writes with them, bit 0 being no final.
constexpr std::array<std::string_view, 19> kCommonFinals{
    "eff079303b011302801130000111e7b059303b011123b019700a011106b959302b05130320111"
    "02b011300a011106b87930300113008000100b0113000011102b0393000000146b0593",  // ㄱ
    "23b051703b01130000103000000003b01170290013218011100000010eb015303001030200003"
    "0230111000000106b8113030010101301130030111000000122b8553000000002b0113",  // ㄲ
    "afb079703b01130210113000000083b0d1b03b011313301130000011c2b051301001110000000"
    "00b011102a011302b0193010000100000010030111023010346b0713000011142b0513",  // ㄴ
    "8fb8f9703b0113000000100000004ab0d9703b0113030011100000112ab159300001110100001"
    "00b0111000000102b01130100001020000102a0111021011102b0593000000107b0193",  // ㄷ
    "83b011303b01130000000000000083b0d1303b011301000010000000020011300001010000001"
    "000001100000000218113000000000000010230111000000000b0193003011102b0111",  // ㄸ
    "c7b011303b01130280013000000083b011302b011303b011300a001102b011302000110100000"
    "02b011102a011102b011301000010000001029011302b011366b0113000000002b0113",  // ㄹ
    "a6b07d307b01130200103000000086b051303b01130b80113000000102b051b03000110000000"
    "02a011100a0111a2b079700a0111000000100001110090111009011100000002bb0593",  // ㅁ
    "22b0f9f23b01130020013000000006b059303b019323a0113000001102b011701000110100001"
    "0030113000001162b0793010010100000010200113029011100b011300000000eb0513",  // ㅂ
    "83b051303b0113001000300000000390193020000103b00030000000023011300000000000000"
    "00000010200001029011300000000000000000000002000010030111000000002b0113",  // ㅃ
    "23b079b03b011302b0113021011143b0d9f03b011303b0113020011122b051702001130190111"
    "00b011102b01136ab01930100001021011302b0113029010302b0313000000042b8193",  // ㅅ
    "833011b0330113020000000000000330513000011100000000000010023059301000130100001"
    "00301110000001023011301000010000001000001102000000038513001011102b0113",  // ㅆ
    "63b877303b0113a2b0913002011157f07b302b0113e3f0d1701b01110ab971303b01130290013"
    "02b011302b011302b07130330113023011302b01130ab0113feb4113009011147b8713",  // ㅇ
    "07b05d303b01130210153000011106b051302b0113033011100000018eb051302a01030300001"
    "02b0111020001302b07130100001000000100b0113001011102b0113000000066b0593",  // ㅈ
    "03b095303b01130200011000000003b01130200001010000100000000ab011301001030100001"
    "0030111020000002301130300001000000000000010000001029000100000008630113",  // ㅉ
    "07b015303b01130210151000000003b011302b01130100011020001102b011302001110000000"
    "02b0111001000102b01130100001000001102b0111021011102b0113000000002b0393",  // ㅊ
    "02b011303b01130200003000000003b019302b011303b0111000000102b011302101130200001"
    "0000101000000102b01130200111020000102b011300101110230113000000002b0113",  // ㅋ
    "03b031303b01130200001000000003b051302b01130100011000001142b011300000110000001"
    "0280011000000102b0113010000100000010230113021011100b0593003011102b0113",  // ㅌ
    "23b051703b01130000003000000003b011302b0113033011100a010102b011302000010000000"
    "000001100a011102b0593020000100000000090111029011100b0111000000002b0113",  // ㅍ
    "02b211303b01130200001000000002b051302b011303b0113002011122b211302801130280013"
    "02a011300a011102921130210111020011302b0113029011322b03d3023011102b0113"  // ㅎ
};

/// How steeply the chance of a syllable falls with its rank. 12,000 syllables of names meet some
/// 2,100 of the 2,350, as a real hall of fame's do.
constexpr double kTail = 0.75;
/// Characters of a line of chat or of a notice, about what a phone's screen shows.
constexpr size_t kLineLength = 48;

}  // namespace

const std::vector<char32_t>& CommonSyllables() {
    static const std::vector<char32_t> syllables = [] {
        std::vector<char32_t> found;
        for (int initial = 0; initial < core::Count(kCommonFinals); ++initial) {
            const std::string_view digits = kCommonFinals[initial];
            for (int medial = 0; medial < kMedials; ++medial) {
                const uint32_t finals =
                    std::stoul(std::string(digits.substr(medial * 7, 7)), nullptr, 16);
                for (int final = 0; final < kFinals; ++final) {
                    if (finals >> final & 1)
                        found.push_back(kFirstSyllable + (initial * kMedials + medial) * kFinals +
                                        final);
                }
            }
        }
        return found;
    }();
    return syllables;
}

KoreanWriter::KoreanWriter(uint64_t seed) : random_(seed), by_rank_(CommonSyllables()) {
    // Ranks are dealt by the seed, so that the commonest syllables are not all of one initial.
    for (size_t i = by_rank_.size() - 1; i > 0; --i)
        std::swap(by_rank_[i], by_rank_[random_() % (i + 1)]);
    double total = 0;
    for (size_t rank = 0; rank < by_rank_.size(); ++rank) {
        total += std::pow(static_cast<double>(rank + 1), -kTail);
        cumulative_.push_back(total);
    }
}

char32_t KoreanWriter::Syllable() {
    // The generator's own bits, where a standard distribution would differ between libraries.
    const double drawn = static_cast<double>(random_() >> 11) / double(uint64_t{1} << 53);
    const auto rank = std::ranges::upper_bound(cumulative_, drawn * cumulative_.back());
    return by_rank_[std::min<size_t>(rank - cumulative_.begin(), by_rank_.size() - 1)];
}

int KoreanWriter::Between(int least, int most) {
    return least + static_cast<int>(random_() % static_cast<uint64_t>(most - least + 1));
}

std::string KoreanWriter::Name() {
    std::u32string name;
    for (int count = Between(2, 6); count > 0; --count) name += Syllable();
    return core::ToUtf8(name);
}

std::string KoreanWriter::Text(int characters) {
    std::u32string text;
    size_t line_start = 0;
    while (core::Count(text) < characters) {
        for (int count = Between(1, 4); count > 0; --count) text += Syllable();
        const bool ends_line = text.size() - line_start >= kLineLength;
        text += ends_line ? U'\n' : U' ';
        if (ends_line) line_start = text.size();
    }
    text.resize(characters);
    return core::ToUtf8(text);
}

size_t DistinctCharacters(std::string_view text) {
    std::u32string characters = core::ToUtf32(text);
    std::ranges::sort(characters);
    return std::ranges::unique(characters).begin() - characters.begin();
}
