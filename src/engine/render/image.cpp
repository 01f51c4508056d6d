#include "engine/render/image.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/log.h"
#include "core/numeric.h"
#include "core/parse.h"
#include "core/text.h"
#include "core/work_budget.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

[[noreturn]] void Refuse(const std::string& why) {
    throw core::ParseError("not a usable picture: " + why);
}

uint32_t BigEndian(core::ByteSpan file, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value = value << 8 | file[at + i];
    return value;
}

bool StartsWith(core::ByteSpan file, std::string_view start) {
    return file.size() >= start.size() && core::AsText(file.first(start.size())) == start;
}

/// Where the text begins, past a byte-order mark and blanks.
std::string_view SvgText(core::ByteSpan file) {
    std::string_view text = core::AsText(file);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::optional<ImageFormat> FormatOf(core::ByteSpan file) {
    if (StartsWith(file, "\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
    if (StartsWith(file, "\xFF\xD8\xFF")) return ImageFormat::Jpeg;
    if (SvgText(file).starts_with('<')) return ImageFormat::Svg;
    return std::nullopt;
}

/// The first chunk is the header, with the width and the height.
glm::ivec2 PngSize(core::ByteSpan file) {
    constexpr size_t kHeaderEnd = 24;
    if (file.size() < kHeaderEnd || core::AsText(file.subspan(12, 4)) != "IHDR")
        Refuse("the PNG file has no header");
    return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
}

/// The chunks of a PNG file that the decoder needs for the pixels: the critical ones, and the
/// transparency of a palette or a colour key. It would read the others too, and inflates every
/// compressed text, up to a thousand of 8 MB each, before the first row: a thousand texts of 7 MB
/// each in 6.8 MB took 35 s. The game uses none of them, so a file that has any is decoded from a
/// copy without them. The walk ends at the end chunk, or where a chunk runs past the file, which
/// the decoder then refuses. Null when nothing is left out.
std::optional<core::Bytes> PngPixelChunks(core::ByteSpan file) {
    constexpr size_t kSignature = 8, kFraming = 12;
    constexpr uint8_t kAncillaryBit = 0x20;
    core::Bytes kept(file.begin(), file.begin() + std::min(kSignature, file.size()));
    bool left_out = false;
    size_t at = kSignature;
    while (at + kFraming <= file.size()) {
        const size_t length = BigEndian(file, at, 4);
        if (length > file.size() - at - kFraming) break;
        const std::string_view type = core::AsText(file.subspan(at + 4, 4));
        const size_t end = at + kFraming + length;
        if ((type[0] & kAncillaryBit) == 0 || type == "tRNS") {
            kept.insert(kept.end(), file.begin() + at, file.begin() + end);
        } else {
            left_out = true;
        }
        at = end;
        if (type == "IEND") return left_out ? std::optional(std::move(kept)) : std::nullopt;
    }
    if (!left_out) return std::nullopt;
    kept.insert(kept.end(), file.begin() + at, file.end());
    return kept;
}

/// The first start-of-frame segment before the scan gives the size.
glm::ivec2 JpegSize(core::ByteSpan file) {
    constexpr uint8_t kFirstFrame = 0xC0, kLastFrame = 0xCF, kHuffmanTables = 0xC4,
                      kExtension = 0xC8, kArithmeticTables = 0xCC, kStartOfScan = 0xDA, kEnd = 0xD9,
                      kFirstRestart = 0xD0, kLastRestart = 0xD7, kTemporary = 0x01;
    size_t at = 2;
    while (at + 4 <= file.size()) {
        if (file[at] != 0xFF) Refuse("the JPEG file is damaged");
        const uint8_t marker = file[at + 1];
        if (marker == 0xFF) {  // Fill.
            ++at;
            continue;
        }
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan || marker == kEnd) break;
        const size_t length = BigEndian(file, at + 2, 2);
        if (marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables &&
            marker != kExtension && marker != kArithmeticTables) {
            if (length < 7 || at + 9 > file.size()) break;
            return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        }
        at += 2 + length;
    }
    Refuse("the JPEG file gives no size");
}

/// Every start-of-scan marker up to the end of the picture. The walk skips what the decoder skips:
/// segments by their length, and between them any bytes that are not a marker, so that no scan it
/// would decode goes uncounted.
int JpegScans(core::ByteSpan file) {
    constexpr uint8_t kStuffed = 0x00, kTemporary = 0x01, kFirstRestart = 0xD0, kLastRestart = 0xD7,
                      kStart = 0xD8, kEnd = 0xD9, kStartOfScan = 0xDA, kFill = 0xFF;
    int scans = 0;
    size_t at = 2;
    while (at + 1 < file.size()) {
        const uint8_t marker = file[at + 1];
        if (file[at] != 0xFF || marker == kFill) {
            ++at;
            continue;
        }
        if (marker == kEnd) break;
        if (marker == kStuffed || marker == kTemporary || marker == kStart ||
            (marker >= kFirstRestart && marker <= kLastRestart) || at + 4 > file.size()) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan) ++scans;
        at += 2 + std::max<size_t>(BigEndian(file, at + 2, 2), 2);
    }
    return scans;
}

/// The value of one attribute of a tag, which ends at its '>'.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view wanted) {
    constexpr std::string_view kBlank = " \t\r\n";
    size_t at = tag.find_first_of(kBlank);
    while (at < tag.size()) {
        at = tag.find_first_not_of(kBlank, at);
        if (at == std::string_view::npos) break;
        const size_t equals = tag.find('=', at);
        if (equals == std::string_view::npos) break;
        const std::string_view name = core::Trim(tag.substr(at, equals - at));
        const size_t open = tag.find_first_not_of(kBlank, equals + 1);
        if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\'')) break;
        const size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) break;
        if (name == wanted) return tag.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    return std::nullopt;
}

