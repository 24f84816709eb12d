#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Token returned by AddListener; removes exactly that subscription.
using ListenerToken = std::uint64_t;

void ReportCallbackException(const char* where);

// A code-level listener list. Listeners run synchronously, in subscription order, over a
// snapshot taken when Invoke starts: a listener may add or remove listeners (itself
// included) mid-dispatch; a removed one that has not run yet is skipped. A listener bound
// to an object (a member function, or a callable given with an owner) is skipped once
// that object is gone. The same listener may be added twice and then runs twice.
// Raising the list again from inside one of its listeners is allowed.
// An exception thrown by a listener is logged and the next listener still runs.
template <class... Args> class Event {
public:
    template <class F> ListenerToken AddListener(F&& fn) { return Add(nullptr, {}, std::forward<F>(fn)); }

    // A callable that only runs while `owner` is alive.
    template <class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    ListenerToken AddListener(const Object* owner, F&& fn) {
        return Add(owner, {}, std::forward<F>(fn));
    }

    // obj->method(args...); removable by the same pair.
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    ListenerToken AddListener(C* obj, M method) {
        return Add(detail::AsObject(obj), Key(obj, method),
                   [obj, method](Args... args) { (obj->*method)(args...); });
    }

    void RemoveListener(ListenerToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
    }

    // Removes the first subscription of this object-and-member pair (most recent first, as
    // removing a duplicate leaves the earlier one in place).
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    void RemoveListener(C* obj, M method) {
        auto key = Key(obj, method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if ((*it)->key == key) {
                (*it)->removed = true;
                entries_.erase(std::next(it).base());
                return;
            }
    }

    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->bound && !ObjectTable::Alive(e->slot, e->generation)) continue;
            try {
                e->fn(args...);
            } catch (...) {
                ReportCallbackException("event listener");
            }
        }
    }

    std::size_t ListenerCount() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    using MemberKey = std::vector<unsigned char>;

    template <class C, class M> static MemberKey Key(C* obj, M method) {
        MemberKey k(sizeof(void*) + sizeof(M));
        const void* p = obj;
        std::memcpy(k.data(), &p, sizeof(void*));
        std::memcpy(k.data() + sizeof(void*), &method, sizeof(M));
        return k;
    }

    struct Entry {
        ListenerToken token;
        std::function<void(Args...)> fn;
        MemberKey key;
        bool bound = false;
        std::uint32_t slot = 0, generation = 0;
        bool removed = false;
    };

    template <class F> ListenerToken Add(const Object* owner, MemberKey key, F&& fn) {
        auto e = std::make_shared<Entry>();
        e->token = NextToken();
        e->fn = std::function<void(Args...)>(std::forward<F>(fn));
        e->key = std::move(key);
        if (owner) {
            e->bound = true;
            e->slot = owner->HandleSlot();
            e->generation = owner->HandleGeneration();
        }
        entries_.push_back(e);
        return e->token;
    }

    static ListenerToken NextToken() {
        static ListenerToken next = 1;
        return next++;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

// A designer-bound, argument-less list, filled by content code (an entry that needs a
// fixed argument captures it).
class Action : public Event<> {};

} // namespace engine
