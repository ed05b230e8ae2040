#pragma once
// A publish/subscribe bus for one kind of event record. Post delivers the event now, to every
// subscriber in the order they subscribed; the game decides per call site whether to post now
// or to hand the post to the main-thread queue.
//
// Subscribing and unsubscribing during a post are safe: a new subscriber first hears the next
// post, and a removed one is not called again, not even later in the current post.
// A subscription lasts as long as its Subscription token (or, for Listen, as long as its owner).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/time/Guarded.h"

namespace engine {

namespace detail {
// The part of a bus a token needs to end its subscription.
class BusCore {
public:
    virtual ~BusCore() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};
}  // namespace detail

// Ends its subscription when destroyed or reset. Movable, not copyable; outliving its bus is
// harmless.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::BusCore> bus, std::uint64_t id) : bus_(std::move(bus)), id_(id) {}
    Subscription(Subscription&& other) noexcept : bus_(std::move(other.bus_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            bus_ = std::move(other.bus_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto bus = bus_.lock(); bus && id_) bus->Unsubscribe(id_);
        bus_.reset();
        id_ = 0;
    }
    [[nodiscard]] bool Active() const { return id_ != 0 && !bus_.expired(); }

private:
    std::weak_ptr<detail::BusCore> bus_;
    std::uint64_t id_ = 0;
};

template <class Event>
class EventBus {
public:
    using Handler = std::function<void(const Event&)>;

    EventBus() : core_(std::make_shared<Core>()) {}
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // With an owner, the handler is also skipped once the owner is gone.
    [[nodiscard]] Subscription Subscribe(Handler handler, Object* owner = nullptr) {
        return Subscription(core_, core_->Add(std::move(handler), owner));
    }
    // Lasts as long as owner: no token to keep.
    void Listen(Object& owner, Handler handler) { core_->Add(std::move(handler), &owner); }

    void Post(const Event& event) {
        // Held, so that a handler clearing the bus does not delete the list being walked.
        const std::shared_ptr<Core> core = core_;
        core->Post(event);
    }

    [[nodiscard]] std::size_t SubscriberCount() const { return core_->Count(); }
    // Ends every subscription (their tokens become inactive), also for the rest of a post that
    // is under way.
    void Clear() {
        core_->EndAll();
        core_ = std::make_shared<Core>();
    }

private:
    class Core final : public detail::BusCore {
    public:
        std::uint64_t Add(Handler handler, Object* owner) {
            const std::uint64_t id = nextId_++;
            slots_.push_back(Slot{id, std::move(handler), Handle<Object>(owner)});
            return id;
        }

        void Unsubscribe(std::uint64_t id) override {
            for (Slot& slot : slots_)
                if (slot.id == id) slot.id = 0;
            if (depth_ == 0) Compact();
        }

        void Post(const Event& event) {
            // Subscribers added during this post sit past `count` and first hear the next one.
            const std::size_t count = slots_.size();
            ++depth_;
            for (std::size_t i = 0; i < count; ++i) {
                Slot& slot = slots_[i];
                if (slot.id == 0) continue;
                if (slot.owner.Expired()) {
                    slot.id = 0;
                    continue;
                }
                RunGuarded("event handler", slot.handler, event);
            }
            if (--depth_ == 0) Compact();
        }

        void EndAll() {
            for (Slot& slot : slots_) slot.id = 0;
        }

        [[nodiscard]] std::size_t Count() const {
            std::size_t live = 0;
            for (const Slot& slot : slots_) live += slot.id != 0 && !slot.owner.Expired();
            return live;
        }

    private:
        struct Slot {
            std::uint64_t id;
            Handler handler;
            Handle<Object> owner;
        };

        void Compact() {
            std::erase_if(slots_, [](const Slot& s) { return s.id == 0 || s.owner.Expired(); });
        }

        // A deque, so that a handler subscribing during a post does not move the running one.
        std::deque<Slot> slots_;
        std::uint64_t nextId_ = 1;
        int depth_ = 0;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace engine
