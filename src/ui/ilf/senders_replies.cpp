// Senders of the relational, conversion, numeric-equality, quantum and
// responsive groups, the reply, sentence mapping and the two file-line
// groups.

#include "core/code_tables.hpp"
#include "core/record_list.hpp"
#include "core/words.hpp"
#include "core/workbench.hpp"
#include "ui/ilf/senders_pattern.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::ilf {

namespace {

constexpr std::string_view kBlankFields =
    "Not all of the nessisary fields were filled out.\nPlease check to see that all lists are selected\nand that "
    "there are no empty boxes.";
// No title is given, so the default title of SenderRefusal is used.
constexpr SenderRefusal kNotFilled{"Not all of the nessisary fields were filled out or selected."};

// These wrappers fit the code-table functions, which take a Value, to the int signature that
// Slot::code requires.
std::int64_t moreLess(int position) { return mlFuncCode(Value(position)); }
std::int64_t plusMinus(int position) { return pmFuncCode(Value(position)); }
// Position 1 becomes 21. The slot using this is marked needed, so position 0 is refused before it
// gets here.
std::int64_t quantumDirection(int position) { return position + 20; }

// SendILFRelational: the aspect form (flag 1) then the description form
// (flag 0), each sent when complete.
void sendRelational(App& app, const IlfWindow& ilf) {
  logSender(app, "Send ILF - Add Relational\n");
  const GroupForm form(ilf, "addRelationalLogic");
  auto lower = [&form](std::string_view key) { return toLowerCase(Value::text(form.text(key))); };
  // Both forms share one payload shape, {first, code, {pair1, pair2}, last}. `code` turns the list
  // position into its stored code, and `flag` tells the two forms apart.
  struct Part {
    Value first;
    int position;
    Value pair1, pair2;
    Value last;
    std::int64_t (*code)(const Value&);
    std::int64_t flag;
  };
  // Both parts are read into values up front, so the loop below works on what was typed at the
  // moment of the click.
  const Part parts[] = {
      {Value::text(form.text("withAspect")), form.position("anythingWith"), lower("isAspect"), lower("degree"),
       Value::text(form.text("number")), uosFuncCode, 1},
      {Value::text(form.text("description")), form.position("comparison"), lower("xAspect"), lower("yAspect"),
       Value::text(form.text("by")), relFuncCode, 0},
  };
  const double opcode = app.ilfForm == 1 ? 10102 : 10103;
  bool added = false;
  for (const Part& p : parts) {
    // An incomplete part is skipped without a message as long as the other one is sent.
    if (p.first.empty() || p.position == 0 || p.pair1.empty() || p.pair2.empty() || p.last.empty()) continue;
    const Value payload =
        Value::list({p.first, Value(p.code(Value(p.position))), Value::list({p.pair1, p.pair2}), p.last});
    Value s = statement(opcode, payload);
    // The flag goes after the payload, as a third element of the statement itself: form 1 with the
    // aspect part gives {10102, {...}, 1}.
    s.push(Value(p.flag));
    addStatement(app, s);
    openTempFunctions(app);
    added = true;
  }
  if (!added) return refuse(app, {kBlankFields});
  // Runs once after both parts and empties all eight text fields, including those of a part that
  // was skipped. The two lists keep their choice.
  form.clear({"description", "xAspect", "yAspect", "by", "withAspect", "number", "isAspect", "degree"});
}

// The result is dereferenced at once, so the Logic Window must exist before a responsive handler
// runs. A reference is returned so that callers change the window's own pending matches.
logic::LogicWindow& logicWindow(App& app) { return *logic::findLogicWindow(app); }

void redrawMatches(App& app, const IlfWindow& ilf, const Value& pending) {
  const Id list = ilf.control("addResponsiveLogic", "matches");
  // The visible list is emptied first; the refreshMatchList routine then gets the list's id as a
  // plain number together with the matches.
  toolkit::clearListItems(list);
  app.workbench.routines.callByName("refreshMatchList", Value::list({Value(static_cast<std::int64_t>(list)), pending}));
}

// ILF_radd: the wildcard words stay texts (no log line).
void addWildcards(App& app, const IlfWindow& ilf) {
  const GroupForm form(ilf, "addResponsiveLogic");
  const Value in = tokenizeInput(Value::text(form.text("inputWildcards")));
  const Value out = tokenizeInput(Value::text(form.text("outputWildcards")));
  // The test is on the tokens and not on the raw text, so input that yields no tokens is refused
  // as well.
  if (in.empty() || out.empty())
    return refuse(app, {"Not all of the parameters were filled out.\nPlease ensure that all Wildcard boxes are filled "
                        "out."});
  Value& pending = logicWindow(app).ilfPendingMatches;
  // The pending list is moved through addUnique and stored back through the reference, which keeps
  // the window's list current for sendResponsive.
  pending = addUnique(std::move(pending), Value::list({in, out}));
  form.clear({"inputWildcards", "outputWildcards"});
  redrawMatches(app, ilf, pending);
}

// SendilfResponsive: a refusal keeps the pending matches.
void sendResponsive(App& app, const IlfWindow& ilf) {
  logSender(app, "Send ILF - Add/ Remove Responsive\n");
  const GroupForm form(ilf, "addResponsiveLogic");
  Value& pending = logicWindow(app).ilfPendingMatches;
  const std::string input = form.text("input"), output = form.text("output");
  // All three parts are required. The return comes before any change, which is what keeps the
  // pending matches for another try.
  if (input.empty() || output.empty() || pending.empty())
    return refuse(app, {"Not all of the parameters were filled out.\nPlease ensure that Input and Output boxes are "
                        "filled out,\nand at least one match exists.",
                        "Fields Left Blank"});
  // The matches must go into the statement before `pending` is reset below, or the statement would
  // carry an empty list.
  addStatement(app, statement(app.ilfForm == 1 ? 10104 : 10105,
                              Value::list({Value::text(input), Value::text(output), pending})));
  openTempFunctions(app);
  pending = Value::list();
  // Redrawing with the now empty list removes the sent matches from the screen; the
  // clearILFResponsive handler is called after that.
  redrawMatches(app, ilf, pending);
  app.call("clearILFResponsive");
}

}  // namespace

