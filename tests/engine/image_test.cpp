#include "engine/render/image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/error.h"
#include "core/files.h"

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

}  // namespace
}  // namespace engine
