/*
 * Puts the flux rules behind a window. The control and menu tables carry handler names;
 * buildEmoFlux creates the windows from them, registers a function for each name and hands the
 * gadget to the holder. Opening the window fills the pick lists, and add() turns the selected
 * positions into a flux object in state. The flux list, the file commands and the timer step all
 * work on that same state. A step taken while the flux is on also moves the sliders and, if asked
 * for, rewrites the emotion file.
 */
#include "ui/gadgets/emoflux/emoflux_window.hpp"

#include <memory>
#include <string>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "core/text_file.hpp"
#include "files/safe_write.hpp"
#include "toolkit/prompter.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::emoflux {

using toolkit::Kind;
namespace ms = toolkit::message_style;

namespace {

constexpr std::string_view kHolder = "EmoFlux";
const std::vector<toolkit::FileFilter> kFluxFilters = {{"zelvomix Flux Files [*.wfx]", "*.wfx"}, {"All Files", "*.*"}};
// In emotion order, so emotion code e is at index e - 1, the same index as its slider in kSliders.
// Each member holds a pair: element 0 is the current level, element 1 the level before it.
Value Agent::*const kPairs[] = {&Agent::happy, &Agent::sad, &Agent::anger, &Agent::fear, &Agent::stress};

// This gadget's boxes are shown directly: no log line, whatever "&Messages On" says.
int show(std::string_view text, std::string_view title, int style = ms::kIconStop | ms::kForeground) {
  // The answer matters only to remove(), which compares it with kAnswerOk.
  return toolkit::showMessageBox(text, title, style);
}

// Both ends are included and the sign of step picks the loop test: numbered(1000, 10, -10, "")
// counts 1000, 990 and so on down to 10, which is 100 entries. The step must not be 0, or the loop
// may never end.
std::vector<std::string> numbered(int from, int to, int step, const char* suffix) {
  std::vector<std::string> out;
  for (int i = from; step > 0 ? i <= to : i >= to; i += step) out.push_back(std::to_string(i) + suffix);
  return out;
}

}  // namespace

std::string emotionFileRefusal(const std::string& path, const std::string& reason) {
  return "Could not write the emotion file \"" + path + "\": " + reason + ".";
}

const std::vector<ControlRow>& fluxControls() {
  // Row positions matter: in(16) refers to the "Flux Objects" group, row 16 counted from 0, so a
  // row inserted above it shifts that number. The onClick and onChange names must match the
  // handler names registered in buildEmoFlux.
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 0, 0},
      ControlRow{Kind::List, "", 5, 25, 75, 25}.named(kEmotionList),
      {Kind::CText, "has a", 80, 32, 30, 20},
      ControlRow{Kind::List, "", 113, 25, 60, 25}.named(kChanceList),
      {Kind::LText, "chance of", 180, 32, 50, 20},
      ControlRow{Kind::List, "", 5, 48, 100, 25}.named(kDirectionList),
      {Kind::LText, "by", 110, 54, 15, 25},
      ControlRow{Kind::EditText, "#", 127, 47, 75, 20}.named(kAmountField),
      ControlRow{Kind::List, "", 5, 70, 85, 25}.named(kModeList),
      {Kind::LText, "Every", 95, 76, 75, 25},
      ControlRow{Kind::List, "", 125, 70, 75, 25}.named(kIntervalList),
      {Kind::LText, "Milliseconds", 200, 76, 75, 25},
      ControlRow{Kind::List, "", 5, 95, 70, 25}.named(kConditionList).onChange("filterInactive"),
      ControlRow{Kind::List, "", 75, 95, 75, 25}.named(kComparisonList),
      ControlRow{Kind::EditText, "#", 150, 95, 50, 20}.named(kThresholdField),
      ControlRow{Kind::PushButton, "&Add", 200, 95, 50, 20}.onClick("add"),
      {Kind::Group, "Flux Objects", 5, 130, 250, 180},
      ControlRow{Kind::List, "", 5, 25, 240, 145}.named(kFluxList).in(16),
      ControlRow{Kind::PushButton, "&Remove", 5, 148, 240, 20}.onClick("remove").in(16),
      {Kind::LText, "Happy", 45, 325, 55, 20},
      {Kind::LText, "Sad", 45, 345, 55, 20},
      {Kind::LText, "Anger", 45, 365, 55, 20},
      {Kind::LText, "Fear", 45, 385, 55, 20},
      {Kind::LText, "Stress", 45, 405, 55, 20},
      ControlRow{Kind::TrackBar, "", 100, 325, 100, 15}.named(kSliders[0]).onClick("ChangeHappy"),
      ControlRow{Kind::TrackBar, "", 100, 345, 100, 15}.named(kSliders[1]).onClick("ChangeSad"),
      ControlRow{Kind::TrackBar, "", 100, 365, 100, 15}.named(kSliders[2]).onClick("ChangeAnger"),
      ControlRow{Kind::TrackBar, "", 100, 385, 100, 15}.named(kSliders[3]).onClick("ChangeFear"),
      ControlRow{Kind::TrackBar, "", 100, 405, 100, 15}.named(kSliders[4]).onClick("ChangeStress"),
      ControlRow{Kind::PushButton, "&On", 205, 405, 40, 20}.named(kFluxButton).onClick("toggleEmo"),
  };
  return rows;
}

