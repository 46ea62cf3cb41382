#include "ui/logic/title_share.hpp"

#include "core/record_list.hpp"
#include "ui/logic/list_contents.hpp"

namespace quenlor::ui::logic {

namespace {

// True when the titles are those of the other rule too.
bool readTitles(const Value& table, TitleRule rule, std::vector<std::string>& titles) {
  if (rule == TitleRule::EveryRecord) return recordTitlesInto(table, titles);
  listEntryTitlesInto(table, titles);
  return titles.size() == table.size();  // every entry gave one
}

}  // namespace

const std::vector<std::string>& TitleShare::titles(const Value& table, TitleRule rule) {
  if (depth_ == 0) {
    // Nothing to share with: the table is not held.
    readTitles(table, rule, loose_);
    return loose_;
  }
  for (std::size_t i = 0; i < used_; ++i) {
    const Entry& e = entries_[i];
    if ((e.rule == rule || e.bothRules) && e.table.sameList(table)) return e.titles;
  }
  if (used_ == entries_.size()) entries_.emplace_back();
  Entry& e = entries_[used_++];
  e.table = table;
  e.rule = rule;
  e.bothRules = readTitles(table, rule, e.titles);
  return e.titles;
}

void TitleShare::release() {
  for (std::size_t i = 0; i < used_; ++i) entries_[i].table = Value();
  used_ = 0;
}

std::int64_t TitleShare::firstTitled(const Value& table, std::string_view title) {
  const Value wanted = Value::text(title);
  if (depth_ == 0) return findFieldOrClass(table, wanted);
  // A record whose field 1 equals the text shows that text as its title, so
  // only records with that title can match; the record itself decides.
  const std::vector<std::string>& shown = titles(table, TitleRule::EveryRecord);
  const Value* records = table.elementsData();
  if (!records) return 0;  // a packed table holds numbers, which have no fields
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != title) continue;
    const Value& record = records[i];
    if (!record.isList() || record.empty()) continue;
    if (record[0] == wanted) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

}  // namespace quenlor::ui::logic
