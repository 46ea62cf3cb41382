// Handlers of the Signal Files layout and of the Active Signals window: log,
// read the form, call the signal model, write the fields back, refresh.

#include "ui/environment/signal_handlers.hpp"

#include "core/workbench.hpp"
#include "ui/environment/active_signals_window.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/environment/signal_model.hpp"

namespace quenlor::ui::environment {

namespace {

// The controls, by the names the layouts give them.
constexpr std::string_view kFilesList = envnames::kSignalFiles;
constexpr std::string_view kAffectedList = envnames::kAffectedSignals;
constexpr std::string_view kPathField = envnames::kSignalFile;
constexpr std::string_view kRateField = envnames::kSignalRate;
constexpr std::string_view kLineField = envnames::kSignalLine;
constexpr std::string_view kChooser = envnames::kSignalChooser;
constexpr std::string_view kToggleList = envnames::kSignalToggle;
constexpr std::string_view kParametersField = envnames::kSignalInput;
constexpr std::string_view kActiveList = kActiveSignalsList;

// List positions count from 1, and 0 means nothing is chosen. The text is then empty, and getItem
// is not asked for item 0.
std::string chosenText(Id list) {
  int index = toolkit::getIndex(list);
  return index > 0 ? toolkit::getItem(list, index) : std::string();
}

// Pairs the chosen position with the text the list shows there. The model compares that text with
// the table's current line, which is how it notices a list filled before the table changed.
ChosenLine chosenLine(Id list) { return {toolkit::getIndex(list), chosenText(list)}; }

void fillList(Id list, const std::vector<std::string>& lines) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, lines);
}

// The position of the item that reads text; 0 when none does.
int itemPosition(Id list, const std::string& text) {
  // Positions start at 1, so the loop runs up to and including n. If two items read the same, the
  // first one is returned.
  for (int i = 1, n = toolkit::getCount(list); i <= n; ++i) {
    if (toolkit::getItem(list, i) == text) return i;
  }
  return 0;
}

// Holds only a reference to the App, so each handler can keep its own copy of the form, and the
// App must outlive those handlers. Controls and agent are looked up at each use rather than kept.
struct SignalFilesForm {
  App& app;

  Id id(std::string_view name) const { return app.id(name); }
  Agent& agent() const { return app.workbench.agent; }
  void message(const std::optional<PanelMessage>& m) const {
    if (m) app.workbench.logMessageBox(m->text, m->title);
  }
  void compose() const { app.workbench.routines.callByName("composeMapWindow"); }

  // Ends by running the affected list's slot, because that list depends on the file chosen here.
  // Whoever runs refreshSignalFileList therefore gets both lists redrawn.
  void refreshFiles() const {
    fillList(id(kFilesList), signalFileLines(agent()[TableId::SignalFiles]));
    app.runRenderer("refresh_SigList2");
  }
  // With no file chosen the index is 0, for which the model gives no lines, so the list ends up
  // empty rather than showing another file's signals.
  void refreshAffected() const {
    fillList(id(kAffectedList), affectedSignalLines(agent(), toolkit::getIndex(id(kFilesList))));
  }
  void refreshChooser() const {
    const Value& planning = agent()[TableId::Planning];
    toolkit::clearListItems(id(kChooser));
    const bool any = !planning.empty();
    const EnvironmentWindow* env = findEnvironmentWindow(app);
    // The box and the chooser take turns: the chooser is visible when Planning has records, the
    // box when it has none. They are switched only while the window shows this layout, but the
    // chooser's items are renewed in either case.
    if (env && env->shows(Layout::SignalFiles)) {
      toolkit::showControl(id(envnames::kSignalBox), !any);
      toolkit::showControl(id(kChooser), any);
    }
    if (any) toolkit::addItemsToList(id(kChooser), planningSignalNames(planning));
  }
  // Empties the four text fields only. The choices in the lists, the chooser and the toggle list
  // stay.
  void clear() const {
    for (std::string_view field : {kRateField, kLineField, kParametersField, kPathField}) toolkit::clearText(id(field));
  }

  // A refusal returns before any field is cleared, so the user can correct the entry and try
  // again.
  void setRate() const {
    app.workbench.logAction("Set Signal File Check Rate\n");
    // Both the chosen position and the typed path are passed, and here the chosen record wins:
    // with record 2 chosen, a path in the field is ignored. In send() the typed path wins.
    SignalResult r = setSignalFileRate(agent(), toolkit::getIndex(id(kFilesList)), toolkit::getText(id(kPathField)),
                                       toolkit::getText(id(kRateField)));
    if (r.message) {
      message(r.message);
      return;
    }
    toolkit::clearText(id(kRateField));
    app.runRenderer("refreshSignalFileList");
    toolkit::clearText(id(kPathField));
    compose();
  }

  // Copies the form into plain fields, lets the model decide, then redraws. The rate is not sent,
  // since it belongs to the file record and is set by setRate().
  void send() const {
    app.workbench.logAction("Add Signal File Component\n");
    AffectedSignalFields f;
    f.path = toolkit::getText(id(kPathField));
    f.chosenRecord = toolkit::getIndex(id(kFilesList));
    f.line = toolkit::getText(id(kLineField));
    // The signal stays unset when nothing is chosen, which the model refuses. An empty string
    // would count as a choice.
    if (toolkit::getIndex(id(kChooser)) > 0) f.signal = chosenText(id(kChooser));
    f.toggle = toolkit::getIndex(id(kToggleList));
    f.parameters = toolkit::getText(id(kParametersField));
    SendSignalResult r = sendAffectedSignal(agent(), f);
    message(r.message);
    // Only a missing record leaves the form as it was. Past this point the lists are redrawn even
    // after a refusal, because the model may already have added a record for the typed path before
    // it turned the signal down.
    if (r.noRecord) return;
    app.runRenderer("refreshSignalFileList");
    // clear() empties the rate field too, so its text is saved first and put back afterwards.
    const std::string rate = toolkit::getText(id(kRateField));
    clear();
    toolkit::setText(id(kRateField), rate);
    compose();
  }

