// A holder of one reference on an EObject (or on anything with AddReference and
// RemoveReference). Adopt takes over the creator's reference; Share adds one.
#pragma once

#include <utility>

namespace grid {

template <typename T> class Ref {
public:
    Ref() = default;
    static Ref Adopt(T* object) { return Ref(object); }
    static Ref Share(T* object) {
        if (object)
            object->AddReference();
        return Ref(object);
    }
    Ref(const Ref& other) : object_(other.object_) {
        if (object_)
            object_->AddReference();
    }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    // Moves from a Ref of another type whose pointer converts to T*. The reference changes hands,
    // so the count stays the same.
    template <typename U> Ref(Ref<U>&& other) noexcept : object_(other.Release()) {}
    // The by-value parameter serves both copy and move. After the swap it carries the old object
    // and releases it on return, which also makes self-assignment harmless.
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() { Reset(); }

    void Reset() {
        // The pointer is cleared before the release, so code run by the object's destruction
        // already finds this holder empty.
        if (T* old = std::exchange(object_, nullptr))
            old->RemoveReference();
    }
    // The caller takes over the reference and must remove it or hand it to Adopt.
    T* Release() { return std::exchange(object_, nullptr); }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref& other) const { return object_ == other.object_; }

private:
    explicit Ref(T* object) : object_(object) {}
    T* object_ = nullptr;
};

// Relies on a new object starting with one reference, which Adopt takes without adding another.
template <typename T, typename... Args> Ref<T> MakeRef(Args&&... args) {
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

} // namespace grid
