#pragma once
// A list of callbacks invoked together (a button's onClick, a toggle's onValueChanged). A
// listener added or removed while the list is invoked takes effect at the next invocation.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    void AddListener(Callback callback) {
        if (callback) callbacks_.push_back(std::move(callback));
    }
    void RemoveAllListeners() { callbacks_.clear(); }
    [[nodiscard]] std::size_t size() const { return callbacks_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = callbacks_;
        for (const auto& callback : snapshot) callback(args...);
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace engine
