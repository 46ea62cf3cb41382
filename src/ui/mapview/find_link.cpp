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
  std::vector<Binding> bindings;

  Id id(std::string_view name) const { return app.id(name); }

  // addopt, removeParamopt, viewllist.
  void openFor(std::string_view operation, std::string_view logText) {
    app.workbench.logAction(logText);
    app.mapView.pendingLinkOperation = std::string(operation);
    toolkit::openWindow(id(names::kFindLinkWindow), toolkit::Modal);
  }
  // onClickBS.
  void act() {
    Workbench& wb = app.workbench;
    wb.logAction("Begin Weighted Link Processes\n");
    LinkRequest request;
    // The operation the open handler took from the pending one.
    const std::string& operation = app.mapView.linkOperation;
    request.mode = operation == "add"      ? LinkMode::Add
                   : operation == "remove" ? LinkMode::Remove
                   : operation == "LList"  ? LinkMode::LocationList
                                           : LinkMode::None;
    request.parameter1 = toolkit::getText(id(kFindLinkParameter1));
    request.parameter2 = toolkit::getText(id(kFindLinkParameter2));
    toolkit::setText(id(kFindLinkParameter1), "");
    toolkit::setText(id(kFindLinkParameter2), "");
    request.map = toolkit::getText(id(kFindLinkMapField));
    LinkResult result = applyLinkRequest(wb.agent, app.mapView, request);
    if (!result.refusal.empty()) {
      if (result.path == RefusalPath::Logged) {
        wb.logMessageBox(result.refusal.text, result.refusal.title);
      } else if (wb.messages.messagesOn) {
        namespace ms = toolkit::message_style;
        wb.messages.lastAnswer = toolkit::showMessageBox(result.refusal.text, result.refusal.title,
                                                         ms::kOk | ms::kIconStop | ms::kForeground);
      }
    }
    if (!result.closeWindow) return;
    app.call("close_FindLink");
    app.call(kComposeMapWindow);
  }
};

}  // namespace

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
  auto f = std::make_shared<FindLink>(app);
  Id window = app.create(names::kFindLinkWindow, Kind::Window, "Find Link", app.id(names::kAutoMapWindow), 25, 25,
                         200, 150, toolkit::style::kFrameDialog);
  createControls(app, window, findLinkControls(), f->bindings);
  toolkit::hideControl(app.id(kFindLinkList));
  f->bindings.push_back({window, toolkit::Event::Open, "hide_list"});

  app.addHandler("onClickBS", [f] { f->act(); });
  app.addHandler("addopt", [f] { f->openFor("add", "Add Weighted Link\n"); });
  app.addHandler("removeParamopt", [f] { f->openFor("remove", "Remove Weighted Link\n"); });
  app.addHandler("viewllist", [f] { f->openFor("LList", "Compose Location List\n"); });
  app.routines.add(kBindRoutine, kModule, toolkit::Visibility::Private,
                   [f](const toolkit::EventInfo&) { bindAll(f->app, f->bindings); }, 0);
}

void bindFindLinkWindow(App& app) { app.routines.call(app.routines.routineId(kBindRoutine, kModule)); }

}  // namespace quenlor::ui::mapview
