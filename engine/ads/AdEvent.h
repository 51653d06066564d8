#pragma once
// AdEvent: one event of an ad object (loaded, failed to load, closed ...). Handlers are
// added and removed from any thread and called on the thread that raises the event,
// which for every SDK is the SDK's own callback thread, never the game's main thread.
//
//   int token = ad->onAdClosed.Subscribe([] { ... });
//   ad->onAdClosed.Unsubscribe(token);
//
// Raise calls the handlers outside the event's lock, so a handler may subscribe,
// unsubscribe or raise again. A handler removed while a raise is under way on another
// thread may still be called once by that raise; handlers must therefore only touch
// state that outlives them (the ad helper's handlers only log and queue work).

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdEvent() = default;
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  // Subscribe: adds a handler; returns the token that removes it. An empty function is
  // not added (token 0).
  int Subscribe(Handler handler) {
    if (!handler) return 0;
    std::lock_guard<std::mutex> guard(mutex_);
    const int token = nextToken_++;
    handlers_.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }

  // Unsubscribe: removes the handler of `token`; an unknown token is ignored.
  void Unsubscribe(int token) {
    std::lock_guard<std::mutex> guard(mutex_);
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [token](const Entry& e) { return e.token == token; }),
                    handlers_.end());
  }

  // Clear: removes every handler.
  void Clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    handlers_.clear();
  }

  int HandlerCount() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return static_cast<int>(handlers_.size());
  }

  // Raise: calls every handler subscribed when the raise began, in subscription order.
  // An exception from a handler propagates to the raiser; later handlers are skipped.
  void Raise(Args... args) const {
    std::vector<std::shared_ptr<Handler>> snapshot;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      snapshot.reserve(handlers_.size());
      for (const auto& entry : handlers_) snapshot.push_back(entry.handler);
    }
    for (const auto& handler : snapshot) (*handler)(args...);
  }

 private:
  struct Entry {
    int token;
    std::shared_ptr<Handler> handler;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> handlers_;
  int nextToken_ = 1;
};

}  // namespace engine::ads
