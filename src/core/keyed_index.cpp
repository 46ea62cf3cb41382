#include "core/keyed_index.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/words.hpp"

namespace quenlor {

namespace {

// Below this many elements a linear search beats building an index.
constexpr std::size_t kIndexMinElements = 64;
constexpr std::size_t kMaxIndexes = 96;

std::optional<Value> keyOf(const Value& element, IndexKey kind) {
  switch (kind) {
    case IndexKey::Element:
      return element;
    case IndexKey::Field1:
      if (element.isList() && element.size() >= 1) return element[0];
      return std::nullopt;
    case IndexKey::Field2:
      if (element.isList() && element.size() >= 2) return element[1];
      return std::nullopt;
    case IndexKey::Field2Lower:
      if (element.isList() && element.size() >= 2) return toLowerCase(element[1]);
      return std::nullopt;
  }
  return std::nullopt;
}

struct KeyedIndex {
  Value snapshot;  // holds the storage so that it cannot change in place
  const void* id = nullptr;
  IndexKey kind = IndexKey::Element;
  std::unordered_multimap<std::size_t, std::uint32_t> positions;  // key hash -> 1-based position
  std::uint64_t lastUse = 0;

  void add(const Value& element, std::int64_t pos) {
    if (auto k = keyOf(element, kind)) positions.emplace(k->hash(), static_cast<std::uint32_t>(pos));
  }
  void remove(const Value& element, std::int64_t pos) {
    auto k = keyOf(element, kind);
    if (!k) return;
    auto [from, to] = positions.equal_range(k->hash());
    for (auto it = from; it != to; ++it)
      if (it->second == pos) {
        positions.erase(it);
        return;
      }
  }
  void build(const Value& list) {
    positions.reserve(list.size() * 2);
    for (std::size_t i = 0; i < list.size(); ++i) add(list[i], static_cast<std::int64_t>(i + 1));
  }
  bool matches(const Value& list, std::int64_t p, const Value& key) const {
    auto k = keyOf(list[static_cast<std::size_t>(p - 1)], kind);
    return k && *k == key;
  }
  std::vector<std::int64_t> all(const Value& list, const Value& key) const {
    std::vector<std::int64_t> out;
    auto [from, to] = positions.equal_range(key.hash());
    for (auto it = from; it != to; ++it)
      if (matches(list, it->second, key)) out.push_back(it->second);
    std::sort(out.begin(), out.end());
    return out;
  }
  std::int64_t first(const Value& list, const Value& key) const {
    std::int64_t best = 0;
    auto [from, to] = positions.equal_range(key.hash());
    for (auto it = from; it != to; ++it) {
      std::int64_t p = it->second;
      if ((best == 0 || p < best) && matches(list, p, key)) best = p;
    }
    return best;
  }
};

class IndexCache {
 public:
  KeyedIndex* findOrBuild(const Value& list, IndexKey kind) {
    const void* id = list.identity();
    if (!id) return nullptr;
    for (auto& e : entries_)
      if (e->id == id && e->kind == kind) {
        e->lastUse = ++tick_;
        return e.get();
      }
    if (list.size() < kIndexMinElements) return nullptr;
    if (entries_.size() >= kMaxIndexes) {
      auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                     [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
      entries_.erase(oldest);
    }
    auto e = std::make_unique<KeyedIndex>();
    e->kind = kind;
    e->build(list);
    e->snapshot = list;
    e->id = id;
    e->lastUse = ++tick_;
    entries_.push_back(std::move(e));
    return entries_.back().get();
  }

  // Every index of the list's storage, references let go so that the list
  // can change in place; hold() takes them again.
  std::vector<KeyedIndex*> release(const Value& list) {
    std::vector<KeyedIndex*> out;
    const void* id = list.identity();
    if (!id) return out;
    for (auto& e : entries_)
      if (e->id == id) {
        e->snapshot = Value();
        e->id = nullptr;
        out.push_back(e.get());
      }
    return out;
  }
  static void hold(const std::vector<KeyedIndex*>& indexes, const Value& list) {
    for (KeyedIndex* e : indexes) {
      e->snapshot = list;
      e->id = list.identity();
    }
  }

  void clear() { entries_.clear(); }

 private:
  std::vector<std::unique_ptr<KeyedIndex>> entries_;
  std::uint64_t tick_ = 0;
};

IndexCache& cache() {
  thread_local IndexCache c;
  return c;
}

std::int64_t linearFirst(const Value& list, IndexKey kind, const Value& key) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto k = keyOf(list[i], kind);
    if (k && *k == key) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

bool isPosition(const Value& list, std::int64_t p) {
  return list.isList() && p >= 1 && static_cast<std::uint64_t>(p) <= list.size();
}

}  // namespace

std::int64_t findIndexed(const Value& list, IndexKey kind, const Value& key) {
  if (!list.isList()) return 0;
  if (KeyedIndex* idx = cache().findOrBuild(list, kind)) return idx->first(list, key);
  return linearFirst(list, kind, key);
}

std::vector<std::int64_t> findAllIndexed(const Value& list, IndexKey kind, const Value& key) {
  if (!list.isList()) return {};
  if (KeyedIndex* idx = cache().findOrBuild(list, kind)) return idx->all(list, key);
  std::vector<std::int64_t> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto k = keyOf(list[i], kind);
    if (k && *k == key) out.push_back(static_cast<std::int64_t>(i + 1));
  }
  return out;
}

void pushIndexed(Value& list, const Value& element) {
  auto indexes = cache().release(list);
  list.push(element);
  const auto pos = static_cast<std::int64_t>(list.size());
  for (KeyedIndex* e : indexes) e->add(element, pos);
  IndexCache::hold(indexes, list);
}

void eraseIndexed(Value& list, std::int64_t position) {
  if (!isPosition(list, position)) return;
  const Value old = list[static_cast<std::size_t>(position - 1)];
  const bool last = static_cast<std::size_t>(position) == list.size();
  auto indexes = cache().release(list);
  list.erase(static_cast<std::size_t>(position - 1));
  for (KeyedIndex* e : indexes) {
    e->remove(old, position);
    // Elements behind the removed one move up by one place.
    if (!last)
      for (auto& [hash, pos] : e->positions)
        if (pos > position) --pos;
  }
  IndexCache::hold(indexes, list);
}

void setIndexed(Value& list, std::int64_t position, const Value& element) {
  if (!isPosition(list, position)) return;
  const Value old = list[static_cast<std::size_t>(position - 1)];
  auto indexes = cache().release(list);
  list.set(static_cast<std::size_t>(position - 1), element);
  for (KeyedIndex* e : indexes) {
    e->remove(old, position);
    e->add(element, position);
  }
  IndexCache::hold(indexes, list);
}

bool addUniqueElement(Value& list, const Value& element) {
  if (findIndexed(list, IndexKey::Element, element) != 0) return false;
  pushIndexed(list, element);
  return true;
}

std::int64_t removeFirstElement(Value& list, const Value& element) {
  std::int64_t at = findIndexed(list, IndexKey::Element, element);
  if (at) eraseIndexed(list, at);
  return at;
}

void dropKeyedIndexes() { cache().clear(); }

}  // namespace quenlor
