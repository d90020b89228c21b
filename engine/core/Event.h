// A multicast event whose subscriptions have an identity: the owner plus the handler.
//
// Add appends a subscription (a second Add of the same identity adds it twice, so the usual
// "Remove, then Add" makes a subscription idempotent); Remove takes out one matching
// subscription; RemoveAll(owner) takes out all of an owner's, the one call for OnDisable or
// OnDestroy. Invoke calls handlers synchronously in subscription order; a handler may add or
// remove subscriptions during a call: removed ones are not called any more, added ones are
// called from the next Invoke on.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes a member function of owner.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        add(owner, keyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        remove(owner, keyOf(method));
    }
    /// Subscribes a callable under an explicit identity (owner, key).
    void Add(const void* owner, const void* key, Handler handler) { add(owner, keyOf(key), std::move(handler)); }
    void Remove(const void* owner, const void* key) { remove(owner, keyOf(key)); }
    /// Removes every subscription of owner.
    void RemoveAll(const void* owner) {
        for (auto& s : mSubscriptions) {
            if (s.Owner == owner) s.Alive = false;
        }
        compact();
    }
    void Clear() {
        for (auto& s : mSubscriptions) s.Alive = false;
        compact();
    }
    bool Empty() const {
        return std::none_of(mSubscriptions.begin(), mSubscriptions.end(), [](const auto& s) { return s.Alive; });
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(mSubscriptions.begin(), mSubscriptions.end(), [](const auto& s) { return s.Alive; }));
    }

    void Invoke(Args... args) {
        ++mDepth;
        const std::size_t n = mSubscriptions.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (mSubscriptions[i].Alive) {
                auto handler = mSubscriptions[i].Call;  // keeps the handler alive if the vector grows
                (*handler)(args...);
            }
        }
        --mDepth;
        compact();
    }

private:
    using Key = std::vector<unsigned char>;

    struct Subscription {
        const void* Owner;
        Key Id;
        std::shared_ptr<Handler> Call;
        bool Alive;
    };

    template <class M>
    static Key keyOf(M method) {
        Key key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    void add(const void* owner, Key id, Handler handler) {
        mSubscriptions.push_back({owner, std::move(id), std::make_shared<Handler>(std::move(handler)), true});
    }
    void remove(const void* owner, const Key& id) {
        for (auto& s : mSubscriptions) {
            if (s.Alive && s.Owner == owner && s.Id == id) {
                s.Alive = false;
                break;
            }
        }
        compact();
    }
    void compact() {
        if (mDepth == 0) {
            std::erase_if(mSubscriptions, [](const auto& s) { return !s.Alive; });
        }
    }

    std::vector<Subscription> mSubscriptions;
    int mDepth = 0;
};

}  // namespace engine
