#include "ui/tools/tool_windows.hpp"

#include <memory>
#include <string>

#include "core/record_list.hpp"
#include "ui/gadgets/gadget_holder.hpp"
#include "ui/startup/carried_pictures.hpp"

namespace quenlor::ui::tools {

using toolkit::Kind;
namespace pc = picture_controls;

namespace {

// The holder is stored and looked up under this one name, so holdGadget and findGadget must both
// be given it.
constexpr std::string_view kHolder = "ToolWindows";

// The handler is only a name here. It has to match a name registered with the app, such as
// "pressedAdd" from calculatorKeys() or "pressed7" from the digit loop in buildToolWindows.
ControlRow key(std::string_view caption, int x, int y, int width, int height, std::string_view name,
               std::string_view handler) {
  return ControlRow{Kind::PictureButton, caption, x, y, width, height}.named(name).onClick(handler);
}

// --- To Do List ---

void refreshToDoList(ToolWindows& w) {
  const Id list = w.app().id(kToDoList);
  toolkit::clearListItems(list);
  for (const Value& entry : w.app().toDoList) toolkit::addListItem(list, toString(entry));
}

void addToDo(ToolWindows& w) {
  App& app = w.app();
  app.workbench.logAction("Add To-Do Component\n");
  const Id field = app.id(kToDoEntry);
  const std::string text = toolkit::getText(field);
  // An empty entry field adds nothing, but the action has already been logged by then.
  if (text.empty()) return;
  // The entry goes to the end of both the app's list and the control, so their positions stay
  // equal without a full refresh. The field is emptied last, ready for the next entry.
  app.toDoList.push(Value::text(text));
  toolkit::addListItem(app.id(kToDoList), text);
  toolkit::setText(field, "");
}

void removeToDo(ToolWindows& w) {
  App& app = w.app();
  app.workbench.logAction("Remove To-Do Component\n");
  const Id list = app.id(kToDoList);
  const int index = toolkit::getIndex(list);
  // Positions count from 1: with three entries, 1 to 3 are accepted. The test for less than 1
  // comes first so that a negative index is never cast to a huge unsigned number, and the upper
  // test covers a control that holds more rows than the app's list.
  if (index < 1 || static_cast<std::size_t>(index) > app.toDoList.size()) return;
  // The same index is removed from the app's list and then from the control; doing only one of the
  // two would make later removals hit the wrong entry.
  app.toDoList = clearSeq(app.toDoList, Value(index));
  toolkit::removeListItem(list, index);
}

// --- calculator ---

void showDisplay(ToolWindows& w) { toolkit::setText(w.app().id(kCalculatorDisplay), w.calc.shown()); }

// An empty message means the key had nothing to tell, so callers can pass a key's answer straight
// in without testing it.
void report(ToolWindows& w, Calculator::Message message) {
  if (message) w.app().workbench.logMessageBox(*message, kCalculatorMessageTitle);
}

using Op = Calculator::Operation;
using Fn = Calculator::Function;

// Pairs a handler name with a plain function pointer. The lambdas in the table capture nothing and
// get the window object at the call, so the table can be shared and static.
struct CalculatorKey {
  std::string_view handler;
  void (*press)(ToolWindows&);
};

// Holds the keys other than the digits, which buildToolWindows registers in a loop of their own. A
// press changes w.calc first and then writes the display; "resetCalc" alone leaves the display
// control untouched, because it runs as the window closes.
const std::vector<CalculatorKey>& calculatorKeys() {
  static const std::vector<CalculatorKey> keys = {
      // clang-format off
      {"pressedb1", [](ToolWindows& w) { w.calc.append('{'); showDisplay(w); }},
      {"pressedb2", [](ToolWindows& w) { w.calc.append('}'); showDisplay(w); }},
      {"pressedComma", [](ToolWindows& w) { w.calc.append(','); showDisplay(w); }},
      {"pressedDecimal", [](ToolWindows& w) { w.calc.append('.'); showDisplay(w); }},
      {"pressedAns", [](ToolWindows& w) { w.calc.recallAnswer(); showDisplay(w); }},
      {"pressedSin", [](ToolWindows& w) { report(w, w.calc.function(Fn::Sin)); showDisplay(w); }},
      {"pressedCos", [](ToolWindows& w) { report(w, w.calc.function(Fn::Cos)); showDisplay(w); }},
      {"pressedTan", [](ToolWindows& w) { report(w, w.calc.function(Fn::Tan)); showDisplay(w); }},
      {"pressedSquared", [](ToolWindows& w) { report(w, w.calc.function(Fn::Squared)); showDisplay(w); }},
      {"pressedAbs", [](ToolWindows& w) { w.calc.absolute(); showDisplay(w); }},
      // A refused root or logarithm leaves the display showing what it did.
      {"pressedSqrt", [](ToolWindows& w) {
         // The display control is rewritten only on success. After a refusal the Calculator may
         // hold its text in another printed form, and the control does not follow until the next
         // key that shows the display.
         if (auto m = w.calc.squareRoot()) report(w, m); else showDisplay(w);
       }},
      {"pressedLog", [](ToolWindows& w) {
         // An empty display, zero, a negative number and a sequence all come back with a message
         // and take the first branch.
         if (auto m = w.calc.logarithm()) report(w, m); else showDisplay(w);
       }},
      {"pressedAdd", [](ToolWindows& w) { w.calc.operatorKey(Op::Add); showDisplay(w); }},
      {"pressedSubtract", [](ToolWindows& w) { w.calc.operatorKey(Op::Subtract); showDisplay(w); }},
      {"pressedMultiply", [](ToolWindows& w) { w.calc.operatorKey(Op::Multiply); showDisplay(w); }},
      {"pressedDivide", [](ToolWindows& w) { w.calc.operatorKey(Op::Divide); showDisplay(w); }},
      {"pressedPI", [](ToolWindows& w) { w.calc.pi(); showDisplay(w); }},
      {"pressedEquals", [](ToolWindows& w) { toolkit::setText(w.app().id(kCalculatorDisplay), w.calc.equals()); }},
      {"clearCalc", [](ToolWindows& w) { w.calc.reset(); showDisplay(w); }},
      {"refresh_CalcDisplay", showDisplay},
      {"resetCalc", [](ToolWindows& w) { w.calc.reset(); }},
      // clang-format on
  };
  return keys;
}

}  // namespace

// The version and credit texts are ours.
const std::vector<ControlRow>& aboutControls() {
  // The rows marked in(5) belong to the "Contributors:" group, which is row 5 counted from 0, and
  // their coordinates are relative to it: the last one ends at 174 + 20 = 194, inside the group's
  // height of 200. A row added or removed above the group shifts its position, and each in(5) must
  // then be changed too.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::Picture, "", 10, 10, 230, 40}.named(kAboutBanner),
      {Kind::LText, "Quenlor 1.0", 10, 60, 150, 20},
      {Kind::LText, "A workbench for building,", 10, 80, 150, 20},
      {Kind::LText, "training and talking to", 10, 100, 150, 20},
      {Kind::LText, "a rule-based conversational agent.", 10, 120, 240, 25},
      {Kind::Group, "Contributors:", 10, 160, 230, 200},
      ControlRow{Kind::LText, "Window toolkit: Qt 6 Widgets", 10, 20, 210, 20}.in(5),
      ControlRow{Kind::LText, "Compiler: GNU C++", 10, 42, 210, 20}.in(5),
      ControlRow{Kind::LText, "Build: CMake and Ninja", 10, 64, 210, 20}.in(5),
      ControlRow{Kind::LText, "Tests: GoogleTest", 10, 86, 210, 20}.in(5),
      ControlRow{Kind::LText, "Benchmarks: Google Benchmark", 10, 108, 210, 20}.in(5),
      ControlRow{Kind::LText, "Fuzzing: libFuzzer", 10, 130, 210, 20}.in(5),
      ControlRow{Kind::LText, "Checks: AddressSanitizer", 10, 152, 210, 20}.in(5),
      ControlRow{Kind::LText, "Builds cached by ccache", 10, 174, 210, 20}.in(5),
      ControlRow{Kind::PushButton, "&Ok", 75, 365, 100, 25}.onClick("close_About"),
  };
  return rows;
}

