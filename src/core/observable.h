// A value that tells its subscribers when it changes. For the main thread only.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core {

/// Keeps a callback subscribed; the owner stores it, and the subscription ends with it.
using Subscription = std::shared_ptr<void>;

template <typename T>
class Observable {
public:
    using Callback = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    /// Notifies before it returns, and only if the value differs.
    void Set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
        // A copy, because a callback may subscribe or unsubscribe.
        for (const auto& subscriber : std::vector(subscribers_)) {
            if (const auto callback = subscriber.lock()) (*callback)(value_);
        }
    }

    /// Calls back at once with the current value, then on every change.
    [[nodiscard]] Subscription Subscribe(Callback callback) {
        auto subscriber = std::make_shared<Callback>(std::move(callback));
        subscribers_.push_back(subscriber);
        (*subscriber)(value_);
        return subscriber;
    }

private:
    T value_{};
    std::vector<std::weak_ptr<Callback>> subscribers_;
};

}  // namespace core
