#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace game {

/// Who a handler is, for removal: the target object and the function. Two handlers
/// made from the same member function of the same object, or the same lambda type
/// bound to the same owner, are the same handler.
struct HandlerKey {
    const void* target = nullptr;
    const std::type_info* function = nullptr;                  // member-function type or lambda type
    unsigned char member[sizeof(void(HandlerKey::*)())] = {};  // bytes of a member pointer

    bool operator==(const HandlerKey& o) const {
        return target == o.target && function && o.function && *function == *o.function &&
               std::memcmp(member, o.member, sizeof member) == 0;
    }
};

/// A handler of an event carrying Args: a callable plus the key that identifies it.
template <class... Args>
class EventHandler {
public:
    using Function = std::function<void(Args...)>;

    /// A member function of `target`.
    template <class C, class M>
    requires std::is_member_function_pointer_v<M> EventHandler(C* target, M method)
        : fn_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {
        key_.target = target;
        key_.function = &typeid(M);
        static_assert(sizeof(M) <= sizeof key_.member);
        std::memcpy(key_.member, &method, sizeof(M));
    }

    /// A lambda or function object owned by `owner` (usually `this` of the caller).
    template <class F>
    requires std::is_invocable_v<F&, Args...> &&
        (!std::is_member_function_pointer_v<std::decay_t<F>>)EventHandler(const void* owner, F&& f)
        : fn_(std::forward<F>(f)) {
        key_.target = owner;
        key_.function = &typeid(std::decay_t<F>);
    }

    /// A free function.
    EventHandler(void (*f)(Args...)) : fn_(f) {  // NOLINT: implicit by design
        key_.target = reinterpret_cast<const void*>(f);
        key_.function = &typeid(f);
    }

    const HandlerKey& key() const { return key_; }
    const Function& function() const { return fn_; }

private:
    Function fn_;
    HandlerKey key_;
};

}  // namespace game

namespace game {

/// The parameter list of a member function, lambda or function object, decayed:
/// what an event handler made from it carries.
template <class T>
struct CallableArgs : CallableArgs<decltype(&T::operator())> {};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...)> {
    using Handler = EventHandler<std::decay_t<A>...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...) const> {
    using Handler = EventHandler<std::decay_t<A>...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...) noexcept> {
    using Handler = EventHandler<std::decay_t<A>...>;
};
template <class R, class C, class... A>
struct CallableArgs<R (C::*)(A...) const noexcept> {
    using Handler = EventHandler<std::decay_t<A>...>;
};

/// The class a member-function pointer belongs to.
template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
    using type = C;
};

/// A handler for a member function of `target`: MakeHandler(this, &UIMain::OnGold).
template <class C, class M>
requires std::is_member_function_pointer_v<M>
auto MakeHandler(C* target, M method) { return typename CallableArgs<M>::Handler(target, method); }
/// A handler for a lambda owned by `owner`: MakeHandler(this, [this](int v) { ... }).
template <class F>
requires(!std::is_member_function_pointer_v<std::decay_t<F>>) auto MakeHandler(const void* owner, F&& f) {
    return typename CallableArgs<std::decay_t<F>>::Handler(owner, std::forward<F>(f));
}

}  // namespace game