const std::vector<ControlRow>& toDoListControls() {
  // Only the list and the entry field have names, because the handlers look them up by id; the two
  // buttons are reached through their bindings alone. The entry field and "&Add" share one line,
  // 140 + 40 wide, which equals the list's width of 180.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::List, "", 10, 10, 180, 183}.named(kToDoList),
      ControlRow{Kind::PushButton, "&Remove", 10, 196, 180, 20}.onClick("removeTD"),
      ControlRow{Kind::EditText, "", 10, 220, 140, 20}.named(kToDoEntry),
      ControlRow{Kind::PushButton, "&Add", 150, 220, 40, 20}.onClick("addTD"),
  };
  return rows;
}

const std::vector<ControlRow>& calculatorControls() {
  // The background picture covers the whole 350 by 200 window, and the display and keys lie within
  // it. The number pad starts at 235, 35 and steps by 35 across and 25 down, so "&5" stands at
  // 270, 60. kDigitKeys is indexed by the digit itself, not by the place on the pad, which is why
  // "&0" takes entry 0 from the fourth line.
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::Picture, "", 0, 0, 350, 200}.named(pc::kCalculatorBack),
      ControlRow{Kind::EditText, "", 10, 10, 330, 20, toolkit::style::kReadOnly}.named(kCalculatorDisplay),
      key("&1", 235, 35, 35, 25, pc::kDigitKeys[1], "pressed1"),
      key("&2", 270, 35, 35, 25, pc::kDigitKeys[2], "pressed2"),
      key("&3", 305, 35, 35, 25, pc::kDigitKeys[3], "pressed3"),
      key("&4", 235, 60, 35, 25, pc::kDigitKeys[4], "pressed4"),
      key("&5", 270, 60, 35, 25, pc::kDigitKeys[5], "pressed5"),
      key("&6", 305, 60, 35, 25, pc::kDigitKeys[6], "pressed6"),
      key("&7", 235, 85, 35, 25, pc::kDigitKeys[7], "pressed7"),
      key("&8", 270, 85, 35, 25, pc::kDigitKeys[8], "pressed8"),
      key("&9", 305, 85, 35, 25, pc::kDigitKeys[9], "pressed9"),
      key("&{", 235, 110, 35, 25, pc::kLeftBraceKey, "pressedb1"),
      key("&0", 270, 110, 35, 25, pc::kDigitKeys[0], "pressed0"),
      key("&}", 305, 110, 35, 25, pc::kRightBraceKey, "pressedb2"),
      key("&.", 235, 135, 35, 25, pc::kDecimalKey, "pressedDecimal"),
      key("&Ans", 270, 135, 35, 25, pc::kAnswerKey, "pressedAns"),
      key("&,", 305, 135, 35, 25, pc::kCommaKey, "pressedComma"),
      key("&=", 270, 160, 35, 25, pc::kEqualsKey, "pressedEquals"),
      key("Plus &+", 10, 105, 35, 25, pc::kPlusKey, "pressedAdd"),
      key("Minus &-", 45, 105, 35, 25, pc::kMinusKey, "pressedSubtract"),
      key("Multiply &*", 80, 105, 35, 25, pc::kMultiplyKey, "pressedMultiply"),
      key("Divide &/", 115, 105, 35, 25, pc::kDivideKey, "pressedDivide"),
      key("Sqrt", 10, 35, 50, 25, pc::kSqrtKey, "pressedSqrt"),
      key("Abs", 60, 35, 50, 25, pc::kAbsKey, "pressedAbs"),
      key("Sin", 110, 35, 50, 25, pc::kSinKey, "pressedSin"),
      key("Cos", 160, 35, 50, 25, pc::kCosKey, "pressedCos"),
      key("Tan", 10, 65, 50, 25, pc::kTanKey, "pressedTan"),
      key("Log", 60, 65, 50, 25, pc::kLogKey, "pressedLog"),
      key("X^2", 110, 65, 50, 25, pc::kSquaredKey, "pressedSquared"),
      key("PI", 160, 65, 50, 25, pc::kPiKey, "pressedPI"),
      key("&Clear", 10, 145, 50, 20, pc::kClearKey, "clearCalc"),
      key("&Off", 10, 165, 50, 25, pc::kOffKey, "close_Calc"),
  };
  return rows;
}

