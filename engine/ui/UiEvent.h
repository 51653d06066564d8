#pragma once
// UiEvent<Args...>: the listeners of a widget event (a click, a value change).
//
// Listeners come in two kinds, as on a screen template: persistent ones, set when the
// template is built (AddPersistentListener), and runtime ones added by code
// (AddListener). RemoveAllListeners removes only the runtime ones; Invoke calls the
// persistent listeners first, then the runtime ones, each in the order added.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // AddListener: a runtime listener. Returns an id for RemoveListener.
  int AddListener(Listener listener) { return Add(runtime_, std::move(listener)); }
  // AddPersistentListener: a listener that belongs to the template; code cannot remove it
  // with RemoveAllListeners.
  int AddPersistentListener(Listener listener) { return Add(persistent_, std::move(listener)); }
  // RemoveListener: removes one listener of either kind; unknown ids are ignored.
  void RemoveListener(int id) {
    std::erase_if(runtime_, [&](const Entry& e) { return e.id == id; });
    std::erase_if(persistent_, [&](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { runtime_.clear(); }

  std::size_t RuntimeListenerCount() const { return runtime_.size(); }
  std::size_t PersistentListenerCount() const { return persistent_.size(); }

  // Invoke: calls every listener. A listener added or removed during the call takes effect
  // from the next call. Exceptions pass to the caller (the widget logs them).
  void Invoke(Args... args) const {
    std::vector<Listener> calls;
    calls.reserve(persistent_.size() + runtime_.size());
    for (const Entry& e : persistent_) calls.push_back(e.listener);
    for (const Entry& e : runtime_) calls.push_back(e.listener);
    for (const Listener& call : calls)
      if (call) call(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  int Add(std::vector<Entry>& list, Listener listener) {
    list.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  int lastId_ = 0;
};

}  // namespace engine
