#pragma once

#include <memory>

// A reference that can tell whether its target still exists. Scene objects and components own a
// life token; destroying them drops it, and every Ref to them reads as empty from then on.

namespace engine {

struct LifeToken {};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, const std::weak_ptr<LifeToken>& life) : ptr(target), token(life) {}
    template <class U>
    Ref(const Ref<U>& other) : ptr(other.ptr), token(other.token) {}

    T* Get() const { return ptr && !token.expired() ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    // Identity even after the target is gone, for removing entries from lists.
    const T* Address() const { return ptr; }

private:
    template <class U>
    friend class Ref;
    T* ptr = nullptr;
    std::weak_ptr<LifeToken> token;
};

} // namespace engine
