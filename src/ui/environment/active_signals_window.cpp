/*
 * Creates the window's frame and controls in one step and connects its handlers in a later one.
 * The build stores a model with the control ids and the waiting bindings under kHolder, and the
 * other two functions find it there. Before the build, binding does nothing and the id list is
 * empty.
 */
#include "ui/environment/active_signals_window.hpp"

#include <memory>

#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::environment {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "ActiveSignalsWindow";

struct ActiveSignals {
  explicit ActiveSignals(App& a) : app_(a) {}
  App& app() const { return app_; }
  App& app_;
  std::vector<Binding> bindings;
  std::vector<Id> controls;
};

}  // namespace

const std::vector<ControlRow>& activeSignalsControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::List, "", 10, 10, 230, 303}.named(kActiveSignalsList),
      ControlRow{Kind::PushButton, "&View Real-Time", 10, 310, 115, 20}.onClick("ViewActiveVSA"),
      ControlRow{Kind::PushButton, "&Toggle Selected", 125, 310, 115, 20}.onClick("TogVSA"),
  };
  return rows;
}

void buildActiveSignalsWindow(App& app, Id owner) {
  // A repeated call keeps the existing window, so its controls and bindings are not made twice.
  if (gadgets::findGadget<ActiveSignals>(app, kHolder)) return;
  auto model = std::make_shared<ActiveSignals>(app);
  Id window = app.create(names::kActiveSignalsWindow, Kind::Window, "Active Signals", owner, 400, 110, 250, 380,
                         toolkit::style::kFrameDialog);
  toolkit::setIcon(window, app.iconPath);
  model->controls = createControls(app, window, activeSignalsControls(), model->bindings);
  // The window is not a row of the table, so its Open binding is added by hand beside the buttons'
  // own.
  model->bindings.push_back(Binding{window, toolkit::Event::Open, "RefVSA"});
  gadgets::holdGadget(app, kHolder, std::move(model));
}

// Bound from the main program: the signal editors register these handlers there.
void bindActiveSignalsWindow(App& app) {
  if (ActiveSignals* model = gadgets::findGadget<ActiveSignals>(app, kHolder)) bindAll(app, model->bindings);
}

const std::vector<Id>& activeSignalsControlIds(App& app) {
  // Returned by reference, so the empty list must outlive the call.
  static const std::vector<Id> none;
  ActiveSignals* model = gadgets::findGadget<ActiveSignals>(app, kHolder);
  return model ? model->controls : none;
}

}  // namespace quenlor::ui::environment