int SvgSide(std::string_view tag, std::string_view name) {
    const auto value = Attribute(tag, name);
    std::string_view number = value ? core::Trim(*value) : std::string_view();
    if (number.ends_with("px")) number.remove_suffix(2);
    const auto pixels = core::TryParse<float>(number);
    if (!pixels || !(*pixels > 0) || *pixels > Image::kLargestSide)
        Refuse(fmt::format("the SVG file gives its {} not in pixels up to {}", name,
                           Image::kLargestSide));
    return static_cast<int>(std::ceil(*pixels));
}

/// From the root element, which may follow a declaration and comments.
glm::ivec2 SvgSize(core::ByteSpan file) {
    const std::string_view text = SvgText(file);
    const size_t start = text.find("<svg");
    const size_t end = text.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos)
        Refuse("the SVG file has no root element");
    const std::string_view tag = text.substr(start, end - start);
    return {SvgSide(tag, "width"), SvgSide(tag, "height")};
}

/// The six blanks of C's isspace, which the parser takes wherever it skips blanks.
constexpr std::string_view kCBlanks = " \t\n\v\f\r";

bool IsCBlank(char c) { return kCBlanks.find(c) != std::string_view::npos; }

/// Calls `visit` with the name after every '<' and any blanks, as the parser reads an element's
/// name; in attributes, comments and definitions too.
template <typename Visit>
void ForEachElementName(std::string_view text, Visit visit) {
    constexpr std::string_view kEnds = " \t\n\v\f\r/>";
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        at = text.find_first_not_of(kCBlanks, at + 1);
        if (at == std::string_view::npos) break;
        visit(text.substr(at, text.find_first_of(kEnds, at) - at));
    }
}

/// The elements that draw, as the parser finds them: a '<', blanks perhaps, and the name of a
/// shape. Blanks are all six that C's isspace takes, as the parser's are, form feed and vertical
/// tab too. Any shape that stands in an attribute, a comment or a definition is counted too, which
/// errs on the safe side.
int64_t SvgShapes(std::string_view text) {
    static constexpr std::string_view kShapes[] = {"path", "rect",     "circle", "ellipse",
                                                   "line", "polyline", "polygon"};
    int64_t shapes = 0;
    ForEachElementName(text, [&](std::string_view name) {
        if (std::ranges::find(kShapes, name) != std::end(kShapes)) ++shapes;
    });
    return shapes;
}

/// Whether some stroke is dashed. A stroke is cut into its dashes before anything is clipped, so
/// that a line of a few bytes may become millions of them.
bool SvgDashes(std::string_view text) {
    constexpr std::string_view kDashes = "stroke-dasharray";
    for (size_t at = text.find(kDashes); at != std::string_view::npos;
         at = text.find(kDashes, at)) {
        at = text.find_first_not_of(" \t\r\n=:'\"", at + kDashes.size());
        if (at == std::string_view::npos || !text.substr(at).starts_with("none")) return true;
    }
    return false;
}