// Each row's payload nests the way its statement does. On form 1 the conversion row with x
// "Miles", y "Km", factor "1.6" and addend "0" gives {1073, {{"miles", "km"}, {times code, "1.6"},
// {plusMinus code, "0"}}}. The two file-line rows have no needed slots and so never refuse; one
// reads its line as a number, the other as text. {"inputType", 1} puts that list back on its first
// item after sending.
const std::vector<SenderRow>& replySenderRows() {
  using namespace slot;
  // Static storage keeps the rows in place for the handlers that point at them.
  static const std::vector<SenderRow> rows = {
      // Forms other than the two conversion forms add nothing but still
      // empty the fields.
      // clang-format off
      {"ILF_SendConv", "Send ILF - Add/ Remove Conversional\n", "addConversion", {0, {{1, 1073}, {3, 1074}}},
       list({list({lower("x", true), lower("y", true)}), list({coded("times", moreLess, true), text("factor", true)}),
             list({coded("plusMinus", plusMinus), text("addend", true)})}),
       kNotFilled, {"x", "factor", "addend", "y"}},
      {"sendILFNE", "Send ILF - Add Numeric Equation\n", "addNumericEquality", {10217},
       list({text("x", true), text("value", true)}), kNotFilled, {"x", "value"}},
      {"SendILFQuantum", "Send ILF - Add Quantum\n", "addQuantumLogic", {10101, {{1, 10100}}},
       list({text("aspect", true), list({text("title", true), text("part")}),
             list({chosenText("percent", true), coded("direction", quantumDirection, true), text("amount", true)}),
             list({text("tickRate", true), text("stop"), text("reset")})}),
       {kBlankFields, "Fields Left Blank"}, {}, "clearILFQuantum"},
      {"ILFRespondNow", "Send ILF - Respond Now\n", "respond", {10226}, list({text("response", true)}),
       {"No Response was entered.", "Can't Add Response"}, {"response"}},
      {"ILF_MapSent", "Send ILF - Map Sentence\n", "mapSentence", {10216},
       list({text("input", true), text("syntax"), text("subject"), text("object"), text("verb"), text("order"),
             checked("responseExpected")}),
       {"Not all of the parameters were filled out."}, {"input", "syntax", "subject", "object", "verb", "order"}, {},
       {}, {"responseExpected"}},
      {"SendILFRFCF", "Add ILF - Read From Comm. File\n", "readFileLine", {10222},
       list({number("line"), text("file"), text("variant"), position("inputType")}), {}, {"line", "file", "variant"},
       {}, {{"inputType", 1}}},
      {"SendILFWTCF", "Add ILF - Write To Comm. File\n", "writeFileLine", {10221},
       list({text("text"), text("file"), text("line")}), {}, {"text", "file", "line"}},
      // clang-format on
  };
  return rows;
}

void registerReplySenders(App& app, IlfWindow& ilf) {
  // The table covers the senders that follow the common steps; the three below need more, such as
  // two statements from one click or the pending matches.
  registerSenderRows(app, ilf, replySenderRows());
  App* a = &app;
  const IlfWindow* i = &ilf;
  app.addHandler("SendILFRelational", [a, i] { sendRelational(*a, *i); });
  app.addHandler("ILF_radd", [a, i] { addWildcards(*a, *i); });
  app.addHandler("SendilfResponsive", [a, i] { sendResponsive(*a, *i); });
}

}  // namespace quenlor::ui::ilf
