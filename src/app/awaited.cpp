// Weak stand-ins that let the client link until these functions are written.
#include "core/log.h"
#include "data/client/calculator.h"
#include "data/client/table_loader.h"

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