const std::vector<MenuRow>& fluxMenus() {
  // The first number is the menu level: a 0 row starts a top menu and the 1 rows after it are its
  // items. The write item alone has a control name, because writeToggle() must find it again to
  // set its check mark.
  static const std::vector<MenuRow> rows = {
      {0, "&File", "", true},
      {1, "&New zelvomix File", "newwidget"},
      {1, "&Load Objects from file", "loadwidget"},
      {1, "&Save Objects to file", "savewidget"},
      {1, "-", ""},
      {1, "&Write Emotions to File", "writewidget", false, kWriteItem},
      {1, "-", ""},
      {1, "E&xit", "ShutDown"},
      {0, "&Help", "", true},
      {1, "&Help", "showHelp"},
  };
  return rows;
}

const std::string& fluxHelpText() {
  // The first piece is made a std::string because + cannot join two bare literals.
  static const std::string text =
      std::string(
          "Layout:\n[List1] has a [List2] chance of\n[List3] by [Edit1]\n[List4] Every [List5] milliseconds\n"
          "[List6] [List7] [Edit2]\n\n\n") +
      "list1:\n     Objects: Happy,Sad,Anger,Fear,Stress\n     Use: To choose emotion to be affected.\n\n" +
      "list2:\n     Objects: 1-100%\n     Use: To choose the percentage chance of calculation.\n\n" +
      "list3:\n     Objects: Increasing,Decreasing\n     Use: To choose calculation direction.\n\n" +
      "Edit1:\n     Use: To enter the value of the calculation.\n\n" +
      "list4:\n     Objects: (Absolutely),(Relationally)\n     Use: To choose the type of calculation\n"
      "       (Absolutely) = Add\n       (Relationally) = Multiply\n\n" +
      "list5:\n     Objects: 1000-100\n     Use: To choose the number of milliseconds between calculations "
      "(100 = 1 second)\n\n" +
      "list6:\n     Objects: Always,If it is\n     Use: To choose a condition for flux (Optional).\n\n" +
      "list7:\n     Objects: Under,Over,Equal to\n     Use: To choose the type of condition for flux (possibly "
      "disabled).\n\n" +
      "Edit2:\n     Use: To enter the parameter of condition.\n\n";
  return text;
}

void EmoFlux::step() {
  Agent& agent = app_.workbench.agent;
  // While the flux is off the step ends here, so the emotion file is not written either; a slider
  // moved by hand in that time reaches the file only once the flux is on.
  if (!fluxStep(agent, state, app_.workbench.random())) return;
  for (int i = 0; i < 5; ++i)
    toolkit::setScrollPosition(app_.id(kSliders[i]), static_cast<int>((agent.*kPairs[i])[0].asInt()));
  if (!state.fileOn) return;
  std::string reason;
  if (writeEmotionFile(state.file, agent, &reason)) {
    state.fileRefusalShown = false;
  } else if (!state.fileRefusalShown) {
    // Marked first: the timer goes on stepping while the box is up.
    state.fileRefusalShown = true;
    app_.workbench.logMessageBox(emotionFileRefusal(state.file, reason), kWriteRefusedTitle);
  }
}

void EmoFlux::fillPickLists() {
  // The order of the items gives the codes their meaning, since add() stores selected positions:
  // "Sad" is 2 and "Decreasing" is 2. Reordering them would change what existing flux files say.
  // The chance list relies on this too, as position 30 is "30%".
  const std::pair<std::string_view, std::vector<std::string>> lists[] = {
      {kEmotionList, {"Happy", "Sad", "Anger", "Fear", "Stress"}},
      {kChanceList, numbered(1, 100, 1, "%")},
      {kDirectionList, {"Increasing", "Decreasing"}},
      {kModeList, {"(Absolutely)", "(Relationally)"}},
      {kIntervalList, numbered(1000, 10, -10, "")},
      {kConditionList, {"Always", "If it is"}},
      {kComparisonList, {"Under", "Over", "Equal To"}},
  };
  for (const auto& [name, items] : lists) {
    Id list = app_.id(name);
    // This runs at each opening of the window, so without clearing first the items would pile up.
    toolkit::clearListItems(list);
    toolkit::addItemsToList(list, items);
  }
}