/// The attributes of a tag, split as the parser splits them: a name runs to a blank or '=', its
/// value is whatever follows the next quote, up to the same quote again, and the parser keeps no
/// more than about 127 of them.
std::vector<std::pair<std::string_view, std::string_view>> ParserAttributes(std::string_view tag) {
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    size_t at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && IsCBlank(tag[at])) ++at;
        if (at == tag.size() || tag[at] == '/') break;
        const size_t name = at;
        while (at < tag.size() && !IsCBlank(tag[at]) && tag[at] != '=') ++at;
        const size_t name_end = at;
        at = tag.find_first_of("\"'", at);
        if (at == std::string_view::npos) break;
        const size_t close = std::min(tag.find(tag[at], at + 1), tag.size());
        attributes.emplace_back(tag.substr(name, name_end - name),
                                tag.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    return attributes;
}

/// The number that starts at `at`, as large as the parser could read it, and where it ends: a
/// negative exponent is dropped, since the parser may cut a long number short before it.
std::pair<double, size_t> LargestReading(std::string_view text, size_t at) {
    constexpr int kLargestExponent = 400;
    const auto is_digit = [&](size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    const size_t start = at;
    while (is_digit(at)) ++at;
    if (at < text.size() && text[at] == '.') ++at;
    while (is_digit(at)) ++at;
    double value = std::strtod(std::string(text.substr(start, at - start)).c_str(), nullptr);
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E') && text[at + 1] != 'm' &&
        text[at + 1] != 'x') {
        ++at;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        int exponent = 0;
        for (; is_digit(at); ++at)
            exponent = std::min(kLargestExponent, exponent * 10 + (text[at] - '0'));
        if (!negative) value *= std::pow(10.0, exponent);
    }
    return {value, at};
}

bool StartsNumber(std::string_view text, size_t at) {
    const auto is_digit = [&](size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    return is_digit(at) || (at < text.size() && text[at] == '.' && is_digit(at + 1));
}

/// Calls `read(from, to)` over the values of every `name` in the text, as an attribute, in a style
/// or anywhere else: each is taken on to the second quote after the name, where its value ends at
/// the latest. Each stretch of the text is searched and read once.
template <typename Read>
void ForEachValue(std::string_view text, std::string_view name, Read read) {
    // The next quote at or after a place, kept from one name to the next.
    const auto quote_from = [&](size_t from, size_t& found) {
        if (found == std::string_view::npos || found < from)
            found = std::min(text.find_first_of("\"'", from), text.size());
        return found;
    };
    size_t read_to = 0, opening = std::string_view::npos, closing = std::string_view::npos;
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const size_t first = quote_from(at + name.size(), opening);
        const size_t end = first == text.size() ? first : quote_from(first + 1, closing);
        const size_t from = std::max(read_to, at + name.size());
        if (from < end) read(from, end);
        read_to = std::max(read_to, end);
    }
}

/// The widest stroke that the file may give, in its own units times the largest of theirs (an
/// inch, 96 pixels), or nothing where a percentage may stand: the largest number in the value of
/// any "stroke-width". A stroke is 1 wide where no width is given.
std::optional<double> WidestSvgStroke(std::string_view text) {
    constexpr double kLargestUnit = 96;
    double widest = 1;
    bool percent = false;
    ForEachValue(text, "stroke-width", [&](size_t from, size_t end) {
        for (size_t i = from; i < end;) {
            if (!StartsNumber(text, i)) {
                ++i;
                continue;
            }
            auto [value, after] = LargestReading(text, i);
            i = after;
            if (i < text.size() && text[i] == '%') percent = true;
            if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
                value *= kLargestUnit;
            widest = std::max(widest, value);
        }
    });
    if (percent) return std::nullopt;
    return widest;
}

