// Binding handlers by name: resolution across modules, replacement, and names
// that resolve to nothing.

#include "toolkit/routine_table.hpp"

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

// main: ChangeHappy, RemoveAction, startup (private), ShowHelp
// flux gadget: ChangeHappy (public), add (public), helper (private)
// clock gadget: add (public), tick (public)
struct Table {
  RoutineTable table;
  std::vector<std::string> calls;
  int add(const std::string& name, std::string_view module, Visibility v) {
    std::string tag = std::string(module) + ":" + name;
    return table.add(name, module, v, [this, tag] { calls.push_back(tag); });
  }
  Table() {
    add("ChangeHappy", kMainProgram, Visibility::Private);
    add("RemoveAction", kMainProgram, Visibility::Public);
    add("startup", kMainProgram, Visibility::Private);
    add("ChangeHappy", "flux", Visibility::Public);
    add("add", "flux", Visibility::Public);
    add("helper", "flux", Visibility::Private);
    add("add", "clock", Visibility::Public);
    add("tick", "clock", Visibility::Public);
  }
  std::string resolve(std::string_view name, std::string_view module) {
    int id = table.routineId(name, module);
    if (id < 0) return "-1";
    return std::string(table.module(id)) + ":" + std::string(table.name(id));
  }
};

TEST(RoutineTable, ResolvesNamesAsSeenFromTheBindingModule) {
  Table t;
  struct Case {
    const char* name;
    const char* module;
    const char* expected;
  };
  const Case cases[] = {
      {"ChangeHappy", "main", "main:ChangeHappy"},  // its own first
      {"ChangeHappy", "flux", "flux:ChangeHappy"},
      {"ChangeHappy", "clock", "flux:ChangeHappy"},  // the one public one elsewhere
      {"add", "flux", "flux:add"},
      {"add", "clock", "clock:add"},
      {"add", "main", "-1"},  // public in two modules
      {"tick", "main", "clock:tick"},
      {"helper", "main", "-1"},  // private to another module
      {"helper", "flux", "flux:helper"},
      {"RemoveAction", "flux", "-1"},  // the main program's routines stay its own
      {"startup", "main", "main:startup"},
      {"changehappy", "main", "-1"},  // case matters
      {"RemoveActions", "main", "-1"},
      {"", "main", "-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(t.resolve(c.name, c.module), c.expected) << c.name << " from " << c.module;
}

TEST(RoutineTable, IdsArePositionsAndNamesAreUniqueWithinAModule) {
  Table t;
  EXPECT_EQ(t.table.size(), 8u);
  EXPECT_EQ(t.table.routineId("ChangeHappy", kMainProgram), 0);
  EXPECT_EQ(t.table.routineId("tick", "clock"), 7);
  EXPECT_EQ(t.add("tick", "clock", Visibility::Public), -1);
  EXPECT_EQ(t.table.add("nothing", "clock", Visibility::Public, std::function<void()>()), -1);
  EXPECT_EQ(t.table.size(), 8u);
  t.table.call(-1);
  t.table.call(99);
  t.table.call(7);
  EXPECT_EQ(t.calls, std::vector<std::string>{"clock:tick"});
  EXPECT_EQ(t.table.argumentCount(7), 0);
  EXPECT_EQ(t.table.argumentCount(-1), -1);
}

using Binding = ToolkitTest;

TEST_F(Binding, TheLastBindingWinsAndAnUnresolvedNameLeavesNoHandler) {
  Table t;
  int mouseArgs = -1;
  int moveId = t.table.add(
      "AM_pop", kMainProgram, Visibility::Private, [&](const EventInfo& e) { mouseArgs = e.code; }, 4);
  Id w = window("Bindings");
  Id gadget = window("Flux gadget", 400, 60, 200, 150);
  Id happyMain = createEx(Kind::PushButton, "Happy", w, 10, 10, 80, 25);
  Id happyFlux = createEx(Kind::PushButton, "Happy", gadget, 10, 10, 80, 25);
  Id other = createEx(Kind::PushButton, "Other", w, 10, 40, 80, 25);

  EXPECT_GE(bindHandler(t.table, happyMain, Event::Click, "ChangeHappy", kMainProgram), 0);
  EXPECT_GE(bindHandler(t.table, happyFlux, Event::Click, "ChangeHappy", "flux"), 0);
  td::click(happyMain);
  td::click(happyFlux);
  EXPECT_EQ(t.calls, (std::vector<std::string>{"main:ChangeHappy", "flux:ChangeHappy"}));

  t.calls.clear();
  bindHandler(t.table, other, Event::Click, "startup", kMainProgram);
  bindHandler(t.table, other, Event::Click, "RemoveAction", kMainProgram);  // replaces
  td::click(other);
  EXPECT_EQ(t.calls, std::vector<std::string>{"main:RemoveAction"});
  // The handler keeps the name it was bound under, for the kind it was bound to.
  EXPECT_EQ(handlerName(other, Event::Click), "RemoveAction");
  EXPECT_EQ(handlerName(other, Event::Change), "");

  t.calls.clear();
  EXPECT_EQ(bindHandler(t.table, other, Event::Click, "RemoveActions", kMainProgram), -1);
  EXPECT_FALSE(static_cast<bool>(getHandler(other, Event::Click)));
  EXPECT_EQ(handlerName(other, Event::Click), "");
  td::click(other);  // nothing happens, nothing is reported
  EXPECT_TRUE(t.calls.empty());

  // A stored routine id binds the same way, and events pass their arguments.
  bindHandlerId(t.table, w, Event::Mouse, moveId);
  EXPECT_EQ(handlerName(w, Event::Mouse), "AM_pop");
  td::mouse(w, kRightDown, 100, 100);
  EXPECT_EQ(mouseArgs, kRightDown);
  // A handler set without a name has none.
  setHandler(w, Event::Mouse, [](const EventInfo&) {});
  EXPECT_EQ(handlerName(w, Event::Mouse), "");
}

}  // namespace
}  // namespace quenlor::toolkit::testing
