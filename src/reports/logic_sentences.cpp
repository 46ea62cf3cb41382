/*
 * Builds one English sentence from a stored logic entry by appending pieces to a caller's string.
 * A comparative entry is a main clause with optional conditions, each clause made of a code and
 * three word lists. A direct entry goes through one more lookup: its rows hold AssociationList
 * indexes, whose pairs give the Vocabulary positions to print. The describe functions fetch an
 * entry by its 1-based index and pass it to the same renderers that take an entry as a value.
 * References from elementRef may point into the room passed with them, so a room is reused once
 * the earlier reference is finished with.
 */
#include "reports/logic_sentences.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quenlor {

namespace {

// Entries are read in place: no copy of a list (and so no write to its
// count of owners), which keeps a large table's cache lines clean when the
// conflict check renders thousands of entries.

void appendWord(std::string& out, const Agent& agent, std::int64_t v) {
  const Value& vocabulary = agent[TableId::Vocabulary];
  // Positions are 1-based; without this check, 0 would wrap to a huge index when 1 is subtracted
  // and the result cast to an unsigned type.
  if (v < 1) return;
  Value recordRoom, wordRoom;
  const Value& record = elementRef(vocabulary, static_cast<std::size_t>(v - 1), recordRoom);
  const Value& word = elementRef(record, 0, wordRoom);
  // Text is stored as a list, so a number here means there is no word to write.
  if (!word.isList()) return;
  std::string_view bytes;
  if (word.bytesView(bytes))
    out.append(bytes);
  else
    out += toString(word);
}

void appendWord(std::string& out, const Agent& agent, const Value& position) {
  if (position.isNumber()) appendWord(out, agent, position.asInt());
}

// One word list of a comparative row: its words with ", " between them and
// closing after the last one; an empty list (or no list) writes nothing.
void appendComparativeList(std::string& out, const Agent& agent, const Value& positions, std::string_view closing) {
  if (!positions.isList()) return;
  const std::size_t n = positions.size();
  forEachElement(positions, [&](std::size_t i, const Value& position) {
    appendWord(out, agent, position);  // a list in a word's place names no word
    // The separator depends on the place in the list, not on whether a word was written, so a
    // position that names no word still gets its comma or closing.
    out += i + 1 < n ? std::string_view(", ") : closing;
  });
}

// Comparative rows use codes 6 to 11, direct rows 1 to 5; another code adds no phrase, and the
// word lists around it are still written.
std::string_view comparativePhrase(const Value& code) {
  if (!code.isNumber()) return {};
  switch (code.asInt()) {
    case 6: return "is more ";
    case 7: return "is less ";
    case 8: return "is the same ";
    case 9: return "has more ";
    case 10: return "has less ";
    case 11: return "has the same ";
    default: return {};
  }
}

// The row is code, subject list, quality list, compared list, but the subject is written before
// the code's phrase. With code 6 and the words cat, big and dog, the result is "(cat) is more
// (big) as/than (dog)". One room serves all four reads because each element is fully used before
// the next is fetched.
void appendComparativeClause(std::string& out, const Agent& agent, const Value& row) {
  Value room;
  out += '(';
  appendComparativeList(out, agent, elementRef(row, 1, room), ") ");
  out += comparativePhrase(elementRef(row, 0, room));
  out += '(';
  appendComparativeList(out, agent, elementRef(row, 2, room), ") as/than ");
  out += '(';
  appendComparativeList(out, agent, elementRef(row, 3, room), ")");
}

// The Vocabulary positions of one side (0 left, 1 right) of the association
// pairs a direct row names, each position once, at its first place.
void sidePositions(const Agent& agent, const Value& row, std::size_t side, std::vector<std::int64_t>& out) {
  const Value& associations = agent[TableId::AssociationList];
  out.clear();
  Value indexesRoom, pairRoom;
  const Value& indexes = elementRef(row, 1, indexesRoom);
  if (!indexes.isList()) return;
  for (std::size_t k = 0; k < indexes.size(); ++k) {
    const std::int64_t a = indexes.intAt(k);  // a list element reads as 0
    // An index below 1 gives position 0, which prints as an empty word. Only the number is kept
    // from the pair, so pairRoom can be overwritten on the next turn.
    const std::int64_t v = a >= 1 ? elementRef(associations, static_cast<std::size_t>(a - 1), pairRoom).intAt(side) : 0;
    // Pairs (3, 7) and (3, 9) give 3 once on the left, and 7 then 9 on the right. The linear
    // search keeps the order of first appearance.
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  }
}

void appendDirectSide(std::string& out, const Agent& agent, const Value& row, std::size_t side) {
  // Keeps its capacity between calls, so rendering many rows does not allocate each time. It is
  // filled and read within one call, and nothing called from the loop uses it again.
  thread_local std::vector<std::int64_t> positions;
  sidePositions(agent, row, side, positions);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (i) out += ", ";
    appendWord(out, agent, positions[i]);
  }
}

