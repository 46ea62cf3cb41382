#pragma once
// A repaint of the Logic Window refills many lists with the titles of the
// same few tables (the fields list of two windows, the class lists, four
// title lists...). While a TitleShare::Scope lives, each table's titles are
// read once and handed to every list that shows them. An entry keeps a copy
// of its table: the table's storage then stays alive, so an unchanged
// identity really is the unchanged table, and a table changed meanwhile is
// copied on write and read afresh. Once the scope ends no table is held;
// the title vectors keep their room for the next repaint, which would
// otherwise ask the system for fresh pages for tens of thousands of titles
// every time.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor::ui::logic {

enum class TitleRule {
  EveryRecord,    // field 1 of every record, "" for a record without one
  NonEmptyLists,  // field 1 of every entry that is a non-empty list
};

class TitleShare {
 public:
  class Scope {
   public:
    explicit Scope(TitleShare& share) : share_(share) { ++share_.depth_; }
    ~Scope() {
      if (--share_.depth_ == 0) share_.release();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    TitleShare& share_;
  };

  // The titles of table by rule, in table order. The reference lasts until
  // the next call outside a scope, or until the scope ends.
  const std::vector<std::string>& titles(const Value& table, TitleRule rule);
  // The 1-based position of the first record whose field 1 is that text,
  // as findFieldOrClass finds it; 0 when none. Within a scope the shared
  // titles pick the candidates, so the records are not walked again.
  std::int64_t firstTitled(const Value& table, std::string_view title);

 private:
  struct Entry {
    Value table;
    TitleRule rule = TitleRule::EveryRecord;
    bool bothRules = false;  // every entry is a non-empty list: the rules agree
    std::vector<std::string> titles;
  };
  void release();
  std::deque<Entry> entries_;       // references stay valid as entries are added
  std::size_t used_ = 0;            // entries_[0, used_) hold tables
  std::vector<std::string> loose_;  // titles read outside a scope
  int depth_ = 0;
};

}  // namespace quenlor::ui::logic
