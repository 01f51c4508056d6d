// Weak stand-ins that let the client link until these functions are written.
#include "core/log.h"
#include "data/client/calculator.h"
#include "data/client/table_loader.h"
#include "ui/notice_badge.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/widgets/localize.h"
#include "ui/widgets/resolution_corrector.h"

[[gnu::weak]] int CiCalculator::GetCost(const DiCard&, int) { return NOT_BUILT(), 0; }
[[gnu::weak]] void CiTableLoader::ClearReferenceTables() { NOT_BUILT(); }
[[gnu::weak]] engine::Routine CiTableLoader::LoadPack(std::string, std::shared_ptr<std::string>) {
    co_return NOT_BUILT();
}
[[gnu::weak]] void CiTableLoader::ParseDefaultText(const std::string&, core::ByteSpan) {
    NOT_BUILT();
}
[[gnu::weak]] void CiTableLoader::parseFileObject(const std::string&, core::ByteSpan) {
    NOT_BUILT();
}
[[gnu::weak]] void NULocalize::OnChangeLanguage() { NOT_BUILT(); }
[[gnu::weak]] void NULocalize::OnEnable() {}
[[gnu::weak]] void NUNotice::Init() { NOT_BUILT(); }
[[gnu::weak]] void NUResolutionCorrector::OnChangeResolution() { NOT_BUILT(); }
[[gnu::weak]] void NL_YN::Show(const Args&) { NOT_BUILT(); }
[[gnu::weak]] void NL_YN::Escape() { NOT_BUILT(); }