// Each phrase ends with the bracket that opens the right side.
std::string_view twoPartPhrase(const Value& code) {
  if (!code.isNumber()) return {};
  switch (code.asInt()) {
    case 1: return " equals (";
    case 2: return " doesn't equal (";
    case 3: return " infers (";
    default: return {};
  }
}

std::string_view absolutePhrase(const Value& code) {
  if (!code.isNumber()) return {};
  switch (code.asInt()) {
    case 4: return "is always (";
    case 5: return "is never (";
    default: return {};
  }
}

// The left side's opening bracket must already be in out: the caller writes it at the start of the
// sentence or as part of the joining text.
void appendTwoPartRow(std::string& out, const Agent& agent, const Value& row) {
  Value room;
  appendDirectSide(out, agent, row, 0);
  out += ')';
  out += twoPartPhrase(elementRef(row, 0, room));
  appendDirectSide(out, agent, row, 1);
  out += ')';
}

// The entry at a 1-based position in place; a position outside the table
// reads as the number 0 (an empty entry).
const Value& entryAt(const Agent& agent, TableId table, std::int64_t index, Value& room) {
  const Value& list = agent[table];
  // The lower bound is tested first, since a negative index cast to unsigned would become a very
  // large number.
  if (index < 1 || static_cast<std::uint64_t>(index) > list.size()) {
    room = Value();
    return room;
  }
  return elementRef(list, static_cast<std::size_t>(index - 1), room);
}

}  // namespace

std::string vocabularyWord(const Agent& agent, const Value& position) {
  std::string out;
  appendWord(out, agent, position);
  return out;
}

void appendComparativeSentence(std::string& out, const Agent& agent, const Value& entry) {
  Value room;
  appendComparativeClause(out, agent, elementRef(entry, 0, room));
  const Value& conditions = elementRef(entry, 1, room);
  if (conditions.isNumber() || conditions.empty()) {
    out += '.';
    return;
  }
  out += " when ";
  // The conditions list may itself live in room, so its rows need a room of their own; reusing
  // room would overwrite the list during the loop.
  Value conditionRoom;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    if (i) out += " and ";
    appendComparativeClause(out, agent, elementRef(conditions, i, conditionRoom));
  }
  out += '.';
}

void appendDirectSentence(std::string& out, const Agent& agent, const Value& entry) {
  out += '(';
  Value room;
  // Two fields mean statements with conditions; any other size is read as a single always/never
  // row. Two statements and one condition give "(a) equals (b) and (a) infers (c) when (d) equals
  // (e).", where each joining text also opens the next row's bracket.
  if (entry.size() == 2) {
    Value rowRoom;
    const Value& statements = elementRef(entry, 0, room);
    const std::size_t ns = statements.isList() ? statements.size() : 0;
    for (std::size_t i = 0; i < ns; ++i) {
      appendTwoPartRow(out, agent, elementRef(statements, i, rowRoom));
      out += i + 1 < ns ? " and (" : " when (";
    }
    // The statements are finished with here, so room can be taken over for the conditions.
    const Value& conditions = elementRef(entry, 1, room);
    const std::size_t nc = conditions.isList() ? conditions.size() : 0;
    for (std::size_t i = 0; i < nc; ++i) {
      appendTwoPartRow(out, agent, elementRef(conditions, i, rowRoom));
      out += i + 1 < nc ? " and (" : ".";
    }
    return;
  }
  const Value& row = elementRef(entry, 0, room);
  // The row may be held in room and is read again for its right side, so the code gets a separate
  // room.
  Value codeRoom;
  appendDirectSide(out, agent, row, 0);
  out += ") ";
  out += absolutePhrase(elementRef(row, 0, codeRoom));
  appendDirectSide(out, agent, row, 1);
  out += ").";
}

std::string comparativeSentence(const Agent& agent, const Value& entry) {
  std::string out;
  appendComparativeSentence(out, agent, entry);
  return out;
}

std::string directSentence(const Agent& agent, const Value& entry) {
  std::string out;
  appendDirectSentence(out, agent, entry);
  return out;
}

std::string describeComparative(const Agent& agent, std::int64_t index) {
  // Must outlive the rendering, because the entry may be a reference into it.
  Value room;
  return comparativeSentence(agent, entryAt(agent, TableId::ComparativeLogic, index, room));
}

std::string describeDirect(const Agent& agent, std::int64_t index) {
  Value room;
  return directSentence(agent, entryAt(agent, TableId::DirectLogic, index, room));
}

}  // namespace quenlor