  // Loading an affected signal takes it out of the table and into the form, so an edit is a Load
  // followed by a Send. Loading a file record alone only reads it.
  void load() const {
    app.workbench.logAction("Load Signal File Component\n");
    LoadSignalResult r = loadSignalFileComponent(agent(), chosenLine(id(kFilesList)), chosenLine(id(kAffectedList)));
    if (r.message) {
      message(r.message);
      return;
    }
    if (!r.loaded) {
      // Nothing chosen to load, or the lists showed an older table: redraw
      // them when they may be stale, change nothing.
      if (toolkit::getIndex(id(kFilesList)) > 0) refreshFiles();
      return;
    }
    const LoadedSignalFile& l = *r.loaded;
    toolkit::setText(id(kPathField), l.path);
    // A record alone leaves the table unchanged, so the lists need no redraw and the method stops
    // here.
    if (l.recordOnly) {
      toolkit::setText(id(kRateField), l.rate);
      toolkit::clearText(id(kLineField));
      toolkit::clearText(id(kParametersField));
      return;
    }
    toolkit::setText(id(kLineField), l.line);
    // A signal that Planning no longer holds is not put into the chooser.
    toolkit::setIndex(id(kChooser), l.signal ? itemPosition(id(kChooser), *l.signal) : 0);
    toolkit::setIndex(id(kToggleList), l.toggle);
    toolkit::setText(id(kParametersField), l.parameters);
    // The loaded signal has left the table, so its list is redrawn. The file lines show only path
    // and rate, which loading does not change, so they can stay.
    app.runRenderer("refresh_SigList2");
    compose();
  }

  void removeFile() const {
    app.workbench.logAction("Remove Signal File\n");
    SignalResult r = removeSignalFileAt(agent(), chosenLine(id(kFilesList)));
    if (r.message) {
      message(r.message);
      return;
    }
    // No message and no change means the chosen line was out of date. The list is redrawn below in
    // that case too, so the user sees the current table before choosing again.
    if (r.changed) compose();
    app.runRenderer("refreshSignalFileList");
  }

  void removeAffected() const {
    app.workbench.logAction("Remove Affected Signal\n");
    SignalResult r = removeAffectedSignalAt(agent(), chosenLine(id(kFilesList)), chosenLine(id(kAffectedList)));
    if (r.message) {
      message(r.message);
      return;
    }
    // Redraws the affected list as well, because refreshFiles() goes on to it. It runs even when
    // nothing changed, to replace a line that no longer matched.
    app.runRenderer("refreshSignalFileList");
    if (r.changed) compose();
  }
};

// Rebuilds the whole list in table order, so a chosen position can be used directly as a position
// in the table.
void refreshActive(App& app) {
  fillList(app.id(kActiveList), activeSignalLines(app.workbench.agent[TableId::ActiveSignals]));
}

}  // namespace

void registerSignalFileHandlers(App& app) {
  SignalFilesForm f{app};
  // Registers one function both as a handler and as a renderer, so either way of running the name
  // has the same effect. The handler gets a copy first and the renderer takes the original last;
  // the other order would hand on a moved-from function.
  auto slot = [&app](std::string_view name, std::function<void()> fn) {
    app.addHandler(name, fn);
    app.setRenderer(name, std::move(fn));
  };
  slot("refreshSignalFileList", [f] { f.refreshFiles(); });
  slot("refresh_SigList2", [f] { f.refreshAffected(); });
  slot("refreshSignalList", [f] { f.refreshChooser(); });
  app.addHandler("Set_Sig", [f] { f.setRate(); });
  app.addHandler("Send_Sig", [f] { f.send(); });
  app.addHandler("Load_Sig", [f] { f.load(); });
  app.addHandler("Remove_sf", [f] { f.removeFile(); });
  app.addHandler("Remove_as", [f] { f.removeAffected(); });
  app.addHandler("Clear_SignalFiles", [f] { f.clear(); });
  App* a = &app;
  app.addEventHandler(
      "signalabout",
      [a](const toolkit::EventInfo&) {
        a->workbench.logMessageBox("To define a signal, fill out the Planning form in the Logic Window.",
                                   "No Signals Defined");
      },
      2);
}

void registerActiveSignalHandlers(App& app) {
  App* a = &app;
  app.addHandler("RefVSA", [a] { refreshActive(*a); });
  // The same redraw also runs as a tick callback, so the list can follow changes that were not
  // made through this window.
  app.addTickCallback("RefVSA", [a] { refreshActive(*a); });
  app.addHandler("TogVSA", [a] {
    Id list = a->id(kActiveList);
    int p = toolkit::getIndex(list);
    // Position 0 means no choice and brings up the message. The list is redrawn after either
    // branch.
    if (p > 0)
      flipActiveSignal(a->workbench.agent[TableId::ActiveSignals], p);
    else
      a->workbench.logMessageBox("You must select a Signal to toggle.", "Can't toggle Signal");
    refreshActive(*a);
  });
  // Only flips the flag in the runtime state; the list is not redrawn here.
  app.addHandler("ViewActiveVSA", [a] {
    bool& realTime = a->workbench.runtime.activeSignalsRealTime;
    realTime = !realTime;
  });
}

}  // namespace quenlor::ui::environment
