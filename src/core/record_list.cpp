/*
 * Finds records in tables by the value of a field, and builds changed tables from the results. The
 * keyed lookups pass through findByField, which applies the guard rule and tries an index for
 * field 1 before it falls back on the linear scan in firstField. searchField, findFieldOrClass and
 * removeAction call firstField directly, so they can match 0 and {}. Positions count from 1
 * outside and from 0 inside, hence the + 1 on results and the - 1 on arguments.
 */
#include "core/record_list.hpp"

#include <cmath>
#include <limits>

#include "core/weighted.hpp"
#include "core/words.hpp"

namespace quenlor {

namespace {

// Whole part of a position or field number; lists and NaN give 0.
std::int64_t whole(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

// Field k (0-based) of a record equals value; false when the record is not a
// list or has no such field.
bool fieldEquals(const Value& record, std::size_t k, const Value& value) {
  if (!record.isList() || k >= record.size()) return false;
  // A record stored as values is compared in place. A packed one such as {3,7} gives no pointer
  // and is read by index.
  if (const Value* d = record.elementsData()) return d[k] == value;
  return record[k] == value;
}

// Records of a table without copying them; a packed list holds numbers only,
// which have no fields.
struct Records {
  // Borrowed from the list, so it holds only until that list is changed. It must stay declared
  // before n, whose initialiser reads it.
  const Value* data;
  std::size_t n;
  explicit Records(const Value& list) : data(list.elementsData()), n(data ? list.size() : 0) {}
};

std::int64_t firstField(const Value& list, std::size_t k, const Value& value) {
  Records r(list);
  for (std::size_t i = 0; i < r.n; ++i)
    if (fieldEquals(r.data[i], k, value)) return static_cast<std::int64_t>(i + 1);
  return 0;
}

}  // namespace

bool isGuardedKey(const Value& value) {
  if (value.isList()) return value.empty();
  return value == Value(0);
}

std::int64_t findByField(const Value& list, const Value& value, const Value& n) {
  std::int64_t field = whole(n);
  // Guarded values leave here, before the index is asked, so both search paths obey the same rule.
  if (field < 1 || list.empty() || isGuardedKey(value)) return 0;
  if (field == 1) {
    std::int64_t pos = 0;
    if (indexedFirstKey(list, value, pos)) return pos;
  }
  return firstField(list, static_cast<std::size_t>(field - 1), value);
}

std::int64_t findByKey(const Value& table, const Value& key) { return findByField(table, key, 1); }

std::int64_t findSignalFile(const Value& signalFiles, const Value& path) { return findByField(signalFiles, path, 1); }

std::int64_t findPlanningSignal(const Value& planning, const Value& name) { return findByField(planning, name, 1); }

std::int64_t findTitle(const Value& aspectualLogic, const Value& title) {
  return findByField(aspectualLogic, title, 1);
}

std::int64_t findAction(const Value& actions, const Value& title) {
  // The guard below tests the lower-cased title, the form that is compared. Each record's title is
  // lower-cased again on every call.
  Value wanted = toLowerCase(title);
  if (actions.empty() || isGuardedKey(wanted)) return 0;
  Records r(actions);
  for (std::size_t i = 0; i < r.n; ++i) {
    const Value& rec = r.data[i];
    if (!rec.isList() || rec.size() < 2) continue;
    if (toLowerCase(rec[1]) == wanted) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

std::int64_t findBySubField(const Value& list, const Value& value, const Value& n, const Value& m) {
  std::int64_t fn = whole(n), fm = whole(m);
  if (fn < 1 || fm < 1 || list.empty() || isGuardedKey(value)) return 0;
  Records r(list);
  for (std::size_t i = 0; i < r.n; ++i) {
    const Value& rec = r.data[i];
    if (!rec.isList() || rec.size() < static_cast<std::uint64_t>(fn)) continue;
    // For a link {{5,7},1} with n = 1 and m = 2, this takes {5,7} and compares its element 1, the
    // 7. fieldEquals turns down an inner field that is a number or too short.
    if (fieldEquals(rec[static_cast<std::size_t>(fn - 1)], static_cast<std::size_t>(fm - 1), value))
      return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

std::int64_t findFieldOrClass(const Value& list, const Value& value) { return firstField(list, 0, value); }

std::int64_t searchField(const Value& list, const Value& n, const Value& value) {
  std::int64_t field = whole(n);
  if (field < 1) return 0;
  return firstField(list, static_cast<std::size_t>(field - 1), value);
}

std::int64_t findElement(const Value& list, const Value& value) {
  std::int64_t position = 0;
  forEachElement(list, [&](std::size_t i, const Value& e) {
    if (e == value) {
      position = static_cast<std::int64_t>(i + 1);
      return false;
    }
    return true;
  });
  return position;
}

std::int64_t isRecursiveWord(const Value& recursiveWords, const Value& word) {
  return findElement(recursiveWords, word);
}

Value findLinks(const Value& linkTable, const Value& value, const Value& side) {
  Value out = Value::list();
  // Stricter than whole(): a side of 1.5 gives no links instead of counting as 1.
  std::int64_t s = side.isNumber() && side.isWhole() ? side.asInt() : 0;
  if (s != 1 && s != 2) return out;
  Records r(linkTable);
  for (std::size_t i = 0; i < r.n; ++i) {
    const Value& rec = r.data[i];
    if (!rec.isList() || rec.empty()) continue;
    if (fieldEquals(rec[0], static_cast<std::size_t>(s - 1), value)) out.push(Value(static_cast<std::int64_t>(i + 1)));
  }
  return out;
}

Value addUnique(Value list, const Value& value) {
  if (findElement(list, value) == 0) list.push(value);
  return list;
}

Value addUniqueBySecond(Value list, const Value& record) {
  if (record.isList() && record.size() >= 2) {
    Value second = record[1];
    // r points into list's storage, which a push may move, so the scan ends before the push below.
    Records r(list);
    for (std::size_t i = 0; i < r.n; ++i)
      if (fieldEquals(r.data[i], 1, second)) return list;
  }
  list.push(record);
  return list;
}

Value addKeyIfMissing(Value list, const Value& key) {
  // The guarded lookup answers 0 for a key of 0 or {}, so such a key is appended on every call.
  if (findPlanningSignal(list, key) == 0) list.push(Value::list({key, Value::list()}));
  return list;
}

Value pairProduct(Value result, const Value& a, const Value& b) {
  std::size_t na = a.size(), nb = b.size();
  for (std::size_t i = 0; i < na; ++i) {
    Value x = a[i];
    if (!x.isList() || x.empty()) continue;
    for (std::size_t j = 0; j < nb; ++j) {
      Value y = b[j];
      if (!y.isList() || y.empty()) continue;
      result.push(Value::list({x, y}));
    }
  }
  return result;
}

Value mergeRecord(Value list, const Value& wrapped) {
  Value record = wrapped[0];
  if (!record.isList() || record.size() < 2) return list;
  Value key = record[0];
  Value items = record[1];
  if (!items.isList() || items.empty()) return list;
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Value rec = list[i];
    if (!rec.isList() || rec.size() < 2 || !(rec[0] == key)) continue;
    Value own = rec[1];
    if (!own.isList()) continue;  // a field 2 that is no list has nothing to merge into
    bool changed = false;
    for (const Value& x : items) {
      // own grows during the loop, so a repeated item is added once: own {1,2} with items {2,3,3}
      // becomes {1,2,3}.
      if (findElement(own, x) == 0) {
        own.push(x);
        changed = true;
      }
    }
    // Writing back only after a change spares a shared list the copy that set would make.
    if (changed) {
      rec.set(1, std::move(own));
      list.set(i, std::move(rec));
    }
  }
  return list;
}

Value clearSeq(Value list, const Value& i) {
  std::int64_t pos = whole(i);
  // Tests i itself, not pos: 0.5 has whole part 0 but is not 0, so it still empties a list of one
  // element and leaves a longer one unchanged.
  if (i.isNumber() && i == Value(0)) return list;
  std::size_t k = list.size();
  if (k <= 1) return Value::list();
  if (pos < 1 || static_cast<std::uint64_t>(pos) > k) return list;
  list.erase(static_cast<std::size_t>(pos - 1));
  return list;
}

Value removeAction(Value actions, const Value& title) {
  // Unlike findAction, this match is case-sensitive and unguarded.
  std::int64_t pos = firstField(actions, 1, title);
  if (pos) actions.erase(static_cast<std::size_t>(pos - 1));
  return actions;
}

Value elementAt(const Value& list, const Value& position) { return list.at1(whole(position)); }

std::int64_t isBlank(const Value& value) { return value.isNumber() || value.empty() ? 1 : 0; }

Value roundHalfUp(const Value& x) {
  if (x.isInt()) return x;
  if (!x.isDouble()) return Value(0);
  double r = std::floor(x.asDouble() + 0.5);
  // The bounds lie just inside the 64-bit range, about 9.22e18, so the cast is defined. Larger
  // results, infinities and NaN stay floating-point.
  if (std::isfinite(r) && r >= -9.2e18 && r <= 9.2e18) return Value(static_cast<std::int64_t>(r));
  return Value(r);
}

std::int64_t flipFlag(const Value& flag) { return flag.isNumber() && flag == Value(0) ? 1 : 0; }

}  // namespace quenlor