/// How much every `transform` in the file together may widen a stroke, or nothing where that is
/// not bounded. The parser widens it by the mean length of the rows of their product, which is at
/// most the product of their largest stretches: 1 for a rotation or a move, and for a `scale` at
/// most the largest number in its value. A `matrix` or a skew is not bounded here, nor a scale
/// given no number before its ')', which the parser would take from whatever its memory held.
std::optional<double> SvgTransformScale(std::string_view text) {
    constexpr std::string_view kScale = "scale";
    double product = 1;
    bool bounded = true;
    ForEachValue(text, "transform", [&](size_t from, size_t end) {
        const std::string_view value = text.substr(from, end - from);
        if (value.find("matrix") != std::string_view::npos ||
            value.find("skew") != std::string_view::npos) {
            bounded = false;
            return;
        }
        int scales = 0;
        bool waiting = false;  // For the number of a scale.
        double largest = 1;
        for (size_t i = 0; i < value.size();) {
            if (value.substr(i).starts_with(kScale)) {
                ++scales;
                waiting = true;
                i += kScale.size();
            } else if (StartsNumber(value, i)) {
                const auto [number, after] = LargestReading(value, i);
                largest = std::max(largest, number);
                waiting = false;
                i = after;
            } else {
                if (value[i] == ')' && waiting) bounded = false;
                ++i;
            }
        }
        if (waiting) bounded = false;
        product *= std::pow(largest, scales);
    });
    if (!bounded) return std::nullopt;
    return product;
}

/// How much larger than its drawn size the rasterizer may draw a stroke width that the file gives,
/// or nothing where that cannot be bounded. The root's `width` and `height` scale the drawing to
/// the checked size, so that a root of 0.001 pixels is drawn a thousand times larger; the picture
/// is taken as unbounded if the parser might read another root size than the one read here (from
/// a second `svg` element, a root that is not the first element, a size in units, with blanks
/// before it or past the hundredth attribute; of a size given twice the parser takes the last, and
/// so does the scale here), or if the file has a `viewBox`, a `font-size`, a style sheet or a
/// transform whose widening is not bounded.
std::optional<double> SvgMagnification(std::string_view text, glm::ivec2 size) {
    for (const std::string_view magnifier : {"viewBox", "font-size"}) {
        if (text.find(magnifier) != std::string_view::npos) return std::nullopt;
    }
    int roots = 0;
    // A style sheet may apply one value to any number of elements.
    bool styled = false;
    ForEachElementName(text, [&](std::string_view name) {
        styled = styled || name == "style";
        roots += name == "svg";
    });
    if (styled || roots != 1) return std::nullopt;

    // The parser's tags run from a '<' outside a tag to the next '>', quotes or not; those that
    // open with '?' or '!' are skipped.
    std::string_view root;
    for (size_t at = text.find('<'); at != std::string_view::npos;) {
        const size_t end = text.find('>', at);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        const size_t name = tag.find_first_not_of(kCBlanks);
        if (name != std::string_view::npos && tag[name] != '?' && tag[name] != '!') {
            root = tag.substr(name);
            break;
        }
        at = text.find('<', end);
    }
    const size_t name_end = std::min(root.find_first_of(kCBlanks), root.size());
    if (root.substr(0, name_end) != "svg") return std::nullopt;

    constexpr size_t kMostRootAttributes = 100, kLongestSide = 32;
    const auto attributes = ParserAttributes(root.substr(std::min(name_end + 1, root.size())));
    if (attributes.size() > kMostRootAttributes) return std::nullopt;
    std::optional<std::string_view> width, height;
    for (const auto& [name, value] : attributes) {
        if (name == "width") width = value;
        if (name == "height") height = value;
    }
    const auto pixels = [&](std::optional<std::string_view> value) -> std::optional<float> {
        if (!value || value->empty() || value->size() > kLongestSide ||
            !(std::isdigit(static_cast<unsigned char>(value->front())) || value->front() == '.'))
            return std::nullopt;
        std::string_view number = *value;
        if (number.ends_with("px")) number.remove_suffix(2);
        const auto parsed = core::TryParse<float>(number);
        return parsed && *parsed > 0 ? parsed : std::nullopt;
    };
    const std::optional<float> drawn_width = pixels(width), drawn_height = pixels(height);
    if (!drawn_width || !drawn_height) return std::nullopt;
    const std::optional<double> transforms = SvgTransformScale(text);
    if (!transforms) return std::nullopt;
    return std::max(size.x / *drawn_width, size.y / *drawn_height) * *transforms;
}

/// The lines that the rasterizer cuts a round join or cap of a stroke `width` pixels wide into, or
/// more. It keeps each within a quarter pixel of the arc, and in single precision no width gives
/// more than 4,550; up to 2^17 pixels the count stays under 2.3 times the root of the half width,
/// plus 2.
int64_t RoundJoinLines(double width) {
    constexpr double kWidestCounted = 131'072;
    constexpr int64_t kMostLines = 4550;
    if (!(width <= kWidestCounted)) return kMostLines;
    return std::min<int64_t>(
        kMostLines, static_cast<int64_t>(std::ceil(2.3 * std::sqrt(width / 2 + 0.25))) + 1);
}

