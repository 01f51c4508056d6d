// Korean as players write it, over the 2,350 syllables in common use, for the tests of bounds
// that real names and chat must pass: generated, so that each test can take as much as it needs.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// The syllables of the common Korean character set, 2,350, in the order of their codes.
const std::vector<char32_t>& CommonSyllables();

/// Draws syllables with a long tail, as names and chat meet them: a few often, most rarely, and
/// in a list of thousands of names nearly all of them. The same seed writes the same texts.
class KoreanWriter {
public:
    explicit KoreanWriter(uint64_t seed = 1);

    char32_t Syllable();
    /// A nickname or a clan name: two to six syllables.
    std::string Name();
    /// Chat or a notice of `characters` characters: words of one to four syllables between
    /// spaces, in lines of about 50.
    std::string Text(int characters);

private:
    int Between(int least, int most);

    std::mt19937_64 random_;
    /// The commonest first.
    std::vector<char32_t> by_rank_;
    /// Of each rank's weight and those before it.
    std::vector<double> cumulative_;
};

/// How many different characters `text` holds.
size_t DistinctCharacters(std::string_view text);
