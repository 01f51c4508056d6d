// The game manager's cache of banner pictures.
#include "app/constants.h"
#include "app/game_manager.h"
#include "app/patch/hash_table.h"
#include "core/clock.h"
#include "core/files.h"
#include "core/log.h"
#include "engine/render/texture.h"
#include "engine/services/preferences.h"
#include "toolkit/widgets/sprite.h"

using engine::Preferences;

namespace {

constexpr char kSaveTimeKey[] = "BannerSaveTime";
/// A banner is a picture of some hundred kilobytes; the decoder refuses one too large anyway, but
/// only once it has arrived whole.
constexpr size_t kLargestBannerFile = size_t{16} << 20;
/// Banners are served as photographs or drawings, and kept as JPEG.
std::shared_ptr<engine::Texture> DecodeBanner(core::ByteSpan file) {
    return engine::Texture::Decode(file, {engine::ImageFormat::Jpeg, engine::ImageFormat::Png},
                                   engine::KeptKind::Banners);
}

/// Whether the banners have room left to keep this one. A file that is no picture has, since only
/// a download can mend it.
bool HasRoomFor(core::ByteSpan file) {
    try {
        const glm::ivec2 size = engine::Image::SizeInHeader(
            file, {engine::ImageFormat::Jpeg, engine::ImageFormat::Png});
        return engine::KeptShare::HasRoom(engine::KeptKind::Banners,
                                          sizeof(glm::u8vec4) * size.x * size.y);
    } catch (const core::ParseError&) {
        return true;
    }
}

/// The last day of the next month where that is too short.
core::DateTime OneMonthAfter(core::DateTime time) {
    const auto first_of_next_month = [](core::DateTime day) {
        const core::DateTime later = day.AddDays(32 - day.Day());
        return later.AddDays(1 - later.Day());
    };
    const core::DateTime next = first_of_next_month(time);
    return std::min(next.AddDays(time.Day() - 1), first_of_next_month(next).AddDays(-1));
}

void ShowOn(const engine::Ref<toolkit::Picture>& widget, std::shared_ptr<engine::Texture> picture) {
    if (!widget) return;
    widget->SetSize(picture->Size());
    widget->SetTexture(std::move(picture));
}

void Store(const std::filesystem::path& file, const engine::Image& picture) {
    if (!core::WriteFileAtomically(file, picture.EncodeJpeg())) return;
    if (Preferences::GetString(kSaveTimeKey).empty()) {
        Preferences::SetString(kSaveTimeKey, core::Clock::Now().ToString());
    }
}

}  // namespace

engine::Routine MeGM::SetBannerTexture(std::string url, engine::Ref<toolkit::Picture> widget) {
    const std::string name = FileNameOf(url);
    if (!core::IsPlainFileName(name)) {
        core::LogWarning("The banner address {} names no file", url);
        co_return;
    }
    const std::filesystem::path file = QD::CONST::BannerDataPath() / name;
    if (const auto stored = core::ReadFile(file)) {
        if (const auto picture = DecodeBanner(*stored)) co_return ShowOn(widget, picture);
        // One that the banners have no room for would find none once downloaded again either.
        if (!HasRoomFor(*stored)) co_return;
    }

    const auto request = engine::HttpRequest::Get(url, {}, kLargestBannerFile);
    co_await request->Finished();
    if (!request->Response().Ok()) {
        core::LogError("{}", request->Response().error);
    } else if (const auto picture = DecodeBanner(request->Response().body)) {
        ShowOn(widget, picture);
        Store(file, picture->Pixels());
    }
}

void MeGM::CheckDeleteBannerTexture() {
    const std::string saved = Preferences::GetString(kSaveTimeKey);
    if (saved.empty()) return;
    const auto first_saved = core::DateTime::TryParse(saved);
    if (first_saved && OneMonthAfter(*first_saved) > core::Clock::Now()) return;

    std::error_code error;
    std::filesystem::remove_all(QD::CONST::BannerDataPath(), error);
    if (!error) Preferences::Remove(kSaveTimeKey);
}