void EmoFlux::filterInactive() {
  // Position 1 is "Always", which needs no comparison or threshold. With nothing selected the
  // position is not 1, so both controls stay enabled.
  bool active = toolkit::getIndex(app_.id(kConditionList)) != 1;
  toolkit::enableControl(app_.id(kComparisonList), active);
  toolkit::enableControl(app_.id(kThresholdField), active);
}

void EmoFlux::add() {
  auto index = [&](std::string_view name) { return Value(toolkit::getIndex(app_.id(name))); };
  auto number = [&](std::string_view name) { return toNumber(Value::text(toolkit::getText(app_.id(name)))); };
  Value emotion = index(kEmotionList), chance = index(kChanceList), direction = index(kDirectionList);
  Value amount = number(kAmountField);
  Value mode = index(kModeList), interval = index(kIntervalList), condition = index(kConditionList);
  Value comparison = index(kComparisonList), threshold = number(kThresholdField);
  // With "Always" these two controls are disabled and may be empty. The filler 1 passes the zero
  // test below and is also a valid comparison code, which isFluxObject requires when the object is
  // loaded from a file.
  if (condition == Value(1)) comparison = threshold = Value(1);
  for (const Value& v : {emotion, chance, direction, amount, mode, interval, condition, comparison, threshold}) {
    // One test serves lists and fields alike: position 0 is a list with nothing selected, and an
    // amount or threshold that comes out as 0 is refused too.
    if (v == Value(0)) {
      show(kAddText, kAddTitle);
      return;
    }
  }
  // The interval is stored as its number and not as its position: position 1 gives 1000 and
  // position 91 gives 100. The closing 0 of the object below is its elapsed time, which fluxStep
  // counts up.
  Value ms = toNumber(Value::text(toolkit::getItem(app_.id(kIntervalList), static_cast<int>(interval.asInt()))));
  Value object = Value::list({emotion, chance, direction, amount, mode, ms, condition, comparison, threshold, 0});
  bool present = false;
  for (const Value& o : state.objects) present = present || o == object;
  if (!present) state.objects.push(object);
  refreshFluxList();
  toolkit::setText(app_.id(kAmountField), "");
  toolkit::setText(app_.id(kThresholdField), "");
}

void EmoFlux::remove() {
  int position = toolkit::getIndex(app_.id(kFluxList));
  // List positions count from 1 and objects from 0, hence the position - 1 below; the upper test
  // keeps that index inside the objects.
  if (position <= 0 || static_cast<std::size_t>(position) > state.objects.size()) {
    show(kRemoveText, kRemoveTitle);
    return;
  }
  std::string question = "Are you sure you wish to remove the Flux Object:\n\n" +
                         fluxSentence(state.objects[static_cast<std::size_t>(position - 1)]);
  if (show(question, "Object Removal", ms::kOkCancel | ms::kIconExclamation) != toolkit::kAnswerOk) return;
  state.objects.erase(static_cast<std::size_t>(position - 1));
  refreshFluxList();
}

void EmoFlux::changeSlider(int emotion) {
  Value& pair = app_.workbench.agent.*kPairs[emotion - 1];
  // The old level moves to second place: with {40, 35} and the slider at 60 the pair becomes {60,
  // 40}. The new list is built before it is assigned, so pair[0] still reads the old level. The
  // emotion must be 1 to 5, as it is not checked here.
  pair = Value::list({Value(toolkit::getScrollPosition(app_.id(kSliders[emotion - 1]))), pair[0]});
}

void EmoFlux::toggle() {
  state.on = !state.on;
  // The label names what the next click does, so it reads "&Off" while the flux runs.
  toolkit::setText(app_.id(kFluxButton), state.on ? "&Off" : "&On");
}

void EmoFlux::newFile() {
  // Only the objects go; the flux stays on or off, and writing to the emotion file carries on as
  // before.
  state.objects = Value::list();
  refreshFluxList();
}

void EmoFlux::save() {
  std::string chosen = toolkit::chooseSaveFile(app_.id(kWindow), "", kFluxFilters, withFluxExtension);
  // A cancelled dialog and a failed write end in the same box. Adding the extension here is
  // harmless if the name already has it, because such a name comes back unchanged.
  if (chosen.empty() || !writeFileSafely(withFluxExtension(chosen), fluxFileText(state.objects))) {
    show(kSaveText, kSaveTitle);
  }
}

void EmoFlux::load() {
  std::string chosen = toolkit::chooseOpenFile(app_.id(kWindow), "", kFluxFilters);
  if (chosen.empty()) {
    show(kLoadText, kLoadTitle);
    return;
  }
  Value lines = readLines(Value::text(chosen));
  // With no first line, or an empty one, the load ends without a box and the present objects stay.
  if (lines.empty() || lines[0].empty()) return;
  int dropped = 0;
  // The loaded objects replace the present ones and are not added to them. Only the first line of
  // the file counts.
  state.objects = readFluxLine(toString(lines[0]), &dropped);
  refreshFluxList();
  if (dropped) app_.workbench.logMessageBox(kDroppedText, kDroppedTitle);
}

