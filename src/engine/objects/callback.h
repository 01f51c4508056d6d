// What a widget calls when something happens: a handler that a template names, or a function.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/component.h"

namespace engine {

/// It may be replaced or cleared while it runs.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Ref<Component> target, std::string handler)
        : target_(std::move(target)), handler_(std::move(handler)) {}
    template <std::invocable Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function)
        : function_(std::move(function)) {}

    explicit operator bool() const { return function_ || target_; }

    /// A handler may take the argument or not; a function never gets it.
    void operator()(const Argument& argument = {}) const {
        if (const std::function<void()> function = function_) return function();
        if (target_) target_->Receive(std::string(handler_), argument);
    }

    const Ref<Component>& Target() const { return target_; }
    const std::string& Handler() const { return handler_; }

private:
    Ref<Component> target_;
    std::string handler_;
    std::function<void()> function_;
};

}  // namespace engine
