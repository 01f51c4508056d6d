#include "engine/render/image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "core/build_info.h"
#include "core/error.h"
#include "core/files.h"
#include "core/log.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace engine {
namespace {

using testing::HasSubstr;

uint32_t Crc32(core::ByteSpan bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(core::Bytes& file, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = value >> (8 * (bytes - 1 - i)) & 0xFF;
}

Image Sample() {
    Image image({3, 2}, glm::u8vec4(0, 0, 255, 255));
    image.At(1, 1) = glm::u8vec4(255, 0, 0, 255);
    return image;
}

core::Bytes SamplePng() {
    const core::TemporaryFolder folder;
    EXPECT_TRUE(Sample().SavePng(folder.Path() / "sample.png"));
    return core::ReadFile(folder.Path() / "sample.png").value();
}

/// The same picture, with a header that claims another size and still checks out.
core::Bytes PngClaiming(uint32_t width, uint32_t height) {
    core::Bytes file = SamplePng();
    PutBigEndian(file, 16, width, 4);
    PutBigEndian(file, 20, height, 4);
    PutBigEndian(file, 29, Crc32(core::ByteSpan(file).subspan(12, 17)), 4);
    return file;
}

/// A PNG chunk, framed and checked.
core::Bytes PngChunk(std::string_view type, core::ByteSpan data) {
    core::Bytes chunk(4);
    PutBigEndian(chunk, 0, static_cast<uint32_t>(data.size()), 4);
    chunk.insert(chunk.end(), type.begin(), type.end());
    chunk.insert(chunk.end(), data.begin(), data.end());
    chunk.resize(chunk.size() + 4);
    PutBigEndian(chunk, chunk.size() - 4,
                 Crc32(core::ByteSpan(chunk).subspan(4, type.size() + data.size())), 4);
    return chunk;
}

/// A zlib stream of `1 + 258 * runs` zero bytes, each run a copy of the byte before it: 13 bits
/// for 258 bytes, in one block of the fixed codes.
core::Bytes ZerosDeflated(int runs) {
    core::Bytes stream = {0x78, 0x01};
    uint32_t bits = 0;
    int count = 0;
    // Codes go most significant bit first, into bytes filled from their lowest bit.
    const auto put_code = [&](uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) {
            bits |= (code >> bit & 1) << count;
            if (++count == 8) {
                stream.push_back(static_cast<uint8_t>(bits));
                bits = count = 0;
            }
        }
    };
    put_code(1, 1);     // The last block,
    put_code(0b10, 2);  // of the fixed codes, whose type is written lowest bit first.
    put_code(0x30, 8);  // The literal 0.
    for (int run = 0; run < runs; ++run) {
        put_code(0xC5, 8);  // A length of 258,
        put_code(0, 5);     // at a distance of 1.
    }
    put_code(0, 7);  // The block's end.
    if (count > 0) stream.push_back(static_cast<uint8_t>(bits));
    // The check of the inflated bytes: all zero, so the first sum stays 1.
    const uint64_t size = 1 + uint64_t{258} * runs;
    const uint32_t second = static_cast<uint32_t>(size % 65521);
    stream.resize(stream.size() + 4);
    PutBigEndian(stream, stream.size() - 4, second << 16 | 1, 4);
    return stream;
}

/// `file`, a PNG file, with `chunks` put after its header.
core::Bytes PngWith(core::Bytes file, const std::vector<core::Bytes>& chunks) {
    constexpr size_t kAfterHeader = 33;
    for (auto chunk = chunks.rbegin(); chunk != chunks.rend(); ++chunk)
        file.insert(file.begin() + kAfterHeader, chunk->begin(), chunk->end());
    return file;
}

core::Bytes JpegClaiming(uint16_t width, uint16_t height) {
    core::Bytes file = Sample().EncodeJpeg();
    for (size_t at = 2; at + 9 < file.size(); at += 2 + (file[at + 2] << 8 | file[at + 3])) {
        if (file[at + 1] != 0xC0) continue;
        PutBigEndian(file, at + 5, height, 2);
        PutBigEndian(file, at + 7, width, 2);
        return file;
    }
    ADD_FAILURE() << "the encoder wrote no baseline frame";
    return file;
}

/// Entropy-coded data of zero bits only, padded with ones to a whole byte.
void PutZeroBits(core::Bytes& file, size_t bits) {
    file.insert(file.end(), (bits + 7) / 8, 0);
    if (bits % 8 != 0) file.back() = 0xFF >> bits % 8;
}

/// A grey progressive JPEG of a side that is a multiple of 8: a scan of the blocks' mean values,
/// and then scans of their other coefficients that end every block at once, in runs of 2^14
/// blocks. Such scans cost a few bytes each and a pass over the whole picture each.
/// `before_scan` goes ahead of each scan after the first.
core::Bytes ProgressiveJpeg(int side, int scans, const core::Bytes& before_scan = {}) {
    constexpr size_t kRunOfBlocks = 1 << 14;
    const size_t blocks = static_cast<size_t>(side / 8) * (side / 8);
    core::Bytes file = {0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    file.insert(file.end(), 64, 1);  // Every coefficient quantised by 1.
    const uint8_t high = side >> 8, low = side & 0xFF;
    file.insert(file.end(), {0xFF, 0xC2, 0, 11, 8, high, low, high, low, 1, 1, 0x11, 0});
    // One code of one bit in each table: no difference for a mean, a run of 2^14 ended blocks.
    for (const uint8_t table_and_symbol : {0x00, 0x1E}) {
        file.insert(file.end(), {0xFF, 0xC4, 0, 20, static_cast<uint8_t>(table_and_symbol & 0xF0)});
        file.insert(file.end(), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        file.push_back(static_cast<uint8_t>(table_and_symbol << 4));
    }
    file.insert(file.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, 0, 0, 0});
    PutZeroBits(file, blocks);
    for (int scan = 1; scan < scans; ++scan) {
        file.insert(file.end(), before_scan.begin(), before_scan.end());
        file.insert(file.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0x00, 1, 63, 0});
        PutZeroBits(file, (blocks + kRunOfBlocks - 1) / kRunOfBlocks * 15);
    }
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

/// An SVG file that draws the same shape again and again.
core::Bytes RepeatedSvg(int side, int times, std::string_view shape) {
    std::string svg = fmt::format("<svg width='{0}' height='{0}'>", side);
    for (int i = 0; i < times; ++i) svg += shape;
    return core::ToBytes(svg + "</svg>");
}

/// One stroked path of `subpaths` pieces, with the root's and the path's attributes given.
core::Bytes OnePath(std::string_view root, std::string_view path, std::string_view subpath,
                    int subpaths) {
    std::string d;
    for (int i = 0; i < subpaths; ++i) d += subpath;
    return core::ToBytes(fmt::format(
        "<svg {}><path fill='none' stroke='#fff' {} d='M0 0{}'/></svg>", root, path, d));
}

constexpr auto kPng = ImageFormat::Png;
constexpr auto kJpeg = ImageFormat::Jpeg;
constexpr auto kSvg = ImageFormat::Svg;

TEST(Pictures, DecodeTheExpectedFormatsAtTheSizeTheirHeadersGive) {
    const Image png = Image::Decode(SamplePng(), {kPng});
    EXPECT_EQ(png.size, glm::ivec2(3, 2));
    EXPECT_EQ(png.pixels, Sample().pixels);
    EXPECT_EQ(Image::Decode(Sample().EncodeJpeg(), {kJpeg, kPng}).size, glm::ivec2(3, 2));

    const std::string svg =
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- a rim -->\n<svg xmlns='http://www.w3.org/2000/svg'"
        " stroke-width='900' width='8px' height=\"4\"><rect width='8' height='4' fill='#f00'/>";
    EXPECT_EQ(Image::Decode(core::AsBytes(svg + "</svg>"), {kSvg}).size, glm::ivec2(8, 4));
    // An inner element cannot make the drawing larger than the root says.
    const Image nested =
        Image::Decode(core::AsBytes(svg + "<svg width='20000' height='20000'/></svg>"), {kSvg});
    EXPECT_TRUE(glm::all(glm::lessThanEqual(nested.size, glm::ivec2(8, 4)))) << nested.size.x;
}

TEST(Pictures, AreRefusedBeforeDecodingWhenTooLargeOrUnexpected) {
    const auto text = [](std::string_view svg) { return core::ToBytes(svg); };
    core::Bytes bmp = {'B', 'M'};
    bmp.resize(64);
    // Named, so that the lists outlive the table that refers to them.
    const std::initializer_list<ImageFormat> png = {kPng}, jpeg = {kJpeg}, svg = {kSvg},
                                             png_or_jpeg = {kPng, kJpeg},
                                             jpeg_or_svg = {kJpeg, kSvg}, any = {kPng, kJpeg, kSvg};
    const std::tuple<core::Bytes, std::initializer_list<ImageFormat>, const char*> cases[] = {
        {PngClaiming(20'000, 20'000), png, "20000 x 20000 pixels"},
        {PngClaiming(3, 0x80000000), png, "pixels"},
        {PngClaiming(4097, 2), png_or_jpeg, "4097 x 2 pixels"},
        {JpegClaiming(3, 20'000), jpeg, "3 x 20000 pixels"},
        {SamplePng(), jpeg_or_svg, "none of the formats expected"},
        {Sample().EncodeJpeg(), png, "none of the formats expected"},
        {bmp, any, "none of the formats expected"},
        {text("GIF89a\x10\x01\x10\x01"), any, "none of the formats expected"},
        {text("<svg width='64' height='30000'/>"), svg, "height not in pixels up to 4096"},
        {text("<svg width='50%' height='64'/>"), svg, "width not in pixels"},
        {text("<svg viewBox='0 0 64 64'/>"), svg, "width not in pixels"},
        {text("<html/>"), svg, "no root element"},
        {core::Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0, 2}, jpeg, "gives no size"},
        {core::Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, png, "no header"},
    };
    for (const auto& [file, expected, why] : cases) {
        EXPECT_THAT([&] { Image::Decode(file, expected); },
                    testing::ThrowsMessage<core::ParseError>(HasSubstr(why)))
            << why;
    }
}

const std::string kCanvas = "width='4096' height='4096'";

TEST(Pictures, ThatAskForSecondsOfDecodingAreRefusedAtOnce) {
    // Each takes from half a second to seconds of decoding today, and several over a hundred
    // megabytes.
    std::string dashes =
        "<svg width='4096' height='4096'><path stroke='#fff' "
        "stroke-dasharray='0.01' d='";
    for (int line = 0; line < 3; ++line) dashes += "M0 0L4096 4096M4096 0L0 4096";
    dashes += "'/></svg>";
    std::string edges;
    for (int i = 0; i < 1'000; ++i) edges += "V4096h1V0h1";
    const std::tuple<core::Bytes, ImageFormat, const char*> cases[] = {
        {ProgressiveJpeg(4096, 2'000), kJpeg, "2000 scans, and at most 64"},
        {RepeatedSvg(4096, 50, "<rect width='4096' height='4096' fill='#f00'/>"), kSvg,
         "50 shapes over 4096 x 4096 pixels"},
        {core::ToBytes(dashes), kSvg, "dashes a stroke"},
        // One path whose round joins or caps are cut into thousands of lines each, because its
        // stroke is millions of pixels wide, as given or as scaled; and one whose edges cross
        // every row.
        {OnePath(kCanvas, "stroke-width='8e6' stroke-linejoin='round'", "L4096 4096L0 4096", 230),
         kSvg, "outlines ask for"},
        {OnePath(kCanvas, "style='fill:none;stroke-width:\f8e6;stroke-linejoin:round'",
                 "L4096 4096L0 4096", 230),
         kSvg, "outlines ask for"},
        {OnePath(kCanvas, "stroke-width='8e6' stroke-linecap='round'", "M0 0h1", 680), kSvg,
         "outlines ask for"},
        {OnePath(kCanvas + " viewBox='0 0 0.001 0.001'", "stroke-width='2' stroke-linejoin='round'",
                 "L4096 4096L0 4096", 300),
         kSvg, "outlines ask for"},
        {OnePath(kCanvas + " width='0.001' height='0.001'",
                 "stroke-width='2' stroke-linejoin='round'", "L4096 4096L0 4096", 300),
         kSvg, "outlines ask for"},
        {OnePath(kCanvas, "transform='scale(1e5)' stroke-width='8' stroke-linejoin='round'",
                 "L4096 4096L0 4096", 300),
         kSvg, "outlines ask for"},
        {OnePath("width='64' height='64'", "stroke-width='83333in' stroke-linejoin='round'",
                 "L4096 4096L0 4096", 230),
         kSvg, "outlines ask for"},
        {RepeatedSvg(4096, 1, "<path fill='#fff' d='M0 0" + edges + "'/>"), kSvg,
         "outlines ask for"},
        // 58 KB whose edges cross each other in few rows, which takes minutes to put in order.
        {CrossingSvg(100, 18'000, 250), kSvg, "steps to keep them in order"},
    };
    for (const auto& [file, format, why] : cases) {
        std::string refusal;
        const int64_t memory_before = PeakMemory();
        const auto time = CpuTimeOf([&] {
            try {
                Image::Decode(file, {format});
            } catch (const core::ParseError& error) {
                refusal = error.what();
            }
        });
        EXPECT_THAT(refusal, HasSubstr(why));
        EXPECT_LT(time, std::chrono::milliseconds(200)) << why;
        EXPECT_LT(PeakMemory() - memory_before, int64_t{32} << 20) << why;
    }
}

TEST(Pictures, LeaveOutWhatAPngHoldsBesidesItsPixels) {
    // Compressed texts that inflate to 7 MB each, which the decoder inflated one after another
    // before the first row: 30 in 1.3 MB took a second, and a thousand in 6.8 MB 35 s.
    const core::Bytes huge_text = ZerosDeflated(27'000);
    std::vector<core::Bytes> texts;
    for (int text = 0; text < 30; ++text) {
        // Compressed, in the international form or in the older one.
        core::Bytes data = core::ToBytes(fmt::format("Comment{}", text));
        if (text % 2 == 0) {
            data.insert(data.end(), {0, 1, 0, 0, 0});
        } else {
            data.insert(data.end(), {0, 0});
        }
        data.insert(data.end(), huge_text.begin(), huge_text.end());
        texts.push_back(PngChunk(text % 2 == 0 ? "iTXt" : "zTXt", data));
    }
    // A sprite sheet as an editor saves it: its pixels in chunks of 8 KiB, the editor's name, the
    // time, the pixel size, the colour space and a profile of 3 KB.
    const core::TemporaryFolder folder;
    Image sheet(glm::ivec2(2048));
    for (int y = 0; y < sheet.size.y; ++y) {
        for (int x = 0; x < sheet.size.x; ++x)
            sheet.At(x, y) = glm::u8vec4(x, y, x ^ y, (x * y) >> 4);
    }
    ASSERT_TRUE(sheet.SavePng(folder.Path() / "sheet.png"));
    const core::Bytes plain = *core::ReadFile(folder.Path() / "sheet.png");
    core::Bytes profile = core::ToBytes(std::string_view("sRGB profile\0\0", 14));
    const core::Bytes profile_data = ZerosDeflated(12);
    profile.insert(profile.end(), profile_data.begin(), profile_data.end());
    const core::Bytes saved = PngWith(
        plain, {PngChunk("sRGB", core::Bytes{0}), PngChunk("gAMA", core::Bytes{0, 0, 0xB1, 0x8F}),
                PngChunk("pHYs", core::Bytes{0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}),
                PngChunk("tIME", core::Bytes{0x07, 0xEA, 12, 30, 20, 0, 0}),
                PngChunk("tEXt", core::ToBytes(std::string_view("Software\0Editor", 15))),
                PngChunk("iCCP", profile)});
    ASSERT_GT(plain.size(), 1'000'000);

    const Image expected = Image::Decode(plain, {kPng});
    for (const auto& [file, what] : {std::pair{PngWith(SamplePng(), texts), "huge texts"},
                                     std::pair{saved, "a saved sprite sheet"}}) {
        Image decoded;
        const auto time = CpuTimeOf([&] { decoded = Image::Decode(file, {kPng}); });
        // The sheet takes some 0.1 s, most of it for its pixels, as it did with its chunks.
        EXPECT_LT(time, std::chrono::milliseconds(file == saved ? 1000 : 300)) << what;
        if (file == saved) {
            EXPECT_EQ(decoded.pixels, expected.pixels);
        }
    }
    // What the decoder needs stays: a palette's transparency, and a chunk that it has to know.
    // Two pixels of a palette of two colours, the first of them clear, in a stored zlib stream.
    core::Bytes header(13);
    PutBigEndian(header, 0, 2, 4);
    PutBigEndian(header, 4, 1, 4);
    header[8] = 8;
    header[9] = 3;
    const core::Bytes rows = {0x78, 0x01, 0x01, 3, 0, 0xFC, 0xFF, 0, 0, 1, 0, 0x04, 0, 0x02};
    core::Bytes palette = core::ToBytes(std::string_view("\x89PNG\r\n\x1A\n", 8));
    for (const core::Bytes& chunk :
         {PngChunk("IHDR", header), PngChunk("PLTE", core::Bytes{255, 0, 0, 0, 0, 255}),
          PngChunk("tEXt", core::ToBytes(std::string_view("Title\0x", 7))),
          PngChunk("tRNS", core::Bytes{0}), PngChunk("IDAT", rows), PngChunk("IEND", {})})
        palette.insert(palette.end(), chunk.begin(), chunk.end());
    EXPECT_EQ(Image::Decode(palette, {kPng}).pixels,
              (std::vector{glm::u8vec4(255, 0, 0, 0), glm::u8vec4(0, 0, 255, 255)}));
    EXPECT_THROW(Image::Decode(PngWith(SamplePng(), {PngChunk("QUUX", core::Bytes{1})}), {kPng}),
                 core::ParseError);
}

TEST(Pictures, CountTheScansAndShapesThatTheDecoderWouldDraw) {
    const std::string kSide1000 = "width='1000' height='1000'", kRound = " stroke-linejoin='round'",
                      kTurns = "l9 9l-9 9";
    // A picture at a bound is drawn; what the decoder skips is not counted, and what it would
    // draw is counted wherever it hides.
    const core::Bytes junk = core::ToBytes("junk");
    core::Bytes comment = {0xFF, 0xFE, 0, 202};
    for (int i = 0; i < 100; ++i) comment.insert(comment.end(), {0xFF, 0xDA});
    const std::string skipped =
        "<?xml version='1.0'?><!-- a comment --><g><linearGradient><stop/></linearGradient></g>"
        "<rectangle/><path style='stroke-dasharray: none' d='M0 0h1'/>";
    const std::tuple<core::Bytes, ImageFormat, const char*> cases[] = {
        {ProgressiveJpeg(64, 64), kJpeg, nullptr},
        {ProgressiveJpeg(64, 2, comment), kJpeg, nullptr},
        {ProgressiveJpeg(64, 65), kJpeg, "65 scans"},
        {ProgressiveJpeg(64, 65, junk), kJpeg, "65 scans"},
        {RepeatedSvg(1000, 50, "<circle r='1'/>" + skipped), kSvg, nullptr},
        {RepeatedSvg(1000, 101, "<circle r='1'/>"), kSvg, "101 shapes"},
        {RepeatedSvg(1000, 51, "<circle r='1'/>< \n line/>"), kSvg, "102 shapes"},
        {RepeatedSvg(1000, 34, "<circle\fr='1'/><\vline/><rect\vwidth='1'/>"), kSvg, "102 shapes"},
        // Round joins are drawn where the stroke's width is bounded, and refused where the file
        // could scale it without bound or give the parser another root size.
        {OnePath(kSide1000, kRound, kTurns, 150), kSvg, nullptr},
        {OnePath(kSide1000 + " width='1000'", "stroke-width='40'" + kRound, kTurns, 150), kSvg,
         nullptr},
        {OnePath(kSide1000, "transform='rotate(30 9 9) scale(.5, 2)'" + kRound, kTurns, 150), kSvg,
         nullptr},
        {OnePath(kSide1000, "transform='skewX(89.99)'" + kRound, kTurns, 150), kSvg, "outlines"},
        {OnePath(kSide1000, "transform='scale(1e3) scale()'" + kRound, kTurns, 150), kSvg,
         "outlines"},
        {OnePath(kSide1000, "style='stroke-width:1%'" + kRound, kTurns, 150), kSvg, "outlines"},
        {OnePath("width=' 1000' height='1000'", kRound, kTurns, 150), kSvg, "outlines"},
        {OnePath(kSide1000 + "><svg width='1' height='1'", kRound, kTurns, 150), kSvg, "outlines"},
        {OnePath(kSide1000, "stroke-width='4e9'" + kRound, kTurns, 150), kSvg, "outlines"},
        {RepeatedSvg(8, 1, "<line stroke-dasharray='1 1'/>"), kSvg, "dashes"},
        {RepeatedSvg(8, 1, "<line style='stroke-dasharray :1'/>"), kSvg, "dashes"},
        // Edges that cross in few rows are counted in the data that draws them, and not in the
        // rest of the file.
        {CrossingSvg(1000, 560, 30), kSvg, nullptr},
        {CrossingSvg(1000, 1'000, 60), kSvg, "steps to keep them in order"},
    };
    for (const auto& [file, format, why] : cases) {
        if (why) {
            EXPECT_THAT([&] { Image::Decode(file, {format}); },
                        testing::ThrowsMessage<core::ParseError>(HasSubstr(why)))
                << why;
            continue;
        }
        Image image;
        EXPECT_LT(CpuTimeOf([&] { image = Image::Decode(file, {format}); }),
                  std::chrono::milliseconds(500));
        EXPECT_EQ(image.size, format == kJpeg ? glm::ivec2(64) : glm::ivec2(1000));
        if (format == kJpeg) {
            EXPECT_EQ(image.At(30, 40), glm::u8vec4(128, 128, 128, 255));
        }
    }
}

TEST(Pictures, AreNoTexturesWhenDamagedAndEndTheirLoadWhenItsBudgetIsSpent) {
    core::LogCapture log;
    for (const core::Bytes& damaged : {core::ToBytes("<html/>"), SamplePng()}) {
        const core::WorkBudget work("the bundle", Bundle::kLoadWork);
        EXPECT_FALSE(Texture::Decode(damaged, {kSvg}, KeptKind::Banners));
    }
    EXPECT_TRUE(log.Contains("Cannot load a texture"));

    // Rather than a blank picture, after which the load would go on. The budget is less than the
    // sample's six pixels cost.
    const core::WorkBudget work("the bundle", 16);
    EXPECT_THAT(
        [&] { Texture::Decode(SamplePng(), {kPng}, KeptKind::Banners); },
        testing::ThrowsMessage<core::WorkSpent>(HasSubstr("the bundle asks for more work")));
}

TEST(Pictures, OfOneLoadAreBoundedTogether) {
    // Each within the bounds on its own: a hundred drawings whose edges cross took 10 s within one
    // bundle's budget, which is spent in 0.7 s; a hundred pictures as large as they may be would
    // take 45 s, and their pixels spend it at the fifth, in 1.8 s.
    const core::TemporaryFolder folder;
    ASSERT_TRUE(Image(glm::ivec2(Image::kLargestSide)).SavePng(folder.Path() / "large.png"));
    const std::tuple<core::Bytes, ImageFormat, std::chrono::seconds> cases[] = {
        {CrossingSvg(100, 1000, 60), kSvg, std::chrono::seconds(4)},
        {*core::ReadFile(folder.Path() / "large.png"), kPng, std::chrono::seconds(10)},
    };
    for (const auto& [file, format, bound] : cases) {
        std::string refusal;
        const auto time = CpuTimeOf([&] {
            const core::WorkBudget work("the bundle", Bundle::kLoadWork);
            try {
                for (int i = 0; i < 100; ++i) Image::Decode(file, {format});
            } catch (const core::WorkSpent& error) {
                refusal = error.what();
            }
        });
        EXPECT_THAT(refusal, HasSubstr("the bundle asks for more work"));
        EXPECT_LT(time, bound);
    }

    // The sample's pictures, ten times over, leave most of one bundle's budget.
    const core::WorkBudget work("the bundle", Bundle::kLoadWork);
    for (int round = 0; round < 10; ++round) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 core::SourceFolder() / "content/resources/textures")) {
            if (entry.path().extension() == ".svg")
                Image::Decode(*core::ReadFile(entry.path()), {kSvg});
        }
    }
    EXPECT_LT(work.Spent(), Bundle::kLoadWork / 4) << work.Spent();
}

core::Bytes Recipe(const std::string& size, bool noise) {
    return core::ToBytes("size: " + size + "\npattern: round\n" +
                         (noise ? "noise: 0.35\ncells: 64\n" : "") +
                         "colors: [[0.2, FFFFFFFF], [0.8, FFFFFF00]]\n");
}

TEST(Pictures, PaintedFromRecipesAreChargedForThePaintingAndTheNoise) {
    // The largest painting with noise, 2048 pixels a side, took 0.7 s and three times its budget
    // (7 s where each step is checked); it is refused before it is painted.
    core::ArchiveFiles files;
    files["textures/large.yaml"] = Recipe("1111111111111111111111111127", true);
    Bundle large(std::move(files));
    std::string refusal;
    const auto time = CpuTimeOf([&] {
        const core::WorkBudget work("the bundle", Bundle::kLoadWork);
        try {
            large.Load<Texture>("textures/large");
        } catch (const core::WorkSpent& error) {
            refusal = error.what();
        }
    });
    EXPECT_THAT(refusal, HasSubstr("the picture textures/large asks for more work"));
    EXPECT_LT(time, std::chrono::milliseconds(100));

    // The largest that a picture's budget admits are painted, until a bundle's budget ends: it
    // took sixteen plain ones of 2048 pixels a side, 2.2 s.
    const std::tuple<const char*, bool, int> cases[] = {{"1280", true, 2}, {"2048", false, 3}};
    for (const auto& [side, noise, most] : cases) {
        core::ArchiveFiles pictures;
        for (int i = 0; i < 5; ++i)
            pictures[fmt::format("textures/{}.yaml", i)] = Recipe(side, noise);
        Bundle bundle(std::move(pictures));
        int painted = 0;
        refusal.clear();
        const auto time = CpuTimeOf([&] {
            const core::WorkBudget work("the bundle", Bundle::kLoadWork);
            try {
                for (int i = 0; i < 5; ++i, ++painted) {
                    EXPECT_EQ(bundle.Load<Texture>(fmt::format("textures/{}", i))->Size(),
                              glm::ivec2(std::stoi(side)));
                }
            } catch (const core::WorkSpent& error) {
                refusal = error.what();
            }
        });
        EXPECT_EQ(painted, most) << side;
        EXPECT_THAT(refusal, HasSubstr("the bundle asks for more work")) << side;
        // Three plain ones take 0.3 to 0.4 s and all five 0.7 s: the count shows the refusal.
        EXPECT_LT(time, std::chrono::seconds(2)) << side;
    }
}

}  // namespace
}  // namespace engine
