#include "core/concept_assignment.hpp"

#include "core/concept_categories.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/workbench.hpp"

namespace quenlor {

namespace {

constexpr std::string_view kRefuseConversationPath = "Refuse File Path Filled by Conversation\n";

const ConceptCategory* categoryOf(const Value& record) {
  if (!record.isList() || record.size() < 4) return nullptr;
  Value code = record[2];
  if (!code.isNumber() || !code.isWhole()) return nullptr;
  const ConceptCategory* row = findConceptCategory(code.asInt());
  return row && !row->isSeparator() ? row : nullptr;
}

Value emotionPair(const Agent& a, std::int64_t n) {
  switch (n) {
    case 1: return a.happy;
    case 2: return a.sad;
    case 3: return a.fear;
    case 4: return a.anger;
    case 5: return a.stress;
    default: return Value();
  }
}

Value* emotionSlot(Agent& a, std::int64_t n) {
  switch (n) {
    case 1: return &a.happy;
    case 2: return &a.sad;
    case 3: return &a.fear;
    case 4: return &a.anger;
    case 5: return &a.stress;
    default: return nullptr;
  }
}

// The parameter's kind against the category's letter: S a text, V a number.
// The Statements positions of a responsive entry take no parameter at all.
bool kindFits(const ConceptCategory& row, const Value& value) {
  if (row.table == TableId::ResponsiveLogic) return false;
  // Read as a number on the way in: any parameter gives one.
  if (row.value == ConceptValue::Number) return true;
  switch (row.kind()) {
    case 'S': return value.isList();
    case 'V': return value.isNumber();
    default: return true;
  }
}

bool convertsToWord(const ConceptCategory& row) {
  return row.value == ConceptValue::WordIndex || row.value == ConceptValue::WordIndexAlways;
}

// A text becomes a Vocabulary position; an empty text names no word.
bool wordValueFits(const ConceptCategory& row, const Value& value) {
  return !convertsToWord(row) || value.isNumber() || !value.empty();
}

Value learnWord(Agent& a, const Value& value) {
  if (value.isNumber()) return value;
  Value& vocabulary = a[TableId::Vocabulary];
  vocabulary = addOrRaise(std::move(vocabulary), value);
  return Value(findByKey(vocabulary, value));
}

// The entry's position in the table (1-based; 0 when not found).
std::int64_t findEntry(const ConceptCategory& row, const Value& table, const Value& component) {
  if (row.lookup == ConceptLookup::Key) {
    if (!component.isList()) return 0;
    return findByField(table, component.at1(row.field), Value(row.field));
  }
  return findElement(table, component);
}

// The field the row writes in this entry, {field, element} (element 0: the
// field itself; field 0: the whole entry); false when the entry lacks it.
struct Place {
  int field = 0;
  int element = 0;
};
bool placeIn(const ConceptCategory& row, const Value& entry, Place& place) {
  place = {row.field, row.element};
  // Conversional X: element 1 of a conversion's pair, field 1 of a numeric equality.
  if (row.code == 9 && entry.isList() && entry.size() >= 1 && entry[0].isNumber()) place.element = 0;
  if (place.field == 0) return true;
  if (!entry.isList() || entry.size() < static_cast<std::size_t>(place.field)) return false;
  if (place.element == 0) return true;
  Value f = entry[static_cast<std::size_t>(place.field - 1)];
  return f.isList() && f.size() >= static_cast<std::size_t>(place.element);
}

Value fieldAt(const Value& entry, const Place& p) {
  if (p.field == 0) return entry;
  Value f = entry[static_cast<std::size_t>(p.field - 1)];
  return p.element == 0 ? f : f[static_cast<std::size_t>(p.element - 1)];
}

Value withField(Value entry, const Place& p, const Value& value) {
  if (p.field == 0) return value;
  auto fi = static_cast<std::size_t>(p.field - 1);
  if (p.element == 0) {
    entry.set(fi, value);
    return entry;
  }
  Value f = entry[fi];
  f.set(static_cast<std::size_t>(p.element - 1), value);
  entry.set(fi, std::move(f));
  return entry;
}

// The kind the written value will have: a word-converted text is a number.
bool writesNumber(const ConceptCategory& row, const Value& value) {
  return value.isNumber() || convertsToWord(row) || row.value == ConceptValue::Number;
}

struct Plan {
  ConceptOutcome outcome = ConceptOutcome::NoCategory;
  const ConceptCategory* row = nullptr;
  Value value;
  std::int64_t position = 0;  // of the entry, or the fixed line
  Place place;
};

Plan plan(const Workbench& wb, const Value& record) {
  Plan p;
  const Agent& a = wb.agent;
  p.row = categoryOf(record);
  if (!p.row) return p;
  std::int64_t at = findByField(a[TableId::ConceptualLogic], record[1], Value(1));
  if (at == 0) {
    p.outcome = ConceptOutcome::NoVariant;
    return p;
  }
  Value variant = a[TableId::ConceptualLogic].at1(at);
  p.value = variant.at1(3);
  if (isPathCategory(p.row->code) && isConversationVariant(wb.engine, variant)) {
    p.outcome = ConceptOutcome::FromConversation;
    return p;
  }
  if (!kindFits(*p.row, p.value) || !wordValueFits(*p.row, p.value)) {
    p.outcome = ConceptOutcome::WrongKind;
    return p;
  }
  const Value component = record[3];
  if (!p.row->table) {
    const std::int64_t lines = static_cast<std::int64_t>(conceptObjectLines(a, p.row->code).size());
    p.position = component.isNumber() && component.isWhole() ? component.asInt() : 0;
    if (p.row->code == kTimerCategory) p.position = 1;  // the component is not used
    // 1 names the short-term store; every other component the long-term one.
    if (p.row->code == kMemoryCategory && p.position != 1) p.position = 2;
    p.outcome = p.position >= 1 && p.position <= lines ? ConceptOutcome::Applied : ConceptOutcome::BadComponent;
    return p;
  }
  const Value& table = a[*p.row->table];
  p.position = findEntry(*p.row, table, component);
  if (p.position == 0) {
    p.outcome = ConceptOutcome::NoEntry;
    return p;
  }
  Value entry = table.at1(p.position);
  if (!p.row->entryTakes(entry) || !placeIn(*p.row, entry, p.place)) {
    p.outcome = ConceptOutcome::NoField;
    return p;
  }
  // The field keeps its kind: a number stays a number, a text (or list) a list.
  if (fieldAt(entry, p.place).isNumber() != writesNumber(*p.row, p.value)) {
    p.outcome = ConceptOutcome::WrongKind;
    return p;
  }
  p.outcome = ConceptOutcome::Applied;
  return p;
}

void applyFixed(Agent& a, const Plan& p) {
  switch (p.row->code) {
    case kMemoryCategory: {
      Value& store = a[p.position == 1 ? TableId::ShortTermMemory : TableId::LongTermMemory];
      if (store.isList() && !store.empty()) store.set(0, p.value);
      return;
    }
    case kEmotionCategory:
      if (Value* pair = emotionSlot(a, p.position)) *pair = Value::list({p.value, emotionPair(a, p.position).at1(1)});
      return;
    case kTimerCategory: {
      Value& rate = a[TableId::TickRate];
      if (rate.isList() && !rate.empty()) rate.set(0, p.value);
      return;
    }
    default: return;
  }
}

}  // namespace

bool isPathCategory(std::int64_t code) { return code == 2 || code == 3 || code == 49; }

ConceptOutcome checkConceptAssignment(const Workbench& wb, const Value& record) { return plan(wb, record).outcome; }

ConceptOutcome assignConcept(Workbench& wb, const Value& record) {
  wb.logAction("Assign Concept\n");
  Plan p = plan(wb, record);
  Agent& a = wb.agent;
  if (p.outcome == ConceptOutcome::FromConversation) wb.logAction(kRefuseConversationPath);
  // Words of the relational aspects are learned even when the entry is gone.
  if (p.outcome == ConceptOutcome::NoEntry && p.row->value == ConceptValue::WordIndexAlways) learnWord(a, p.value);
  if (p.outcome != ConceptOutcome::Applied) return p.outcome;
  if (!p.row->table) {
    applyFixed(a, p);
    return p.outcome;
  }
  Value value = convertsToWord(*p.row)                 ? learnWord(a, p.value)
                : p.row->value == ConceptValue::Number ? toNumber(p.value)
                                                       : p.value;
  Value& table = a[*p.row->table];
  auto i = static_cast<std::size_t>(p.position - 1);
  table.set(i, withField(table[i], p.place, value));
  return p.outcome;
}

void registerAssignConcept(Workbench& wb) {
  Workbench* w = &wb;
  wb.routines.add(kAssignConceptRoutineName, Routine([w](const Value& args) {
                    assignConcept(*w, args.at1(1));
                    return Value(0);
                  }));
}

}  // namespace quenlor
