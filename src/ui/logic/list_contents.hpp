#pragma once
// What the Logic Window's agent lists show, read from the agent's tables
// without any window: the fillers put these lines into their lists. Every
// position read from a table is checked: a word position outside Vocabulary
// shows as the empty word, a title or part that is gone gives no lines.

#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor::ui::logic {

// The word of a Vocabulary position (a double counts by its whole part);
// "" for a position outside the table.
std::string vocabularyWord(const Value& vocabulary, const Value& position);
// Field 1 of every record, in table order.
std::vector<std::string> recordTitles(const Value& table);
// The same into titles (emptied first; its room is used again); true when
// every entry is a non-empty list, so that the titles are listEntryTitles's
// too.
bool recordTitlesInto(const Value& table, std::vector<std::string>& titles);
// Field 1 of every entry that is a non-empty list, in table order (the
// effect and condition sets as their lists pick them), into titles.
void listEntryTitlesInto(const Value& table, std::vector<std::string>& titles);
// The unit words of the first class of that title.
std::vector<std::string> classUnitWords(const Value& classifications, const Value& vocabulary,
                                        std::string_view classTitle);
// The unit words of one class record (none for anything else).
std::vector<std::string> classRecordUnitWords(const Value& classRecord, const Value& vocabulary);
// The unit words of the first fuzzy field of that title, in scale order, a
// "*" after the word of a unit that has the same value as the one before.
std::vector<std::string> fuzzyUnitLines(const Value& fuzzyLogic, const Value& vocabulary, std::string_view field);
// The same lines of one fuzzy field record.
std::vector<std::string> fuzzyRecordUnitLines(const Value& fieldRecord, const Value& vocabulary);
// The aspect words of the first title of that name.
std::vector<std::string> titleAspectWords(const Value& aspectualLogic, const Value& vocabulary, std::string_view title);
// The aspect words of the first part of that name within the first title.
std::vector<std::string> partAspectWords(const Value& aspectualLogic, const Value& vocabulary, std::string_view title,
                                         std::string_view part);
// The part names of the first title of that name.
std::vector<std::string> titlePartNames(const Value& aspectualLogic, std::string_view title);

}  // namespace quenlor::ui::logic
