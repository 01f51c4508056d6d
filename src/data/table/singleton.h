// The one process-wide instance of a table, or of the battle creator.
#pragma once

#include <memory>

template <typename T>
class CSingleton {
public:
    static T& Instance() { return *Holder(); }
    /// Null stands for a new, empty instance.
    static void SetInstance(std::shared_ptr<T> t) {
        Holder() = t ? std::move(t) : std::make_shared<T>();
    }

private:
    static std::shared_ptr<T>& Holder() {
        static std::shared_ptr<T> instance = std::make_shared<T>();
        return instance;
    }
};