/// The work of drawing the file's outlines, in units of one edge crossing every row. Any byte of
/// the file may add a corner, a line or the start of a subpath: an edge that crosses every row, a
/// round join or cap of many lines, each costing about six rows, and a curve of four bytes may be
/// cut into 1,024 lines.
int64_t SvgOutlineWork(std::string_view text, glm::ivec2 size) {
    constexpr int64_t kRowsPerJoinLine = 6, kCurveLinesPerByte = 256;
    constexpr int64_t kAnyWidth = std::numeric_limits<int64_t>::max();
    // The parser stops at the first NUL.
    const std::optional<double> magnification =
        SvgMagnification(text.substr(0, text.find('\0')), size);
    const std::optional<double> widest = WidestSvgStroke(text);
    const int64_t lines = magnification && widest ? RoundJoinLines(*widest * *magnification)
                                                  : RoundJoinLines(kAnyWidth);
    return static_cast<int64_t>(text.size()) *
           (size.y + kRowsPerJoinLine * lines + kCurveLinesPerByte);
}

/// The bytes of the file that may make edges: the values of every `d` and `points` attribute, as
/// the parser splits the attributes of every tag that it reads, and 16 for each shape, which is
/// no more than the lines and curves of a rounded rectangle.
int64_t SvgEdgeBytes(std::string_view text) {
    constexpr int64_t kBytesPerShape = 16;
    int64_t bytes = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos;) {
        const size_t end = std::min(text.find('>', at), text.size());
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        const size_t name = tag.find_first_not_of(kCBlanks);
        if (name != std::string_view::npos && tag[name] != '?' && tag[name] != '!') {
            const size_t name_end = std::min(tag.find_first_of(kCBlanks, name), tag.size());
            for (const auto& [attribute, value] : ParserAttributes(tag.substr(name_end))) {
                if (attribute == "d" || attribute == "points") bytes += core::Count(value);
            }
        }
        at = text.find('<', end);
    }
    return bytes + kBytesPerShape * SvgShapes(text);
}

/// The work of keeping each sample row's edges in order, in steps along a row's edges. The
/// rasterizer sorts the edges that cross a row, five sample rows to a pixel row, by swapping
/// neighbours, so that an edge which passes many others from one sample row to the next costs a
/// walk along the row for each edge that it passes; and it walks the row to put each new edge in
/// place. Any byte that may make an edge may add one to every row, and move one across all the
/// others in at most one sample row each; and a curve may be cut into 256 lines a byte, each put
/// in place.
double SvgSortWork(std::string_view text, glm::ivec2 size) {
    constexpr double kSampleRows = 5, kCurveLinesPerByte = 256;
    const double bytes = static_cast<double>(SvgEdgeBytes(text));
    return bytes * bytes * (std::min(bytes, kSampleRows * size.y) + kCurveLinesPerByte);
}

