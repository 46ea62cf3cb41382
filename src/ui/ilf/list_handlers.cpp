// The small list handlers of the ILF window's groups (timed actions, signal
// files, fuzzy fields) and the Add Link / Remove Link statement.

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "ui/ilf/ilf_window.hpp"

namespace quenlor::ui::ilf {

namespace {

constexpr std::int64_t kAddLinkOpcode = 1;
constexpr std::int64_t kRemoveLinkOpcode = 102;

std::string chosen(Id list) {
  int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

// A text is a list with no list inside it, so an empty list counts as text too.
bool isText(const Value& v) {
  if (!v.isList()) return false;
  for (const Value& c : v) {
    if (c.isList()) return false;
  }
  return true;
}

// The lines of a timed action's first element: its action, or one line per
// text of a custom-action reference.
void addActionLines(const Value& action, std::vector<std::string>& lines) {
  // Text is tested first because it is itself a list; the next branch would otherwise split it
  // into one line per character. A list holding two texts gives two lines.
  if (isText(action)) {
    lines.push_back(toString(action));
  } else if (action.isList()) {
    for (const Value& t : action) lines.push_back(isText(t) ? toString(t) : valueToText(t));
  } else {
    lines.push_back(valueToText(action));
  }
}

}  // namespace

void registerListHandlers(App& app, IlfWindow& ilf) {
  IlfWindow* i = &ilf;
  App* a = &app;
  // Handlers keep a pointer to the agent rather than a copy of its tables, so each run reads the
  // current entries.
  const Agent* agent = &app.workbench.agent;

  auto refreshTAct = [i, agent] {
    Id list = i->control("removeTimedAction", "timedActions");
    toolkit::clearListItems(list);
    std::vector<std::string> lines;
    for (const Value& entry : (*agent)[TableId::TimedActions]) {
      if (entry.isList() && entry.size() > 0) addActionLines(entry[0], lines);
    }
    toolkit::addItemsToList(list, lines);
  };
  // One function serves under both registrations: as a handler it answers the window's Focus
  // event, and as a renderer it can be run as a refresh.
  app.addHandler("refreshTAct", refreshTAct);
  app.setRenderer("refreshTAct", refreshTAct);

  app.addHandler("stextILF_TaBox", [i] {
    Id list = i->control("removeTimedAction", "timedActions");
    // Without a selection the field keeps what it holds, so typed text is not wiped.
    if (toolkit::getIndex(list) > 0) toolkit::setText(i->control("removeTimedAction", "action"), chosen(list));
  });

  app.addHandler("stilf1", [i, agent] {
    Id files = i->control("removeAffectedSignal", "files");
    Id signals = i->control("removeAffectedSignal", "signals");
    // Cleared before any check, so leaving early shows an empty list rather than the signals of
    // the file chosen before.
    toolkit::clearListItems(signals);
    int p = toolkit::getIndex(files);
    if (p == 0) return;
    // Positions come from the tables; one outside its table names nothing.
    const Value file = (*agent)[TableId::SignalFiles].at1(p);
    // Only the third element, the list of affected signals, is used here, so a shorter record ends
    // the handler.
    if (!file.isList() || file.size() < 3 || !file[2].isList()) return;
    const Value& planning = (*agent)[TableId::Planning];
    std::vector<std::string> names;
    for (const Value& affected : file[2]) {
      if (!affected.isList() || affected.size() < 2 || affected[1].isList()) continue;
      // The second element of an affected entry is a position in the planning table, counted from
      // 1: a 7 there takes the name from the first element of the seventh planning entry.
      const Value signal = planning.at1(affected[1].asInt());
      if (signal.isList() && signal.size() > 0) names.push_back(toString(signal[0]));
    }
    toolkit::addItemsToList(signals, names);
  });

  app.addHandler("stilf2", [i] {
    Id files = i->control("removeAffectedSignal", "files");
    Id signals = i->control("removeAffectedSignal", "signals");
    if (toolkit::getIndex(files) == 0 || toolkit::getIndex(signals) == 0) return;
    const std::string signal = chosen(signals);
    const std::string path = chosen(files);
    // Both texts are checked before either field is written, so the pair of fields changes
    // together or not at all.
    if (signal.empty() || path.empty()) return;
    toolkit::setText(i->control("removeAffectedSignal", "file"), path);
    toolkit::setText(i->control("removeAffectedSignal", "signal"), signal);
  });

  app.addHandler("stifb", [i] {
    Id list = i->control("removeFuzzyField", "fields");
    if (toolkit::getIndex(list) > 0) toolkit::setText(i->control("removeFuzzyField", "field"), chosen(list));
  });

  // Add Link / Remove Link. With only the second parameter filled the
  // statement goes through with whatever map (none too) and first parameter.
  app.addHandler("ilfBs", [i, a] {
    Id map = i->control("addLink", "map");
    Id first = i->control("addLink", "parameter1");
    Id second = i->control("addLink", "parameter2");
    const bool mapChosen = toolkit::getIndex(map) > 0;
    const std::string p1 = toolkit::getText(first);
    const std::string p2 = toolkit::getText(second);
    // An empty second parameter passes only with a map chosen and the first parameter filled: a
    // map with "a" goes through, while "a" alone brings up the message. The early return keeps
    // what was typed.
    if (p2.empty() && (!mapChosen || p1.empty())) {
      a->workbench.logMessageBox("Not all of the nessisary fields were filled out or selected.",
                                 "Can't Add Temorary Function");
      return;
    }
    // The order is map, first parameter, second parameter; a map that is not chosen goes in as
    // empty text, so the payload still has three elements.
    const Value payload = Value::list({Value::text(chosen(map)), Value::text(p1), Value::text(p2)});
    // Form 1 adds the link opcode and form 3 the remove opcode. Any other form adds nothing, yet
    // the steps below still run.
    if (a->ilfForm == 1 || a->ilfForm == 3) {
      const std::int64_t opcode = a->ilfForm == 1 ? kAddLinkOpcode : kRemoveLinkOpcode;
      a->temporaryFunctions = addUnique(a->temporaryFunctions, Value::list({Value(opcode), payload}));
    }
    a->call("openTempFunctions");
    // Both parameters were copied into the payload above, so clearing them loses nothing; the map
    // selection stays for the next entry.
    toolkit::clearText(first);
    toolkit::clearText(second);
  });
}

}  // namespace quenlor::ui::ilf