// The auto-map window must already exist, since its id is taken as the owner of all three windows.
// That holds while this runs after the main window's build function.
void buildToolWindows(App& app) {
  auto holder = std::make_shared<ToolWindows>(app);
  // The handlers below keep this plain pointer. It stays good after the shared pointer is moved at
  // the end, because the move hands over ownership and leaves the object where it is; it must not
  // be used once the app lets go of the holder.
  ToolWindows* w = holder.get();
  const Id owner = app.id(names::kAutoMapWindow);
  const unsigned dialog = toolkit::style::kFrameDialog;

  w->about = app.create(names::kAboutWindow, Kind::Window, "About Quenlor", owner, 270, 100, 255, 420, dialog);
  // createControls is given w->bindings, the same list to which the Open and Close rows are added
  // below, so bindToolWindows later has all three windows' bindings in one place.
  w->aboutIds = createControls(app, w->about, aboutControls(), w->bindings);

  w->toDo = app.create(names::kToDoListWindow, Kind::Window, "To Do List", owner, 300, 100, 200, 300, dialog);
  w->toDoIds = createControls(app, w->toDo, toDoListControls(), w->bindings);
  w->bindings.push_back({w->toDo, toolkit::Event::Open, "refresh_TD_List"});

  w->calculator =
      app.create(names::kCalculatorWindow, Kind::Window, "", owner, 200, 100, 350, 200, toolkit::style::kFrameNone);
  w->calculatorIds = createControls(app, w->calculator, calculatorControls(), w->bindings);
  w->bindings.push_back({w->calculator, toolkit::Event::Open, "refresh_CalcDisplay"});
  // Closing clears the calculator's state without touching the display control. The Open binding
  // above then writes "0", so each opening starts afresh.
  w->bindings.push_back({w->calculator, toolkit::Event::Close, "resetCalc"});

  for (Id window : {w->about, w->toDo}) toolkit::setIcon(window, app.iconPath);

  // Main-program handlers: the windows also bind the navigation's closers.
  app.addHandler("addTD", [w] { addToDo(*w); });
  app.addHandler("removeTD", [w] { removeToDo(*w); });
  app.addHandler("refresh_TD_List", [w] { refreshToDoList(*w); });
  // The digit is captured by value, so "pressed0" to "pressed9" each keep their own; a captured
  // reference would outlive the loop variable.
  for (int d = 0; d <= 9; ++d) {
    app.addHandler("pressed" + std::to_string(d), [w, d] {
      w->calc.digit(d);
      showDisplay(*w);
    });
  }
  for (const CalculatorKey& k : calculatorKeys()) {
    // Copies the function pointer so that the handler holds the pointer itself and not a reference
    // to the table entry.
    auto press = k.press;
    app.addHandler(k.handler, [w, press] { press(*w); });
  }
  // The renderers capture the app and look the holder up each time they run, so they do nothing
  // when no holder is found. The handlers above use w directly and have no such test.
  App* a = &app;
  app.setRenderer("refresh_TD_List", [a] {
    if (ToolWindows* found = findToolWindows(*a)) refreshToDoList(*found);
  });
  app.setRenderer("refresh_CalcDisplay", [a] {
    if (ToolWindows* found = findToolWindows(*a)) showDisplay(*found);
  });
  // Comes last because it gives the shared pointer away. From here on findToolWindows can reach
  // the object, which bindToolWindows and the renderers depend on.
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

void bindToolWindows(App& app) {
  // Does nothing when the windows have not been built, since the bindings exist only in the
  // holder.
  if (ToolWindows* w = findToolWindows(app)) bindAll(app, w->bindings, toolkit::kMainProgram);
}

// Callers test the result for null before using it, and a new caller should do the same.
ToolWindows* findToolWindows(App& app) { return gadgets::findGadget<ToolWindows>(app, kHolder); }

}  // namespace quenlor::ui::tools
