// Senders of the word-logic groups: classifications, Direct relations, fuzzy
// fields and units, abstract logic, comparative logic, recursive words.

#include "core/words.hpp"
#include "core/workbench.hpp"
#include "engine/ilf/direct_statements.hpp"
#include "ui/ilf/senders_pattern.hpp"

namespace quenlor::ui::ilf {

namespace {

constexpr SenderRefusal kNotFilled{"Not all of the nessisary fields were filled out or selected."};

constexpr std::string_view kClasses = "standardClassifications";
constexpr std::string_view kDirect = "addDirectRelation";
constexpr std::string_view kFuzzyUnit = "addFuzzyUnit";
constexpr std::string_view kPlacement = "placeNewUnit";
constexpr std::string_view kAbstract = "standardAbstract";
constexpr std::string_view kComparative = "addComparativeLogic";

Value word(const std::string& s) { return Value::text(s); }

// ICNS: a unit (typed or chosen) makes the statement a unit statement, even
// without a class.
void createClassOrUnit(App& app, const IlfWindow& ilf) {
  logSender(app, "Add ILF - Add Class/ Class. Unit\n");
  const GroupForm form(ilf, kClasses);
  std::string cls = form.text("newClass");
  // Typed text wins; the list choice is used only when the field is blank. The unit below follows
  // the same rule.
  if (cls.empty()) cls = form.chosen("classes");
  std::string unit = form.text("newUnit");
  if (unit.empty()) unit = form.chosen("units");
  if (cls.empty() && unit.empty()) return refuse(app, kNotFilled);
  // Class "Animal" alone gives {1069, "Animal"}. Unit "cat" without a class gives {1071, {"",
  // "cat"}}, so the class place may hold an empty text.
  addStatement(app, unit.empty() ? statement(1069, word(cls)) : statement(1071, Value::list({word(cls), word(unit)})));
  // Only the typed fields are emptied. A class or unit still selected in its list is picked up
  // again by the next click.
  form.clear({"newClass", "newUnit"});
  openTempFunctions(app);
}

// ISD: the five rows and the "Or" row are two statements, each sent when
// complete.
void sendDirect(App& app, const IlfWindow& ilf) {
  logSender(app, "Add ILF - Add/ Remove Direct Logic\n");
  const GroupForm form(ilf, kDirect);
  // Both the five-row statement and the "Or" statement of one click use this opcode: 1075 on form
  // 1, 1076 on any other.
  const double opcode = app.ilfForm == 1 ? 1075 : 1076;
  // The three arrays run in parallel: indexes 0 to 4 are the five rows and index 5 is the "Or"
  // row. Keep their order in step.
  static const std::string_view lefts[] = {"left1", "left2", "left3", "left4", "left5", "left6"};
  static const std::string_view rights[] = {"right1", "right2", "right3", "right4", "right5", "right6"};
  static const std::string_view relations[] = {"relation1", "relation2", "relation3",
                                               "relation4", "relation5", "relation6"};
  bool added = false;
  // Only the first two rows must be full. Rows three to five may be blank and still go into the
  // payload.
  const bool rowsComplete = !form.text(lefts[0]).empty() && !form.text(rights[0]).empty() &&
                            !form.text(lefts[1]).empty() && !form.text(rights[1]).empty() &&
                            form.position(relations[0]) != 0 && form.position(relations[1]) != 0;
  if (rowsComplete) {
    std::vector<Value> payload;
    // The payload is flat, with left, relation and right for each row, so it always has 15 values.
    // Row index 2 fills places 6 to 8, with empty texts if it is blank; the position of a value
    // tells its row.
    for (int row = 0; row < 5; ++row) {
      payload.push_back(word(form.text(lefts[row])));
      payload.push_back(word(form.chosen(relations[row])));
      payload.push_back(word(form.text(rights[row])));
    }
    addStatement(app, statement(opcode, Value::list(std::move(payload))));
    // Clearing has to wait until the payload is built, since the loop above reads the controls
    // directly. The relation lists keep their choice.
    for (int row = 0; row < 5; ++row) form.clear({lefts[row], rights[row]});
    openTempFunctions(app);
    added = true;
  }
  // Tested apart from the five rows, so one click can add both statements, this one alone, or
  // neither. Its payload has just three values.
  if (!form.text(lefts[5]).empty() && !form.text(rights[5]).empty() && form.position(relations[5]) != 0) {
    addStatement(app, statement(opcode, Value::list({word(form.text(lefts[5])), word(form.chosen(relations[5])),
                                                     word(form.text(rights[5]))})));
    form.clear({lefts[5], rights[5]});
    openTempFunctions(app);
    added = true;
  }
  if (!added) refuse(app, kNotFilled);
}

// Send_FUnit2: the first checked placement box wins; with none, both
// "Between" fields are needed.
void sendFuzzyUnit(App& app, const IlfWindow& ilf) {
  logSender(app, "Add ILF - Add Fuzzy Unit\n");
  const GroupForm form(ilf, kFuzzyUnit);
  const GroupForm place(ilf, kPlacement);
  // Stays unset when no placement applies, which is the only ground for refusal here; the field
  // and unit names go in as typed.
  std::optional<Value> position;
  if (place.checked("putFirst")) {
    position = word("First");
  } else if (place.checked("putLast")) {
    position = word("Last");
  } else if (place.checked("sameValueAs")) {
    // This placement and the "Between" one are two-element lists, while "First" and "Last" are
    // plain texts. The last payload element therefore has either shape: {1089, {field, unit,
    // "First"}} or {1089, {field, unit, {"cold", "hot"}}}.
    position = Value::list({word("Same as"), word(place.text("sameValue"))});
  } else if (!place.text("between1").empty() && !place.text("between2").empty()) {
    position = Value::list({word(place.text("between1")), word(place.text("between2"))});
  }
  if (!position) return refuse(app, kNotFilled);
  addStatement(app, statement(1089, Value::list({word(form.text("field")), word(form.text("unit")), *position})));
  form.clear({"field", "unit"});
  // The placement texts live in a second group and need their own clear. The placement check boxes
  // stay as they are, so the next unit starts with the same choice.
  place.clear({"between1", "between2", "sameValue"});
  openTempFunctions(app);
}

// IAS and IAR: the Void row (24) then the Exists row (23), each when full.
void sendAbstract(App& app, const IlfWindow& ilf, double opcode, std::string_view logLine) {
  logSender(app, logLine);
  const GroupForm form(ilf, kAbstract);
  struct Row {
    std::int64_t kind;
    std::string_view aspect, degree, trait;
  };
  bool added = false;
  // The order of this list is the order of the statements when both rows are full.
  for (const Row& r :
       {Row{24, "voidAspect", "voidDegree", "voidTrait"}, Row{23, "existsAspect", "existsDegree", "existsTrait"}}) {
    const std::string aspect = form.text(r.aspect), degree = form.text(r.degree), trait = form.text(r.trait);
    if (aspect.empty() || degree.empty() || trait.empty()) continue;
    // The kind number leads the payload so that the two rows can share an opcode: adding a full
    // Void row gives {1077, {24, aspect, degree, trait}}.
    addStatement(app, statement(opcode, Value::list({Value(r.kind), word(aspect), word(degree), word(trait)})));
    added = true;
  }
  if (!added) return refuse(app, kNotFilled);
  // Reached once at least one row was sent; it empties both rows, a half-filled one included.
  form.clear({"voidAspect", "voidDegree", "voidTrait", "existsAspect", "existsDegree", "existsTrait"});
  openTempFunctions(app);
}

// ICSe: the statement rows and the variant row are read first, then each
// complete part is sent.
void sendComparative(App& app, const IlfWindow& ilf) {
  logSender(app, "Send ILF - Add/ Remove Comparative\n");
  const GroupForm form(ilf, kComparative);
  // Element by element: a word field, or a relation list (its item's name
  // with a blank each side). Optional elements may be empty (a relation
  // then stays 0).
  struct Element {
    std::string_view key;
    bool relation;
    bool optional;
  };
  // Twelve elements in three groups of four. The first two groups are required, and the third may
  // be left blank in part or in full.
  static const std::vector<Element> statementPart = {
      {"a1", false, false}, {"relation1", true, false}, {"b1", false, false}, {"c1", false, false},
      {"a2", false, false}, {"relation2", true, false}, {"b2", false, false}, {"c2", false, false},
      {"a3", false, true},  {"relation3", true, true},  {"b3", false, true},  {"c3", false, true}};
  static const std::vector<Element> variantPart = {
      {"a4", false, false}, {"relation4", true, false}, {"b4", false, false}, {"c4", false, false}};
  // Gives nothing at the first required element that is missing; otherwise the list has one value
  // for each table entry, so positions stay fixed.
  auto read = [&form](const std::vector<Element>& elements) -> std::optional<Value> {
    std::vector<Value> out;
    for (const Element& e : elements) {
      if (e.relation) {
        if (form.position(e.key) == 0) {
          if (!e.optional) return std::nullopt;
          // The number 0, and not an empty text, marks an optional relation with no choice.
          out.push_back(Value(0));
        } else {
          // An item named "more than" is stored as " more than ".
          out.push_back(Value::text(" " + form.chosen(e.key) + " "));
        }
      } else {
        // This local hides the word() helper inside the branch. An optional blank passes the test
        // below and is stored as an empty text.
        Value word = toLowerCase(Value::text(form.text(e.key)));
        if (word.empty() && !e.optional) return std::nullopt;
        out.push_back(std::move(word));
      }
    }
    return Value::list(std::move(out));
  };
  // Both parts must be read before the loop, because sending the first one empties the word fields
  // of both; a later read would find the variant row blank.
  const std::optional<Value> parts[] = {read(statementPart), read(variantPart)};
  const double opcode = app.ilfForm == 1 ? 1083 : 1084;
  bool added = false;
  for (const std::optional<Value>& part : parts) {
    if (!part) continue;
    addStatement(app, statement(opcode, *part));
    // The relation lists are left out, so their choices remain after sending.
    form.clear({"a1", "b1", "c1", "a2", "b2", "c2", "a3", "b3", "c3", "a4", "b4", "c4"});
    openTempFunctions(app);
    added = true;
  }
  if (!added) refuse(app, kNotFilled);
}

}  // namespace

// None of these rows lists forms, so each opcode holds for every form. Payload shapes differ:
// removing a class sends the bare text, as in {1070, "Animal"}, while removing a unit sends a
// pair, as in {1072, {"Animal", "cat"}}. In both, a typed name wins over the list choice.
const std::vector<SenderRow>& wordSenderRows() {
  using namespace slot;
  static const std::vector<SenderRow> rows = {
      // clang-format off
      {"IRCU", "Add ILF - Remove Class. Unit\n", kClasses, {1072},
       list({textOrChosen("newClass", "classes", true), textOrChosen("newUnit", "units", true)}), kNotFilled,
       {"newClass"}},
      {"IRCla", "Add ILF - Remove Class\n", kClasses, {1070}, textOrChosen("newClass", "classes", true), kNotFilled,
       {"newClass"}},
      {"addFRemoveF", "Send ILF - Remove Field\n", "removeFuzzyField", {1088}, text("field", true), kNotFilled,
       {"field"}},
      // Kept as built: no check at all.
      {"addFRemoveF2", "Send ILF - Remove Fuzzy Unit\n", "removeFuzzyUnit", {1090},
       list({text("field"), text("unit")}), kNotFilled, {"field", "unit"}},
      {"IARec", "Send ILF - Add Recursive Word\n", "recursiveForm", {1081}, text("word", true), kNotFilled, {"word"}},
      {"IRRec", "Send ILF - Remove Recursive Word\n", "recursiveForm", {1082}, text("word", true), kNotFilled,
       {"word"}},
      // clang-format on
  };
  return rows;
}

// Besides the handlers, this adds a workbench routine that reads the "relation6" list, the same
// one sendDirect uses for the "Or" row. The list is read when the routine is called, so a later
// change of selection counts, and with no selection it returns an empty text. The routine ignores
// its argument and keeps a pointer to the window, which must outlive it.
void registerWordSenders(App& app, IlfWindow& ilf) {
  registerSenderRows(app, ilf, wordSenderRows());
  App* a = &app;
  const IlfWindow* i = &ilf;
  app.addHandler("ICNS", [a, i] { createClassOrUnit(*a, *i); });
  app.addHandler("ISD", [a, i] { sendDirect(*a, *i); });
  app.addHandler("Send_FUnit2", [a, i] { sendFuzzyUnit(*a, *i); });
  // Adding and removing share sendAbstract and differ only in opcode and log line; the current
  // form plays no part.
  app.addHandler("IAS", [a, i] { sendAbstract(*a, *i, 1077, "Send ILF - Add Abstract Logic\n"); });
  app.addHandler("IAR", [a, i] { sendAbstract(*a, *i, 1078, "Send ILF - Remove Abstract Logic\n"); });
  app.addHandler("ICSe", [a, i] { sendComparative(*a, *i); });
  // A Direct statement of the absolute form whose choice is 0 takes the
  // relation selected in this group's absolute list when it runs.
  a->workbench.routines.add(kIlfAbsoluteRelationRoutine,
                            Routine([i](const Value&) { return word(GroupForm(*i, kDirect).chosen("relation6")); }));
}

}  // namespace quenlor::ui::ilf
