#include "reports/logic_sentences.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quenlor {

namespace {

// A list as it is, anything else as the empty list.
Value asList(const Value& v) { return v.isList() ? v : Value::list(); }

// Element i of a list, read in place; nullptr when the list is no list, is
// packed (numbers only) or has no element i.
const Value* elementRef(const Value& list, std::size_t i) {
  const Value* d = list.elementsData();
  return d && i < list.size() ? d + i : nullptr;
}

void appendWord(std::string& out, const Agent& agent, std::int64_t v) {
  const Value& vocabulary = agent[TableId::Vocabulary];
  if (v < 1) return;
  const Value* record = elementRef(vocabulary, static_cast<std::size_t>(v - 1));
  const Value* word = record ? elementRef(*record, 0) : nullptr;
  if (!word || !word->isList()) return;
  std::string_view bytes;
  if (word->bytesView(bytes))
    out.append(bytes);
  else
    out += toString(*word);
}

void appendWord(std::string& out, const Agent& agent, const Value& position) {
  if (position.isNumber()) appendWord(out, agent, position.asInt());
}

// One word list of a comparative row: its words with ", " between them and
// closing after the last one; an empty list writes nothing at all.
void appendComparativeList(std::string& out, const Agent& agent, const Value& positions, std::string_view closing) {
  const Value list = asList(positions);
  for (std::size_t i = 0; i < list.size(); ++i) {
    appendWord(out, agent, list[i]);
    out += i + 1 < list.size() ? std::string_view(", ") : closing;
  }
}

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

void appendComparativeClause(std::string& out, const Agent& agent, const Value& row) {
  out += '(';
  appendComparativeList(out, agent, row[1], ") ");
  out += comparativePhrase(row[0]);
  out += '(';
  appendComparativeList(out, agent, row[2], ") as/than ");
  out += '(';
  appendComparativeList(out, agent, row[3], ")");
}

// The Vocabulary positions of one side (0 left, 1 right) of the association
// pairs a direct row names, each position once, at its first place.
void sidePositions(const Agent& agent, const Value& row, std::size_t side, std::vector<std::int64_t>& out) {
  const Value& associations = agent[TableId::AssociationList];
  out.clear();
  const Value* indexes = elementRef(row, 1);
  if (!indexes || !indexes->isList()) return;
  for (std::size_t k = 0; k < indexes->size(); ++k) {
    const std::int64_t a = indexes->intAt(k);  // a list element reads as 0
    const Value* pair = a >= 1 ? elementRef(associations, static_cast<std::size_t>(a - 1)) : nullptr;
    const std::int64_t v = pair ? pair->intAt(side) : 0;
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  }
}

void appendDirectSide(std::string& out, const Agent& agent, const Value& row, std::size_t side) {
  thread_local std::vector<std::int64_t> positions;
  sidePositions(agent, row, side, positions);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (i) out += ", ";
    appendWord(out, agent, positions[i]);
  }
}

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

void appendTwoPartRow(std::string& out, const Agent& agent, const Value& row) {
  appendDirectSide(out, agent, row, 0);
  out += ')';
  out += twoPartPhrase(row[0]);
  appendDirectSide(out, agent, row, 1);
  out += ')';
}

Value entryAt(const Agent& agent, TableId table, std::int64_t index) {
  const Value& list = agent[table];
  return list.at1(index);
}

}  // namespace

std::string vocabularyWord(const Agent& agent, const Value& position) {
  std::string out;
  appendWord(out, agent, position);
  return out;
}

std::string comparativeSentence(const Agent& agent, const Value& entry) {
  std::string out;
  appendComparativeClause(out, agent, entry[0]);
  const Value conditions = entry[1];
  if (conditions.isNumber() || conditions.empty()) {
    out += '.';
    return out;
  }
  out += " when ";
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    if (i) out += " and ";
    appendComparativeClause(out, agent, conditions[i]);
  }
  out += '.';
  return out;
}

std::string directSentence(const Agent& agent, const Value& entry) {
  std::string out = "(";
  if (entry.size() == 2) {
    const Value statements = asList(entry[0]);
    for (std::size_t i = 0; i < statements.size(); ++i) {
      appendTwoPartRow(out, agent, statements[i]);
      out += i + 1 < statements.size() ? " and (" : " when (";
    }
    const Value conditions = asList(entry[1]);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      appendTwoPartRow(out, agent, conditions[i]);
      out += i + 1 < conditions.size() ? " and (" : ".";
    }
    return out;
  }
  const Value row = entry[0];
  appendDirectSide(out, agent, row, 0);
  out += ") ";
  out += absolutePhrase(row[0]);
  appendDirectSide(out, agent, row, 1);
  out += ").";
  return out;
}

std::string describeComparative(const Agent& agent, std::int64_t index) {
  return comparativeSentence(agent, entryAt(agent, TableId::ComparativeLogic, index));
}

std::string describeDirect(const Agent& agent, std::int64_t index) {
  return directSentence(agent, entryAt(agent, TableId::DirectLogic, index));
}

}  // namespace quenlor
