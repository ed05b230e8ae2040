#pragma once
// Identity shared by scene objects and components, and the handles that outlive them.
// Anything that keeps an object across frames without owning it (a tween, a timer, a queued
// action, a subscription) keeps a Handle; once the object is gone the handle yields nullptr.
#include <memory>

namespace engine {

class Object {
public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *token_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The watch token handles hold; it reads nullptr once this object is deleted.
    [[nodiscard]] std::weak_ptr<Object*> Token() const { return token_; }

private:
    std::shared_ptr<Object*> token_;
};

// A non-owning reference that knows when its object has been deleted.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : token_(object ? object->Token() : std::weak_ptr<Object*>{}), empty_(!object) {}

    [[nodiscard]] T* Get() const {
        auto token = token_.lock();
        return token && *token ? static_cast<T*>(*token) : nullptr;
    }
    // True for a handle made from an object that has since been deleted; false for an empty one.
    [[nodiscard]] bool Expired() const { return !empty_ && Get() == nullptr; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    std::weak_ptr<Object*> token_;
    bool empty_ = true;
};

}  // namespace engine
