/*
 * Runs the modal dialog in which the user picks a map and types two link parameters, then passes
 * them to applyLinkRequest. The three Map Viewer handlers record which operation is wanted and
 * open the window; its action button gathers the fields, reports a refusal and, when the result
 * allows, closes the window and recomposes the viewer. The registered handlers share one FindLink
 * object, so the chosen operation survives from opening to the button press. buildFindLinkWindow
 * must run before bindFindLinkWindow, which calls a routine that the build registers.
 */
#include "ui/mapview/find_link.hpp"

#include <memory>

#include "toolkit/prompter.hpp"
#include "ui/mapview/map_viewer.hpp"

namespace quenlor::ui::mapview {

using toolkit::Kind;

namespace {

constexpr std::string_view kModule = "findLink";
constexpr std::string_view kBindRoutine = "FindLinkWindow";

struct FindLink {
  explicit FindLink(App& a) : app(a) {}
  App& app;
  // Set by openFor at each opening and not reset on closing.
  LinkMode mode = LinkMode::None;
  std::vector<Binding> bindings;

  Id id(std::string_view name) const { return app.id(name); }

  // False when nothing is selected.
  bool copySelection() {
    // An index of 0 or less means no selection, and the map field then keeps its text.
    Id list = id(kFindLinkList);
    int index = toolkit::getIndex(list);
    if (index <= 0) return false;
    toolkit::setText(id(kFindLinkMapField), toolkit::getItem(list, index));
    return true;
  }
  // The open list spans x 75 to 175 and y 31 to 134, so it overlaps both parameter fields and the
  // action button (y 90 to 115). They are hidden while it is open and must come back when it
  // closes.
  void showCovered(bool shown) {
    for (std::string_view name : {kFindLinkParameter1, kFindLinkParameter2, kFindLinkAction}) {
      if (shown) {
        toolkit::showControl(id(name), true);
      } else {
        toolkit::hideControl(id(name));
      }
    }
  }
  // The result of copySelection is ignored here: closing with nothing selected still restores the
  // covered controls and leaves the field as it was.
  void closeList() {
    toolkit::hideControl(id(kFindLinkList));
    showCovered(true);
    copySelection();
    toolkit::setFocus(id(kFindLinkMapField));
    app.pickListOpen = false;
  }
  void openList() {
    showCovered(false);
    toolkit::showControl(id(kFindLinkList), true);
    toolkit::setFocus(id(kFindLinkList));
    app.pickListOpen = true;
  }
  // show_list and show: the arrow opens the list, or runs the closing step.
  // The flag is shared with the Logic Window's pick lists, so an arrow
  // pressed while one of those is open closes this (closed) list.
  void pressArrow() { app.pickListOpen ? closeList() : openList(); }
  // select_item: with a map selected, puts it into the field and closes the
  // list; with none, does nothing.
  void commit() {
    if (!copySelection()) return;
    app.pickListOpen = true;
    closeList();
  }
  // onchange_list: Enter or a double click commits.
  void listMessage(int message, std::int64_t wParam) {
    // wParam is compared with Enter only for a key-down message; other keys leave the list open.
    bool enter = message == toolkit::kMessageKeyDown && wParam == toolkit::kKeyEnter;
    if (enter || message == toolkit::kMessageDoubleClick) commit();
  }
  // hide_list, the open handler: captions by the pending operation, the
  // chosen map committed, the list hidden.
  void opened() {
    std::string_view button, caption;
    switch (mode) {
      case LinkMode::Remove: button = "&Remove Link", caption = "Remove Link"; break;
      case LinkMode::Add: button = "&Add Link", caption = "Add Link"; break;
      case LinkMode::LocationList: button = "&Extract List", caption = "Extract Location List"; break;
      case LinkMode::None: break;
    }
    // With LinkMode::None no caption was chosen, so the button and the title keep their present
    // texts.
    if (!button.empty()) {
      toolkit::setText(id(kFindLinkAction), button);
      toolkit::setText(id(names::kFindLinkWindow), caption);
    }
    commit();
    // Still needed after commit, which returns early without hiding the list when no map is
    // selected.
    toolkit::hideControl(id(kFindLinkList));
  }
  // addopt, removeParamopt, viewllist.
  void openFor(LinkMode m, std::string_view logText) {
    app.workbench.logAction(logText);
    // Must precede openWindow, since the Open event runs opened, which picks its captions by mode.
    mode = m;
    toolkit::openWindow(id(names::kFindLinkWindow), toolkit::Modal);
  }
  // onClickBS.
  void act() {
    Workbench& wb = app.workbench;
    wb.logAction("Begin Weighted Link Processes\n");
    LinkRequest request;
    request.mode = mode;
    request.parameter1 = toolkit::getText(id(kFindLinkParameter1));
    request.parameter2 = toolkit::getText(id(kFindLinkParameter2));
    // Both parameters are cleared once read, even if the request is then refused, so a retry means
    // typing them again. The map field is kept.
    toolkit::setText(id(kFindLinkParameter1), "");
    toolkit::setText(id(kFindLinkParameter2), "");
    request.map = toolkit::getText(id(kFindLinkMapField));
    LinkResult result = applyLinkRequest(wb.agent, app.mapView, request);
    // A Logged refusal goes through logMessageBox. Any other is shown only while messagesOn is
    // set, with the answer kept in lastAnswer; with messages off it passes silently.
    if (!result.refusal.empty()) {
      if (result.path == RefusalPath::Logged) {
        wb.logMessageBox(result.refusal.text, result.refusal.title);
      } else if (wb.messages.messagesOn) {
        namespace ms = toolkit::message_style;
        wb.messages.lastAnswer = toolkit::showMessageBox(result.refusal.text, result.refusal.title,
                                                         ms::kOk | ms::kIconStop | ms::kForeground);
      }
    }
    // This is decided apart from the refusal. If the window stays open, the Map Viewer is not
    // recomposed.
    if (!result.closeWindow) return;
    app.call("close_FindLink");
    app.call(kComposeMapWindow);
  }
};

}  // namespace

// The rows are built on the first call and shared afterwards. Handler names in them must match
// those registered in buildFindLinkWindow.
const std::vector<ControlRow>& findLinkControls() {
  static const std::vector<ControlRow> rows = {
      ControlRow{Kind::EditText, "", 75, 10, 80, 21, toolkit::style::kReadOnly}.named(kFindLinkMapField),
      ControlRow{Kind::PictureButton, "", 155, 10, 21, 21}.named(kFindLinkArrow).onClick("show_list").onKey("show"),
      ControlRow{Kind::List, "", 75, 31, 100, 103, toolkit::style::kSorted}
          .named(kFindLinkList)
          .onChange("updatelist")
          .onMessage("onchange_list"),
      {Kind::LText, "Select Map:", 10, 13, 65, 20},
      {Kind::LText, "Link Parameter 1:", 10, 30, 65, 30},
      ControlRow{Kind::EditText, "", 80, 35, 50, 20}.named(kFindLinkParameter1),
      {Kind::LText, "Link Parameter 2:", 10, 55, 65, 30},
      ControlRow{Kind::EditText, "", 80, 60, 50, 20}.named(kFindLinkParameter2),
      ControlRow{Kind::PushButton, "&Find", 70, 90, 75, 25}.named(kFindLinkAction).onClick("onClickBS"),
  };
  return rows;
}

void buildFindLinkWindow(App& app) {
  // Each lambda below holds a copy of this pointer, which keeps the state alive after the function
  // returns.
  auto f = std::make_shared<FindLink>(app);
  Id window = app.create(names::kFindLinkWindow, Kind::Window, "Find Link", app.id(names::kAutoMapWindow), 25, 25, 200,
                         150, toolkit::style::kFrameDialog);
  createControls(app, window, findLinkControls(), f->bindings);
  toolkit::hideControl(app.id(kFindLinkList));
  // The Open event belongs to the window, not to a control row, so its binding is added by hand.
  f->bindings.push_back({window, toolkit::Event::Open, "hide_list"});

  app.addHandler("show_list", [f] { f->pressArrow(); });
  app.addEventHandler(
      "show", [f](const toolkit::EventInfo&) { f->pressArrow(); }, 2);
  // Moving through the list updates the field at once but leaves the list open, unlike commit.
  app.addHandler("updatelist", [f] { (void)f->copySelection(); });
  app.addEventHandler(
      "onchange_list", [f](const toolkit::EventInfo& e) { f->listMessage(e.code, e.wParam); }, 3);
  app.addHandler("hide_list", [f] { f->opened(); });
  app.addHandler("onClickBS", [f] { f->act(); });
  app.addHandler("addopt", [f] { f->openFor(LinkMode::Add, "Add Weighted Link\n"); });
  app.addHandler("removeParamopt", [f] { f->openFor(LinkMode::Remove, "Remove Weighted Link\n"); });
  app.addHandler("viewllist", [f] { f->openFor(LinkMode::LocationList, "Compose Location List\n"); });
  app.routines.add(
      kBindRoutine, kModule, toolkit::Visibility::Private,
      [f](const toolkit::EventInfo&) { bindAll(f->app, f->bindings); }, 0);
}

void bindFindLinkWindow(App& app) { app.routines.call(app.routines.routineId(kBindRoutine, kModule)); }

}  // namespace quenlor::ui::mapview
