// The handle by which objects and components refer to each other.
#pragma once

#include <concepts>
#include <memory>

namespace engine {

template <typename T>
class Ref;
class World;

/// Something a `Ref` can point at: an object or a component.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { DropRefs(); }

protected:
    void DropRefs() { *anchor_ = nullptr; }

private:
    template <typename T>
    friend class Ref;
    friend class World;
    std::shared_ptr<Referable*> anchor_ = std::make_shared<Referable*>(this);
};

[[noreturn]] void ThrowNullRef();

/// Reads as null once its target is destroyed. Reaching through a null one throws `core::Error`,
/// which ends the running hook, handler or routine with a log line. `T` may be incomplete where a
/// `Ref<T>` is only declared, copied or tested.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : anchor_(target ? static_cast<const Referable*>(target)->anchor_ : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <typename U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(referable()); }
    T& operator*() const {
        if (!*this) ThrowNullRef();
        return *get();
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return referable() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.referable() == b.referable(); }

private:
    Referable* referable() const { return anchor_ ? *anchor_ : nullptr; }

    std::shared_ptr<Referable*> anchor_;
};

}  // namespace engine
