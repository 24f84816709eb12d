#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

// Base of everything that has identity: game objects, components and data assets.
// Every object gets an id that is never reused, and a slot in the handle table; a
// handle (Ref<T>) to it reads as none once the object is gone, even after its slot
// has been given to a newer object (the slot's generation moves on).
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    std::uint64_t GetInstanceID() const { return id_; }

    // Destroys a game object (with its children) or a component at the end of the
    // current frame, or after `delaySeconds` of scaled time. Until then the object stays
    // readable, so a caller may go on after destroying itself. Data assets are never destroyed.
    static void Destroy(Object* object, float delaySeconds = 0.0f);

    // True once Destroy took effect or was requested for this frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    std::uint32_t HandleSlot() const { return slot_; }
    std::uint32_t HandleGeneration() const { return generation_; }

protected:
    // Called by Destroy once the delay (if any) has run out; marks the object.
    virtual void RequestDestroy() {}
    bool destroyRequested_ = false;

private:
    friend class Scene;
    std::uint64_t id_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

// The table behind weak handles. Main thread only.
class ObjectTable {
public:
    static bool Alive(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();
};

namespace detail {
template <class T> const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(p);
    else
        return dynamic_cast<const Object*>(p);
}
} // namespace detail

// Weak handle: an object's slot plus its generation. Reads as none once the object is
// destroyed. T may be an interface implemented by an Object.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = nullptr;
        slot_ = generation_ = 0;
        if (!p) return;
        const Object* o = detail::AsObject(p);
        if (!o) return;
        ptr_ = p;
        slot_ = o->HandleSlot();
        generation_ = o->HandleGeneration();
    }

    T* Get() const { return ptr_ && ObjectTable::Alive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Equal when both point at the same live object, or both read as none.
    template <class U> bool operator==(const Ref<U>& other) const {
        const T* a = Get();
        const U* b = other.Get();
        return (a ? detail::AsObject(a) : nullptr) == (b ? detail::AsObject(b) : nullptr);
    }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// "None or destroyed" test for raw pointers and handles alike.
template <class T> bool IsAlive(const Ref<T>& r) { return static_cast<bool>(r); }

} // namespace engine