/// The work that decoding asks for beyond the pixels themselves, refused before it is done. Returns
/// the largest share of one of the bounds below that an SVG file asks for, so that the pictures of
/// one load are bounded together and not only each on its own.
double CheckWork(core::ByteSpan file, ImageFormat format, glm::ivec2 size) {
    if (format == ImageFormat::Jpeg) {
        // Each scan of a progressive picture is a pass over every block of the picture.
        if (const int scans = JpegScans(file); scans > Image::kMostJpegScans)
            Refuse(fmt::format("the JPEG file has {} scans, and at most {} are taken", scans,
                               Image::kMostJpegScans));
    } else if (format == ImageFormat::Svg) {
        // Each shape may cover the whole picture.
        const std::string_view text = SvgText(file);
        const int64_t shapes = SvgShapes(text);
        const int64_t drawn = shapes * size.x * size.y;
        if (drawn > Image::kMostSvgWork)
            Refuse(
                fmt::format("the SVG file draws {} shapes over {} x {} pixels, and at most {} "
                            "million pixels are drawn in all",
                            shapes, size.x, size.y, Image::kMostSvgWork / 1'000'000));
        if (SvgDashes(text)) Refuse("the SVG file dashes a stroke");
        // One outline may cross every row many times, or turn at many round corners of a stroke
        // that some scale makes millions of pixels wide.
        const int64_t outlines = SvgOutlineWork(text, size);
        if (outlines > Image::kMostSvgOutlineWork)
            Refuse(
                fmt::format("the SVG file's outlines ask for {} million edge rows, and at most "
                            "{} million are drawn",
                            outlines / 1'000'000, Image::kMostSvgOutlineWork / 1'000'000));
        // Many edges in a row may pass each other in few rows.
        const double sorting = SvgSortWork(text, size);
        if (sorting > Image::kMostSvgSortWork)
            Refuse(
                fmt::format("the SVG file's edges ask for {:.0f} billion steps to keep them in "
                            "order, and at most {} billion are taken",
                            sorting / 1e9, Image::kMostSvgSortWork / 1'000'000'000));
        return std::max({static_cast<double>(drawn) / Image::kMostSvgWork,
                         static_cast<double>(outlines) / Image::kMostSvgOutlineWork,
                         sorting / static_cast<double>(Image::kMostSvgSortWork)});
    }
    return 0;
}

glm::ivec2 SizeOf(core::ByteSpan file, ImageFormat format) {
    switch (format) {
        case ImageFormat::Png: return PngSize(file);
        case ImageFormat::Jpeg: return JpegSize(file);
        case ImageFormat::Svg: return SvgSize(file);
    }
    Refuse("an unknown format");
}

}  // namespace

glm::ivec2 Image::SizeInHeader(core::ByteSpan file, std::initializer_list<ImageFormat> expected) {
    const std::optional<ImageFormat> format = FormatOf(file);
    if (!format || std::ranges::find(expected, *format) == expected.end())
        Refuse("it is in none of the formats expected here");
    const glm::ivec2 size = SizeOf(file, *format);
    if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide)
        Refuse(fmt::format("it is {} x {} pixels, and at most {} a side are taken", size.x, size.y,
                           kLargestSide));
    return size;
}

Image Image::Decode(core::ByteSpan file, std::initializer_list<ImageFormat> expected) {
    const core::WorkBudget work("the picture", kDecodeWork);
    const glm::ivec2 size = SizeInHeader(file, expected);
    const std::optional<ImageFormat> format = FormatOf(file);
    // A file at one of the bounds on drawing costs half the budget of a picture, as many pixels as
    // there can be the other half.
    const double drawing = CheckWork(file, *format, size);
    core::ChargeWork(uint64_t{4} * size.x * size.y +
                     static_cast<uint64_t>(drawing * static_cast<double>(kDecodeWork / 2)));

    // What a PNG file holds besides its pixels is left out before the decoder reads it.
    const std::optional<core::Bytes> pixel_chunks =
        *format == ImageFormat::Png ? PngPixelChunks(file) : std::nullopt;
    if (pixel_chunks) file = *pixel_chunks;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), core::Count(file));
    // Drawn at the size that was checked, whatever the file says further on.
    const Surface loaded =
        Own(*format == ImageFormat::Png    ? IMG_LoadPNG_RW(source)
            : *format == ImageFormat::Jpeg ? IMG_LoadJPG_RW(source)
                                           : IMG_LoadSizedSVG_RW(source, size.x, size.y));
    SDL_RWclose(source);
    const Surface rgba =
        Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) Refuse(SDL_GetError());

    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(glm::u8vec4));
    }
    return image;
}

namespace {

/// It shares the image's pixels, which SDL takes as writable but only reads.
Surface ViewOf(const Image& image) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(image.pixels.data()),
                                                  image.size.x, image.size.y, 32, image.size.x * 4,
                                                  SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

bool Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Surface surface = ViewOf(*this);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    core::LogError("Cannot write {}: {}", file.string(), SDL_GetError());
    return false;
}

core::Bytes Image::EncodeJpeg() const {
    constexpr int kQuality = 90;
    constexpr size_t kRoomForHeaders = 4096;
    core::Bytes file(pixels.size() * sizeof(glm::u8vec4) + kRoomForHeaders);
    const Surface surface = ViewOf(*this);
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool written = surface && IMG_SaveJPG_RW(surface.get(), out, 0, kQuality) == 0;
    file.resize(written ? SDL_RWtell(out) : 0);
    SDL_RWclose(out);
    return file;
}

}  // namespace engine
