#pragma once

#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/util/object.h"

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    bool hasHandlers() const;

    /// Ends the latest subscription of this method of this owner, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast(owner, IdentityOf(method));
    }
    /// Ends every subscription of the owner, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear();

protected:
    using Identity = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void* arguments)>;

    template <class Method>
    static Identity IdentityOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), &method, sizeof(Method));
        return identity;
    }

    void Subscribe(const Object* owner, const Identity& identity, Call call);
    void Dispatch(const void* arguments) const;

private:
    struct Subscription;
    using List = std::vector<std::shared_ptr<Subscription>>;

    void RemoveLast(const Object* owner, const Identity& identity);

    std::shared_ptr<const List> _subscriptions;  // Replaced, never edited, so that a raise can keep walking its list.
};

/// A multicast callback. A subscription belongs to an owner and ends with it. Handlers run in the order added and may
/// subscribe (heard from the next raise), unsubscribe (at once) or destroy anything, the sender included.
template <class... Arguments>
class Event : public EventBase {
public:
    /// The handler is a method of the owner or a lambda, taking either all of the arguments or none.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Subscribe(owner, IdentityOf(handler), Erase(handler, owner));
        } else {
            Subscribe(owner, {}, Erase(std::move(handler)));
        }
    }

    /// Like Add, but a method that is subscribed already stays subscribed once.
    template <class Owner, class Method>
    void AddUnique(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void Raise(Arguments... arguments) const {
        const Packed packed(arguments...);
        Dispatch(&packed);
    }

private:
    using Packed = std::tuple<Arguments&...>;

    template <class Handler, class... Self>
    static Call Erase(Handler handler, Self... self) {
        return [handler = std::move(handler), self...]([[maybe_unused]] const void* packed) mutable {
            if constexpr (std::is_invocable_v<Handler&, Self..., Arguments&...>) {
                std::apply([&](auto&... arguments) { std::invoke(handler, self..., arguments...); },
                           *static_cast<const Packed*>(packed));
            } else {
                std::invoke(handler, self...);
            }
        };
    }
};
