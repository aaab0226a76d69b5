#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Base of everything that lives in the scene. An object is destroyed logically at
/// once (its lifecycle ends and it leaves the hierarchy) while its memory is freed
/// at the end of the frame, so raw pointers held during a frame stay safe to test
/// with IsAlive(); code that keeps a pointer across frames holds a Weak<T>.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *alive_; }
    std::uint64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<bool>& AliveToken() const { return alive_; }

    /// Full type name with namespaces, e.g. "game::WorldInfo".
    std::string FullTypeName() const;
    /// Type name without namespaces or template arguments' namespaces cut, e.g. "WorldInfo".
    std::string ShortTypeName() const;

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_;
    std::uint64_t instanceId_;
};

/// A pointer that knows when its object has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* p) : ptr_(p), token_(p ? p->AliveToken() : nullptr) {}  // NOLINT: implicit by design

    T* Get() const { return token_ && *token_ ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> token_;
};

/// Demangled full name of a type (namespaces included).
std::string DemangleTypeName(const char* mangled);
/// The part after the last "::" outside template brackets.
std::string ShortName(const std::string& fullName);

}  // namespace engine
