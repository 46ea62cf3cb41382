#include "ui/logic/list_contents.hpp"

#include "core/logic_records.hpp"
#include "core/record_list.hpp"

namespace quenlor::ui::logic {

namespace {

// The first record whose field 1 is the text; an empty Value when none.
Value recordTitled(const Value& table, std::string_view title) {
  std::int64_t at = findFieldOrClass(table, Value::text(title));
  return at > 0 ? table.at1(at) : Value();
}

std::vector<std::string> aspectWords(const Value& vocabulary, const Value& aspects) {
  std::vector<std::string> words;
  if (!aspects.isList()) return words;
  words.reserve(aspects.size());
  for (std::size_t i = 0; i < aspects.size(); ++i) words.push_back(vocabularyWord(vocabulary, aspects[i][0]));
  return words;
}

}  // namespace

std::string vocabularyWord(const Value& vocabulary, const Value& position) {
  if (!position.isNumber()) return "";
  return toString(vocabulary.at1(position.asInt())[0]);
}

std::vector<std::string> recordTitles(const Value& table) {
  std::vector<std::string> titles;
  recordTitlesInto(table, titles);
  return titles;
}

bool recordTitlesInto(const Value& table, std::vector<std::string>& titles) {
  titles.clear();
  titles.reserve(table.size());
  bool everyOneARecord = true;
  // Read in place: copying each record and its title would touch their
  // reference counts, tens of thousands of times a refill. A packed list
  // holds numbers only, none of them a record.
  const Value* records = table.elementsData();
  const std::size_t ahead = records ? table.size() : 0;
  constexpr std::size_t kAhead = 8;
  forEachElement(table, [&](std::size_t i, const Value& record) {
    // The records lie all over the heap: start loading the ones a few places
    // ahead (the record, then its title) instead of waiting for each.
    if (i + 2 * kAhead < ahead)
      if (const void* rep = records[i + 2 * kAhead].identity()) __builtin_prefetch(rep);
    if (i + kAhead < ahead)
      if (const Value* next = records[i + kAhead].elementsData(); next && !records[i + kAhead].empty())
        if (const void* rep = next[0].identity()) __builtin_prefetch(rep);
    const Value* fields = record.elementsData();
    everyOneARecord = everyOneARecord && record.isList() && !record.empty();
    std::string_view bytes;
    if (fields && !record.empty() && fields[0].bytesView(bytes))
      titles.emplace_back(bytes);
    else
      titles.push_back(toString(record[0]));
  });
  return everyOneARecord;
}

// Read in place: a refill of tens of thousands of sets then copies no record.
void listEntryTitlesInto(const Value& sets, std::vector<std::string>& titles) {
  titles.clear();
  titles.reserve(sets.size());
  const Value* entries = sets.elementsData();  // nullptr when packed: numbers, no sets
  const std::size_t ahead = entries ? sets.size() : 0;
  constexpr std::size_t kAhead = 8;
  forEachElement(sets, [&](std::size_t i, const Value& entry) {
    // Start loading the sets a few places ahead (the entry, then its title).
    if (i + 2 * kAhead < ahead)
      if (const void* rep = entries[i + 2 * kAhead].identity()) __builtin_prefetch(rep);
    if (i + kAhead < ahead)
      if (const Value* next = entries[i + kAhead].elementsData(); next && !entries[i + kAhead].empty())
        if (const void* rep = next[0].identity()) __builtin_prefetch(rep);
    if (!entry.isList() || entry.empty()) return;
    const Value* fields = entry.elementsData();
    std::string_view bytes;
    if (fields && fields[0].bytesView(bytes))
      titles.emplace_back(bytes);
    else
      titles.push_back(toString(entry[0]));
  });
}

std::vector<std::string> classUnitWords(const Value& classifications, const Value& vocabulary,
                                        std::string_view classTitle) {
  return classRecordUnitWords(recordTitled(classifications, classTitle), vocabulary);
}

std::vector<std::string> classRecordUnitWords(const Value& classRecord, const Value& vocabulary) {
  Value units = classRecord[1];
  std::vector<std::string> words;
  if (!units.isList()) return words;
  for (std::size_t i = 0; i < units.size(); ++i) words.push_back(vocabularyWord(vocabulary, units[i]));
  return words;
}

std::vector<std::string> fuzzyUnitLines(const Value& fuzzyLogic, const Value& vocabulary, std::string_view field) {
  return fuzzyRecordUnitLines(recordTitled(fuzzyLogic, field), vocabulary);
}

std::vector<std::string> fuzzyRecordUnitLines(const Value& fieldRecord, const Value& vocabulary) {
  Value units = fieldRecord[1];
  std::vector<std::string> lines;
  if (!units.isList()) return lines;
  for (std::size_t i = 0; i < units.size(); ++i) {
    Value unit = units[i];
    std::string line = vocabularyWord(vocabulary, unit[0]);
    if (unit[1] != Value(0)) line += "*";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> titleAspectWords(const Value& aspectualLogic, const Value& vocabulary,
                                          std::string_view title) {
  std::int64_t at = findTitle(aspectualLogic, Value::text(title));
  if (at <= 0) return {};
  return aspectWords(vocabulary, aspectualLogic.at1(at)[1]);
}

std::vector<std::string> partAspectWords(const Value& aspectualLogic, const Value& vocabulary, std::string_view title,
                                         std::string_view part) {
  std::int64_t at = findTitle(aspectualLogic, Value::text(title));
  if (at <= 0) return {};
  std::int64_t partAt = findPart(aspectualLogic, Value(at), Value::text(part));
  if (partAt <= 0) return {};
  return aspectWords(vocabulary, aspectualLogic.at1(at)[2].at1(partAt)[1]);
}

std::vector<std::string> titlePartNames(const Value& aspectualLogic, std::string_view title) {
  std::int64_t at = findTitle(aspectualLogic, Value::text(title));
  if (at <= 0) return {};
  return recordTitles(aspectualLogic.at1(at)[2]);
}

}  // namespace quenlor::ui::logic
