/*
 * Turns the fields of a form group into {opcode, payload} statements and adds them to the app's
 * temporary functions. runSender drives one SenderRow: readPayload walks the row's Slot tree
 * through a GroupForm, OpcodeChoice picks the opcode for the current form, and the fields are then
 * emptied. Senders that do not fit a row call the same small steps themselves. Handlers keep
 * pointers to the app, the window and the rows, so all three must outlive the registration.
 */
#include "ui/ilf/senders_pattern.hpp"

#include <cmath>

#include "core/print_notation.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "ui/ilf/temp_functions.hpp"

namespace quenlor::ui::ilf {

std::string GroupForm::text(std::string_view key) const { return toolkit::getText(control(key)); }

int GroupForm::position(std::string_view key) const { return toolkit::getIndex(control(key)); }

// No selection gives "", so a needed slot treats an unpicked list just like a blank text field.
std::string GroupForm::chosen(std::string_view key) const {
  const Id list = control(key);
  const int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

bool GroupForm::checked(std::string_view key) const { return toolkit::getCheckState(control(key)); }

void GroupForm::clear(const std::vector<std::string_view>& keys) const {
  for (std::string_view key : keys) toolkit::clearText(control(key));
}

namespace slot {
Slot text(std::string_view key, bool needed) { return {.kind = Slot::Kind::Text, .key = key, .needed = needed}; }
Slot lower(std::string_view key, bool needed) { return {.kind = Slot::Kind::Lower, .key = key, .needed = needed}; }
Slot position(std::string_view key, bool needed) {
  return {.kind = Slot::Kind::Position, .key = key, .needed = needed};
}
// `code` must point to a function, because readPayload calls it without a test.
Slot coded(std::string_view key, std::int64_t (*code)(int), bool needed) {
  return {.kind = Slot::Kind::Coded, .key = key, .code = code, .needed = needed};
}
Slot chosenText(std::string_view key, bool needed) {
  return {.kind = Slot::Kind::ChosenText, .key = key, .needed = needed};
}
Slot number(std::string_view key) { return {.kind = Slot::Kind::Number, .key = key}; }
Slot checked(std::string_view key) { return {.kind = Slot::Kind::Checked, .key = key}; }
Slot textOrChosen(std::string_view key, std::string_view list, bool needed) {
  return {.kind = Slot::Kind::TextOrChosen, .key = key, .list = list, .needed = needed};
}
Slot radios(std::vector<std::pair<std::string_view, std::int64_t>> radios, std::int64_t otherwise) {
  Slot s{.kind = Slot::Kind::Radios};
  s.radios = std::move(radios);
  s.otherwise = otherwise;
  return s;
}
Slot empty() { return {.kind = Slot::Kind::Empty}; }
Slot list(std::vector<Slot> items) {
  Slot s{.kind = Slot::Kind::List};
  s.items = std::move(items);
  return s;
}
// The flag counts only for slots that read a text or a list choice; readPayload ignores it on the
// other kinds, so a List must have its items marked instead.
Slot needed(Slot s) {
  s.needed = true;
  return s;
}
}  // namespace slot

// The first entry for the form wins. The pointer leads into `forms` and is valid only while that
// vector is unchanged.
const FormOpcode* OpcodeChoice::chosen(int ilfForm) const {
  for (const FormOpcode& f : forms) {
    if (f.form == ilfForm) return &f;
  }
  return nullptr;
}

// With {0, {{1, 1073}, {3, 1074}}}, form 3 gives 1074 and form 2 falls back to 0, which makes
// runSender add nothing.
double OpcodeChoice::opcodeFor(int ilfForm) const {
  const FormOpcode* f = chosen(ilfForm);
  return f ? f->opcode : otherwise;
}

bool OpcodeChoice::keepsFor(int ilfForm) const {
  const FormOpcode* f = chosen(ilfForm);
  return f ? f->keep : otherwiseKeeps;
}

Value statement(double opcode, Value payload) {
  // 1073.0 equals its floor and is stored as the integer 1073; an opcode with a fraction stays a
  // double.
  Value op = std::floor(opcode) == opcode ? Value(static_cast<std::int64_t>(opcode)) : Value(opcode);
  return Value::list({op, std::move(payload)});
}

std::optional<Value> readPayload(const Slot& s, const GroupForm& form) {
  using K = Slot::Kind;
  auto textValue = [&](const std::string& t) -> std::optional<Value> {
    if (s.needed && t.empty()) return std::nullopt;
    return Value::text(t);
  };
  switch (s.kind) {
    case K::Text: return textValue(form.text(s.key));
    case K::Lower: {
      std::optional<Value> v = textValue(form.text(s.key));
      // The emptiness test has already run in textValue, so only an accepted text is lower-cased.
      if (v) *v = toLowerCase(*v);
      return v;
    }
    case K::ChosenText: return textValue(form.chosen(s.key));
    case K::TextOrChosen: {
      std::string t = form.text(s.key);
      if (t.empty()) t = form.chosen(s.list);
      return textValue(t);
    }
    case K::Position:
    case K::Coded: {
      const int p = form.position(s.key);
      // The raw position is tested before coding, since a code function may turn 0 into something
      // else: quantumDirection makes it 20.
      if (s.needed && p == 0) return std::nullopt;
      return s.kind == K::Coded ? Value(s.code(p)) : Value(p);
    }
    case K::Number: return toNumber(Value::text(form.text(s.key)));
    case K::Checked: return Value(form.checked(s.key) ? 1 : 0);
    case K::Radios:
      // The order of the pairs decides when more than one radio reads as checked.
      for (const auto& [key, code] : s.radios) {
        if (form.checked(key)) return Value(code);
      }
      return Value(s.otherwise);
    case K::Empty: return Value::text("");
    case K::List: {
      std::vector<Value> out;
      // Every field is read, so the check does not depend on the order.
      bool complete = true;
      for (const Slot& item : s.items) {
        std::optional<Value> v = readPayload(item, form);
        if (!v) complete = false;
        // The blank Value only holds the place of a missing field; the whole list is dropped below
        // in that case.
        out.push_back(v ? *v : Value());
      }
      if (!complete) return std::nullopt;
      return Value::list(std::move(out));
    }
  }
  return std::nullopt;
}

void logSender(App& app, std::string_view logLine) {
  if (!logLine.empty()) app.workbench.logAction(logLine);
}

void refuse(App& app, const SenderRefusal& refusal) { app.workbench.logMessageBox(refusal.message, refusal.title); }

void addStatement(App& app, const Value& statement) {
  // The list is moved into the call, so the result has to be assigned back or the app would lose
  // its statements.
  app.temporaryFunctions = addTempFunction(std::move(app.temporaryFunctions), statement);
}

void openTempFunctions(App& app) { app.call("openTempFunctions"); }

void runSender(App& app, const IlfWindow& ilf, const SenderRow& row) {
  // Logging comes before the check, so a refused click is logged too.
  logSender(app, row.logLine);
  const GroupForm form(ilf, row.group);
  std::optional<Value> payload = readPayload(row.payload, form);
  if (!payload) {
    refuse(app, row.refusal);
    if (row.focusAfterRefusal) toolkit::setFocus(ilf.window);
    return;
  }
  const double opcode = row.opcode.opcodeFor(app.ilfForm);
  // Opcode 0 skips only the adding; clearing and opening the window still follow.
  if (opcode != 0) addStatement(app, statement(opcode, std::move(*payload)));
  if (!row.opcode.keepsFor(app.ilfForm)) {
    // The clearing handler runs first, and `cleared` is still emptied afterwards if a row fills
    // both.
    if (!row.clearWith.empty()) app.call(row.clearWith);
    form.clear(row.cleared);
    for (const auto& [key, position] : row.resetLists) toolkit::setIndex(form.control(key), position);
    for (std::string_view key : row.unchecked) toolkit::setCheckState(form.control(key), false);
  }
  openTempFunctions(app);
}

// Each handler keeps the address of its row, so pass a vector that lives on and is not resized,
// such as the static tables of the sender families.
void registerSenderRows(App& app, const IlfWindow& ilf, const std::vector<SenderRow>& rows) {
  App* a = &app;
  const IlfWindow* i = &ilf;
  for (const SenderRow& row : rows) {
    const SenderRow* r = &row;
    app.addHandler(row.handler, [a, i, r] { runSender(*a, *i, *r); });
  }
}

void registerSenders(App& app, IlfWindow& ilf) {
  registerWordSenders(app, ilf);
  registerPersonalitySenders(app, ilf);
  registerEnvironmentSenders(app, ilf);
  registerReplySenders(app, ilf);
}

}  // namespace quenlor::ui::ilf
