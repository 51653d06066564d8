#pragma once
// OrderedMap: a map that enumerates in the order of the .NET generic dictionary.
//
// Entries live in a slot array in the order they were added. Remove frees a slot and
// the next Add fills the slot freed last, so "remove a, add b" puts b where a was.
// Saved outfits and the binary dictionary files depend on exactly this order.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    const_iterator() = default;
    reference operator*() const { return *(*slots_)[index_]; }
    pointer operator->() const { return &*(*slots_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      SkipFree();
      return *this;
    }
    const_iterator operator++(int) {
      auto copy = *this;
      ++*this;
      return copy;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    friend class OrderedMap;
    const_iterator(const std::vector<std::optional<value_type>>* slots, std::size_t index)
        : slots_(slots), index_(index) {
      SkipFree();
    }
    void SkipFree() {
      while (index_ < slots_->size() && !(*slots_)[index_]) ++index_;
    }
    const std::vector<std::optional<value_type>>* slots_ = nullptr;
    std::size_t index_ = 0;
  };

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> pairs) {
    for (const auto& [key, value] : pairs) Set(key, value);
  }

  // Set: overwrites the value of an existing key in its slot, or adds the key.
  void Set(const K& key, V value) {
    if (auto found = index_.find(key); found != index_.end()) {
      slots_[found->second]->second = std::move(value);
      ++version_;
      return;
    }
    Insert(key, std::move(value));
  }

  // Add: adds a new key. Returns false and changes nothing when the key is already there.
  bool Add(const K& key, V value) {
    if (index_.count(key)) return false;
    Insert(key, std::move(value));
    return true;
  }

  // Remove: frees the key's slot. Returns false when the key is absent.
  bool Remove(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    slots_[found->second].reset();
    freeSlots_.push_back(found->second);
    index_.erase(found);
    ++version_;
    return true;
  }

  void Clear() {
    if (!slots_.empty()) ++version_;
    slots_.clear();
    freeSlots_.clear();
    index_.clear();
  }

  const V* Find(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &slots_[found->second]->second;
  }
  V* Find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &slots_[found->second]->second;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  std::size_t Size() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }

  // SlotCount: slots used so far, free ones included (the dictionary's internal count).
  std::size_t SlotCount() const { return slots_.size(); }
  // Version: how many changes (adds, removes, sets) the map has seen, as .NET counts them.
  int Version() const { return version_; }

  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  // Keys in enumeration order.
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Size());
    for (const auto& pair : *this) keys.push_back(pair.first);
    return keys;
  }

  // Equal when the same pairs stand in the same enumeration order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.Size() == b.Size() && std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Insert(const K& key, V value) {
    std::size_t slot;
    if (!freeSlots_.empty()) {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
      slots_[slot].emplace(key, std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, slot);
    ++version_;
  }

  std::vector<std::optional<value_type>> slots_;
  std::vector<std::size_t> freeSlots_;  // last freed at the back
  std::unordered_map<K, std::size_t> index_;
  int version_ = 0;
};

}  // namespace engine
