// The "Standard Aspectual Form" group: eight statements that change
// aspectual logic when the rule or custom function runs, composed from the
// typed fields, and four lists showing the current titles, parts and aspects
// for reference (choosing in them fills no field).

#include "core/agent.hpp"
#include "core/record_list.hpp"
#include "core/workbench.hpp"
#include "ui/ilf/ilf_window.hpp"
#include "ui/logic/aspectual_model.hpp"

namespace quenlor::ui::ilf {

namespace {

constexpr std::string_view kGroup = "standardAspectual";

// One statement button as data: registerAspectGroup() turns a row of this kind into a click
// handler. The field names are piece names of the standardAspectual group.
struct AspectSender {
  std::string_view handler;
  std::string_view logLine;
  std::int64_t opcode;
  std::vector<std::string_view> fields;   // payload order
  std::vector<std::string_view> cleared;  // emptied when accepted
};

// The table is a static that is not changed after it is built, which lets the handlers hold
// pointers to its rows.
const std::vector<AspectSender>& aspectSenders() {
  static const std::vector<AspectSender> senders = {
      // clang-format off
      {"ILF_AddTitle", "Send ILF - Add Title\n", 1059, {"title"}, {"title"}},
      {"ILF_Remove_Title", "ILF Remove Title\n", 1060, {"title"}, {"title"}},
      {"ILF_AddPart", "Send ILF - Add Part\n", 1064, {"title", "part"}, {"title", "part"}},
      {"ILF_Remove_Part", "Send ILF - Remove Part\n", 1065, {"title", "part"}, {"title", "part"}},
      {"ILF_Add_Taspect", "Send ILF - Add Title Aspect\n", 1061, {"title", "titleAspect", "titleDegree"},
       {"title", "titleAspect", "titleDegree"}},
      {"ILF_Remove_Taspect", "Remove ILF Title Aspect\n", 1062, {"title", "titleAspect"}, {"title", "titleAspect"}},
      {"ILF_Add_Paspect", "Send ILF - Add Part Aspect\n", 1066, {"title", "part", "partAspect", "partDegree"},
       {"title", "partAspect", "part", "partDegree"}},
      {"ILF_Remove_Paspect", "Remove ILF Part Aspect\n", 1067, {"title", "part", "partAspect"},
       {"title", "partAspect", "part"}},
      // clang-format on
  };
  return senders;
}

Item chosenItem(Id list) {
  int index = toolkit::getIndex(list);
  if (index <= 0) return std::nullopt;
  return toolkit::getItem(list, index);
}

void refill(Id list, const std::vector<std::string>& items) {
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, items);
}

}  // namespace

void registerAspectGroup(App& app, IlfWindow& ilf) {
  IlfWindow* i = &ilf;
  App* a = &app;
  auto key = [i](std::string_view k) { return i->control(kGroup, k); };

  for (const AspectSender& sender : aspectSenders()) {
    const AspectSender* s = &sender;
    app.addHandler(sender.handler, [a, s, key] {
      Workbench& wb = a->workbench;
      wb.logAction(s->logLine);
      std::vector<Value> values;
      // The whole form is checked before anything changes: the first empty field ends the handler,
      // with the typed text still in place and no statement added.
      for (std::string_view field : s->fields) {
        std::string text = toolkit::getText(key(field));
        if (text.empty()) {
          wb.logMessageBox(
              "Not all of the parameters were filled out.\nPlease make sure that all lists are selected,\nand all "
              "boxes are filled out.",
              "Fields Left Blank");
          return;
        }
        // Degrees travel as text too, just as they were typed.
        values.push_back(Value::text(text));
      }
      // One field travels bare, several as a list.
      Value payload = values.size() == 1 ? values[0] : Value::list(std::move(values));
      // The payload already holds its own values here, so emptying the fields cannot affect the
      // statement.
      for (std::string_view field : s->cleared) toolkit::clearText(key(field));
      // The statement is a pair of opcode and payload. Title "Chair" sent by ILF_AddTitle gives
      // {1059, "Chair"}; with part "Leg", ILF_AddPart gives {1064, {"Chair", "Leg"}}.
      a->temporaryFunctions = addUnique(a->temporaryFunctions, Value::list({Value(s->opcode), payload}));
      a->call("openTempFunctions");
    });
  }

  // The title the lists show: the chosen one, else the one at the position
  // last chosen.
  auto shownTitle = [i, key]() -> Item {
    Id titles = key("titles");
    if (Item t = chosenItem(titles)) return t;
    // The list may have become shorter since oldTitle was stored, so the position is checked
    // against the present count: position 4 in a list of 3 yields no title.
    if (i->oldTitle >= 1 && i->oldTitle <= toolkit::getCount(titles)) return toolkit::getItem(titles, i->oldTitle);
    return std::nullopt;
  };
  const Agent* agent = &app.workbench.agent;
  auto titleAspects = [=] {
    Item title = shownTitle();
    // An empty part asks for the aspects of the title itself. Without a title the list is emptied,
    // so no words of an earlier title stay behind.
    refill(key("titleAspects"), title ? aspectualAspectWords(*agent, title, std::nullopt) : std::vector<std::string>{});
  };
  auto partAspects = [=] {
    // Unlike shownTitle, this takes the current choices alone and does not fall back on oldTitle;
    // if either is absent, the list is emptied.
    Item title = chosenItem(key("titles"));
    Item part = chosenItem(key("parts"));
    refill(key("partAspects"), title && part ? aspectualAspectWords(*agent, title, part) : std::vector<std::string>{});
  };
  auto parts = [=] {
    Item title = shownTitle();
    refill(key("parts"), title ? aspectualParts(*agent, title) : std::vector<std::string>{});
    // The part aspects depend on the choice in the list just refilled, so they have to be redone
    // after it.
    partAspects();
  };
  auto titles = [=] {
    // The titles come first because the refreshers below read their title from this list.
    refill(key("titles"), aspectualTitles(*agent));
    titleAspects();
    parts();
    partAspects();
  };
  struct Slot {
    std::string_view name;
    std::function<void()> fn;
  };
  // The same routine serves as handler and as renderer under one name. The last name is also the
  // refill that formEffects() gives for the Aspectual category.
  for (const Slot& s : {Slot{"refreshILFTitleAspects", titleAspects}, Slot{"refreshILFPartAspects", partAspects},
                        Slot{"refreshILFParts", parts}, Slot{"ILF_refresh_Asp_TitleList", titles}}) {
    app.addHandler(s.name, s.fn);
    app.setRenderer(s.name, s.fn);
  }
  // A stored routine id: the form switch and refresh_All run it by id.
  app.workbench.routines.add("ILF_refresh_Asp_TitleList", std::function<void()>(titles));

  app.addHandler("ILF_togOldtitle", [=] {
    // Index 0 means nothing is chosen and leaves oldTitle alone, so the lists can go on showing
    // the title last picked. It must be stored before the two refreshes, which may fall back on
    // it.
    if (int index = toolkit::getIndex(key("titles"))) i->oldTitle = index;
    parts();
    titleAspects();
  });
  // Choosing a part changes neither the title nor the parts, so one list is enough to refresh.
  app.addHandler("ILF_togOldpart", partAspects);
}

}  // namespace quenlor::ui::ilf
