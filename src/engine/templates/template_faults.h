// The faults of one template load, gathered so that a template with several is named whole at once.
#pragma once

#include <string>
#include <vector>

#include "core/document.h"
#include "core/error.h"
#include "core/work_budget.h"

namespace engine {

/// A template that does not load, with every fault that was found in it, each naming its file and
/// line. `what()` lists them, one a line, as `Placed` gives them.
struct TemplateFaults : core::ParseError {
    TemplateFaults(std::vector<std::string> faults, std::string loading);

    /// A fault in another file than the one being loaded, such as a shared part's default, also
    /// names the one being loaded.
    std::string Placed(const std::string& fault) const;

    std::vector<std::string> faults;
    std::string loading;
};

/// A handler or a field to bind that no component on the object or above it declares.
struct NameNotDeclared : core::ParseError {
    NameNotDeclared(const core::Node& name, std::string_view what);
};

/// A template that grows past a limit of its expansion. Nothing of it is looked at any further,
/// since whatever follows would cost as much again.
struct TemplateLimit : core::ParseError {
    using ParseError::ParseError;
};

/// Collects the faults of a load, and goes on past each where it can.
class TemplateFaultList {
public:
    /// What keeping a fault costs the load's work budget, besides its bytes: the text's own
    /// block, and its share of the list as it grows.
    static constexpr uint64_t kFaultWork = 256;

    explicit TemplateFaultList(const core::Node& description);

    /// False when `step` failed, which is then named.
    template <typename Step>
    bool Try(const Step& step) {
        try {
            step();
            return true;
        } catch (const TemplateFaults& inner) {
            // A template that it refers to, whose faults are placed already. Each reference to it
            // copies them again.
            for (const std::string& fault : inner.faults)
                core::ChargeWork(kFaultWork + fault.size());
            faults_.insert(faults_.end(), inner.faults.begin(), inner.faults.end());
        } catch (const TemplateLimit&) {
            throw;
        } catch (const core::WorkSpent&) {
            // Whatever follows would only find the budget spent again, after reading as much.
            throw;
        } catch (const core::Error& error) {
            Add(error.what());
        }
        return false;
    }

    void Add(const core::Node& at, std::string_view what);
    /// `fault` starts with its file and line.
    void Add(std::string fault);

    bool Empty() const { return faults_.empty(); }
    /// A part of the template was left out for its fault, so that what is built of the rest would
    /// lack it and be at fault for that alone.
    void LeftOut() { left_out_ = true; }
    bool Whole() const { return !left_out_; }
    /// Throws `TemplateFaults` when there are any.
    void ThrowIfAny() const;

private:
    std::string loading_;
    std::vector<std::string> faults_;
    bool left_out_ = false;
};

}  // namespace engine