void EmoFlux::writeToggle() {
  Id item = app_.id(kWriteItem);
  if (state.fileOn) {
    state.fileOn = false;
    toolkit::setCheckState(item, false);
    return;
  }
  std::string chosen = toolkit::chooseSaveFile(app_.id(kWindow), "", {{"All Files", "*.*"}});
  if (chosen.empty()) return;
  state.file = chosen;
  state.fileOn = true;
  // A refusal already reported for an earlier file must not silence the first one for this file.
  state.fileRefusalShown = false;
  toolkit::setCheckState(item, true);
}

void EmoFlux::refreshFluxList() {
  Id list = app_.id(kFluxList);
  toolkit::clearListItems(list);
  // Rows are added in the order of state.objects, which lets remove() turn a row position into an
  // index. Call this after each change to the objects, or the two drift apart.
  for (const Value& o : state.objects) toolkit::addListItem(list, fluxSentence(o));
}

EmoFlux& buildEmoFlux(App& app) {
  auto gadget = std::make_shared<EmoFlux>(app);
  // Points at the gadget itself, so moving the shared pointer into the holder at the end does not
  // change the address the handlers captured.
  EmoFlux* g = gadget.get();
  Id window = app.create(kWindow, Kind::Window, "Emotional Flux", 0, 300, 0, 270, 480);
  g->controls = createControls(app, window, fluxControls(), g->bindings);
  createMenus(app, window, fluxMenus(), g->bindings);
  Id help = app.create(kHelpWindow, Kind::Window, "Emotional Flux Help", window, 350, 80, 355, 375);
  Id helpText = app.create(kHelpText, Kind::RichEdit, "", help, 10, 10, 330, 330, toolkit::style::kReadOnly);
  toolkit::setText(helpText, fluxHelpText());

  App* self = &app;
  // Looked up at each call: a second build (start-up run again) keeps the first gadget.
  app.workbench.routines.add(kStepRoutine, [self] {
    if (EmoFlux* found = findEmoFlux(*self)) found->step();
  });
  // The timer starts at build time and not when the window opens; until the flux is switched on
  // each tick returns early.
  toolkit::startTimer(window, 1, 20);
  gadgets::setCarriedIcon(app, "Emoflux.ico", {window});
  gadgets::setCarriedIcon(app, "emohelp.ico", {help});

  App* a = &app;
  // These are the names used by the control rows, the menu rows and the Open binding. The five
  // slider handlers differ only in the emotion code they pass.
  const std::pair<std::string_view, std::function<void()>> handlers[] = {
      {"openerup", [g] { g->fillPickLists(); }},
      {"filterInactive", [g] { g->filterInactive(); }},
      {"add", [g] { g->add(); }},
      {"remove", [g] { g->remove(); }},
      {"ChangeHappy", [g] { g->changeSlider(1); }},
      {"ChangeSad", [g] { g->changeSlider(2); }},
      {"ChangeAnger", [g] { g->changeSlider(3); }},
      {"ChangeFear", [g] { g->changeSlider(4); }},
      {"ChangeStress", [g] { g->changeSlider(5); }},
      {"toggleEmo", [g] { g->toggle(); }},
      {"newwidget", [g] { g->newFile(); }},
      {"loadwidget", [g] { g->load(); }},
      {"savewidget", [g] { g->save(); }},
      {"writewidget", [g] { g->writeToggle(); }},
      {"ShutDown", [a] { toolkit::requestClose(a->id(kWindow)); }},
      {"showHelp", [a] { toolkit::openWindow(a->id(kHelpWindow)); }},
  };
  for (const auto& [name, fn] : handlers) gadgets::addGadgetHandler(app, kHolder, name, fn);
  app.addEventHandler(
      "emotionalFluxTimer", [g](const toolkit::EventInfo&) { g->step(); }, 1, kHolder, toolkit::Visibility::Private);
  // Open and Timer are events of the window itself, so no control or menu row supplies their
  // bindings.
  g->bindings.push_back(Binding{window, toolkit::Event::Open, "openerup"});
  g->bindings.push_back(Binding{window, toolkit::Event::Timer, "emotionalFluxTimer"});
  // Registered with the App and not under kHolder, unlike the handlers above.
  app.addHandler("openemoflux", [a] { toolkit::openWindow(a->id(kWindow)); });
  return gadgets::holdGadget(app, kHolder, std::move(gadget));
}

void bindEmoFlux(App& app) { gadgets::bindGadget(app, kHolder); }

// The result can be null, which the step routine tests before use.
EmoFlux* findEmoFlux(App& app) { return gadgets::findGadget<EmoFlux>(app, kHolder); }

}  // namespace quenlor::ui::emoflux
