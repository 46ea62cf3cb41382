// The agent side of the word-logic editors: Direct, Abstract, Comparative,
// Relational and Conversional.

#include "ui/logic/editor_models.hpp"

#include "core/code_tables.hpp"
#include "core/keyed_index.hpp"
#include "core/logic_entries.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"

namespace quenlor::ui::logic {

namespace {

// Turns the panels' texts into logic entries and adds them to the agent's tables. Abstract,
// Relational and Conversional forms have two independent halves: completeness is tested first, a
// refusal leaves the agent unchanged, and otherwise each complete half is stored. Direct and
// Comparative build their entries first and judge the result afterwards. removeAtPosition is the
// delete by list line that the list handlers share.
Value text(const std::string& s) { return Value::text(s); }

// Shared by sendAbstract and sendRelational, so a change of wording shows in both panels.
constexpr Refusal kNecessaryFields{
    "Not all of the nessisary fields were filled out.\nPlease check to see that all lists are selected\nand that "
    "there are no empty boxes.",
    "Fields Left Blank"};

// Whether a Direct row gives at least one pair of two different words.
bool rowHasPair(const std::string& left, const std::string& right) {
  // One differing pair is enough: tokens cat and dog against cat give true through dog and cat,
  // while cat against cat gives false. A side without tokens also gives false.
  Value l = tokenizeInput(text(left));
  Value r = tokenizeInput(text(right));
  for (std::size_t i = 0; i < l.size(); ++i)
    for (std::size_t j = 0; j < r.size(); ++j)
      if (l[i] != r[j]) return true;
  return false;
}

}  // namespace

bool sendDirect(Agent& agent, const std::array<std::string, 6>& relations, const std::array<std::string, 12>& words) {
  // The builder receives one flat list of 18: relations at 0 to 5, words at 6 to 17, so words[0]
  // sits at 6 and words[11] at 17.
  Value fields = Value::list();
  for (const std::string& r : relations) fields.push(text(r));
  for (const std::string& w : words) fields.push(text(w));
  DirectLogicEntries entries =
      buildDirectLogicEntries(agent[TableId::Vocabulary], agent[TableId::AssociationList], fields);
  Value& table = agent[TableId::DirectLogic];
  // The two entries are independent; both, one or neither may be there.
  if (entries.absolute) addUniqueElement(table, *entries.absolute);
  if (entries.full) addUniqueElement(table, *entries.full);
  // Only three of the six rows count, and true means that none of them has a pair. Different words
  // in words[4] and words[5] alone therefore still answer true.
  return !rowHasPair(words[10], words[11]) && !rowHasPair(words[0], words[1]) && !rowHasPair(words[2], words[3]);
}

std::optional<Refusal> sendAbstract(Agent& agent, const std::array<std::string, 3>& voidRow,
                                    const std::array<std::string, 3>& existsRow) {
  auto filled = [](const std::array<std::string, 3>& row) {
    return !row[0].empty() && !row[1].empty() && !row[2].empty();
  };
  // Refuses only when neither row is complete; a partly filled row beside a complete one is
  // skipped without a message.
  if (!filled(voidRow) && !filled(existsRow)) return kNecessaryFields;
  Value& table = agent[TableId::AbstractLogic];
  // The row holds aspect, degree, trait, but abstractEntry takes trait, aspect, code, degree,
  // hence the indexes 2, 0, 1. The code sets the void row (24) apart from the exists row (23).
  if (filled(voidRow))
    addUniqueElement(table, abstractEntry(text(voidRow[2]), text(voidRow[0]), Value(24), text(voidRow[1])));
  if (filled(existsRow))
    addUniqueElement(table, abstractEntry(text(existsRow[2]), text(existsRow[0]), Value(23), text(existsRow[1])));
  return std::nullopt;
}

std::optional<Refusal> sendComparative(Agent& agent, const std::array<std::array<std::string, 4>, 4>& rows) {
  Value& vocabulary = agent[TableId::Vocabulary];
  std::array<Value, 4> built;
  for (std::size_t r = 0; r < 4; ++r) {
    Value row = Value::list({Value(comparativeCode(text(rows[r][0])))});
    for (std::size_t f = 1; f < 4; ++f) {
      // The whole field is one word.
      const std::string& field = rows[r][f];
      // An empty field becomes an empty list so that it keeps its slot and the later words do not
      // shift. Other words are lower-cased before they are learned, so that "Big" and "big" are
      // not learned as two words.
      row.push(field.empty() ? Value::list() : Value::list({learnValue(vocabulary, toLowerCase(text(field)))}));
    }
    built[r] = row;
  }
  // The fourth row alone makes the variant, the first three together the statement. Either one is
  // enough to avoid the refusal.
  std::optional<Value> variant = comparativeVariantEntry(built[3]);
  std::optional<Value> statement = comparativeEntry(built[0], built[1], built[2]);
  Value& table = agent[TableId::ComparativeLogic];
  if (variant) addUniqueElement(table, *variant);
  if (statement) addUniqueElement(table, *statement);
  if (!variant && !statement) return Refusal{"Not all data fields filled out.", "Fields are blank"};
  return std::nullopt;
}

std::optional<Refusal> sendRelational(Agent& agent, const RelationalForm& f) {
  // A half counts only when all five of its parts are given, and choice 0 counts as not given. If
  // just one half is complete, it is stored and the other is left out.
  bool aspectKept =
      !f.aspect.empty() && f.degreeChoice != 0 && !f.rAspect.empty() && !f.atDegree.empty() && !f.number.empty();
  bool descriptionKept =
      !f.description.empty() && f.comparison != 0 && !f.xAspect.empty() && !f.yAspect.empty() && !f.by.empty();
  if (!aspectKept && !descriptionKept) return kNecessaryFields;
  Value& vocabulary = agent[TableId::Vocabulary];
  Value& table = agent[TableId::RelationalLogic];
  if (aspectKept) {
    // Both payloads share one shape: name, code, a pair of lower-cased words, number as text. The
    // last argument of relationalEntry tells them apart, true for aspect and false for
    // description.
    Value payload =
        Value::list({text(f.aspect), Value(uosFuncCode(Value(f.degreeChoice))),
                     Value::list({toLowerCase(text(f.rAspect)), toLowerCase(text(f.atDegree))}), text(f.number)});
    if (auto entry = relationalEntry(vocabulary, payload, true)) addUniqueElement(table, *entry);
  }
  if (descriptionKept) {
    Value payload =
        Value::list({text(f.description), Value(relFuncCode(Value(f.comparison))),
                     Value::list({toLowerCase(text(f.xAspect)), toLowerCase(text(f.yAspect))}), text(f.by)});
    if (auto entry = relationalEntry(vocabulary, payload, false)) addUniqueElement(table, *entry);
  }
  return std::nullopt;
}

std::optional<Refusal> sendConversional(Agent& agent, const ConversionalForm& f) {
  bool conversionKept =
      !f.x.empty() && !f.y.empty() && f.moreLess != 0 && f.minusPlus != 0 && !f.times.empty() && !f.amount.empty();
  bool equalityKept = !f.equalX.empty() && !f.equalNumber.empty();
  if (!conversionKept && !equalityKept)
    return Refusal{
        "Not all of the parameters were filled out.\nPlease make sure that all lists are selected,\nand "
        "all boxes are filled out.",
        "Fields Left Blank"};
  Value& vocabulary = agent[TableId::Vocabulary];
  Value& table = agent[TableId::ConversionalLogic];
  if (conversionKept) {
    // Three pairs: X "Yard", Y "Foot", "More" 3, "Plus" 0 become [[yard, foot], [2, 3], [2, 0]],
    // where the typed 3 and 0 stay text.
    Value record = Value::list({Value::list({toLowerCase(text(f.x)), toLowerCase(text(f.y))}),
                                Value::list({Value(f.moreLess), text(f.times)}),
                                Value::list({Value(f.minusPlus), text(f.amount)})});
    // addConversion returns the resulting table, so it must be assigned back; the equality step
    // below then builds on a table that already has this conversion.
    table = addConversion(vocabulary, table, record);
  }
  if (equalityKept) {
    table = addConversion(vocabulary, table, Value::list({toLowerCase(text(f.equalX)), text(f.equalNumber)}));
  }
  return std::nullopt;
}

bool removeAtPosition(Value& table, int position) {
  // Position 0, which the lists give for no selection, would pass the size test, so it is caught
  // first. With 3 entries, 1 to 3 are erased and 4 returns false.
  if (position < 1 || static_cast<std::size_t>(position) > table.size()) return false;
  eraseIndexed(table, position);
  return true;
}

}  // namespace quenlor::ui::logic
