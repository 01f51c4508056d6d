/*
 * Collects the faults of one template load and turns them into a single error. Each fault is kept
 * as text that begins with its file and line, and ThrowIfAny raises them together, or does nothing
 * while the list is empty.
 */
#include "engine/templates/template_faults.h"

namespace engine {
namespace {

// While "a.yaml" loads, "a.yaml:3: x" stays as it is and "b.yaml:3: x" gains " (as a.yaml uses
// it)".
std::string Placed(const std::string& fault, const std::string& loading) {
    if (loading.empty() || fault.starts_with(loading + ":")) return fault;
    return fault + " (as " + loading + " uses it)";
}

std::string OneALine(const std::vector<std::string>& faults, const std::string& loading) {
    std::string lines;
    for (const std::string& fault : faults)
        lines += (lines.empty() ? "" : "\n") + Placed(fault, loading);
    return lines;
}

}  // namespace

// The base is initialised first, so OneALine reads both arguments before they are moved into the
// members.
TemplateFaults::TemplateFaults(std::vector<std::string> faults, std::string loading)
    : ParseError(OneALine(faults, loading)),
      faults(std::move(faults)),
      loading(std::move(loading)) {}

std::string TemplateFaults::Placed(const std::string& fault) const {
    return engine::Placed(fault, loading);
}

NameNotDeclared::NameNotDeclared(const core::Node& name, std::string_view what)
    : ParseError(name.Where() + ": " + std::string(what)) {}

TemplateFaultList::TemplateFaultList(const core::Node& description)
    : loading_(description.file ? *description.file : "") {}

void TemplateFaultList::Add(const core::Node& at, std::string_view what) {
    Add(at.Where() + ": " + std::string(what));
}

void TemplateFaultList::Add(std::string fault) { faults_.push_back(std::move(fault)); }

void TemplateFaultList::ThrowIfAny() const {
    if (!faults_.empty()) throw TemplateFaults(faults_, loading_);
}

}  // namespace engine
