/*
 * Lets the user edit the session's exception phrases, which stay in app.session while the controls
 * only show them. A button's handler changes the session first and then rebuilds the list box from
 * it, so the box is never the source of truth. Building creates the controls, registers the
 * handlers under kHolder and hands the window object over to be held; binding and lookup use the
 * same key.
 */
#include "ui/devtools/exception_phrases_window.hpp"

#include <memory>

#include "dialogue/exception_phrases.hpp"
#include "ui/gadgets/gadget_holder.hpp"

namespace quenlor::ui::devtools {

using toolkit::Kind;

namespace {

constexpr std::string_view kHolder = "ExceptionPhrases";

void addPhrase(App& app, std::string_view edit, PhraseList which) {
  const Id box = app.id(edit);
  const std::string text = toolkit::getText(box);
  // An empty edit adds nothing and is left alone, but the list is rebuilt either way.
  if (!text.empty()) {
    app.session.exceptionPhrases.add(which, Value::text(text));
    toolkit::setText(box, "");
  }
  refreshExceptionList(app);
}

void removeSelected(App& app) {
  const Id list = app.id(kPhraseList);
  const int index = toolkit::getIndex(list);
  // Index 0 means that no item is selected; the text is then empty, and the list is rebuilt only
  // if removeListed reports a removal. The phrase is found by its shown text, not by its position.
  const std::string text = index ? toolkit::getItem(list, index) : std::string();
  if (app.session.exceptionPhrases.removeListed(Value::text(text))) refreshExceptionList(app);
}

}  // namespace

// The onClick names must match those registered in buildExceptionPhrasesWindow. Each Add button
// shares its y with the edit it reads: PB301 at 32 goes with the post-phrase edit at 32.
const std::vector<ControlRow>& exceptionPhrasesControls() {
  static const std::vector<ControlRow> rows = {
      {Kind::LText, "Pre-Phrases:", 8, 12, 84, 20},
      {Kind::LText, "Post-Phrases:", 8, 36, 84, 20},
      {Kind::LText, "Ignore Phrases:", 8, 60, 84, 20},
      ControlRow{Kind::EditText, "", 92, 8, 224, 20}.named(kPrePhraseEdit),
      ControlRow{Kind::EditText, "", 92, 32, 224, 20}.named(kPostPhraseEdit),
      ControlRow{Kind::EditText, "", 92, 56, 224, 20}.named(kIgnorePhraseEdit),
      ControlRow{Kind::PushButton, "Add", 320, 8, 48, 20}.onClick("PB300_onClick"),
      ControlRow{Kind::PushButton, "Add", 320, 32, 48, 20}.onClick("PB301_onClick"),
      ControlRow{Kind::PushButton, "Add", 320, 56, 48, 20}.onClick("PB302_onClick"),
      {Kind::LText, "All Exception Phrases:", 8, 92, 112, 20},
      ControlRow{Kind::List, "", 8, 112, 376, 152}.named(kPhraseList),
      ControlRow{Kind::PushButton, "Remove Selected", 8, 264, 376, 24}.onClick("PB303_onClick"),
  };
  return rows;
}

void refreshExceptionList(App& app) {
  const Id list = app.id(kPhraseList);
  toolkit::clearListItems(list);
  for (const Value& item : app.session.exceptionPhrases.listItems()) toolkit::addListItem(list, toString(item));
}

// The list box is not filled here; it stays empty until refreshExceptionList is called.
void buildExceptionPhrasesWindow(App& app) {
  auto holder = std::make_shared<ExceptionPhrasesWindow>(app);
  ExceptionPhrasesWindow* h = holder.get();
  Id window = app.create(names::kExceptionPhrasesWindow, Kind::Window, "Exception Phrases", 0,
                         toolkit::kDefaultPosition, toolkit::kDefaultPosition, 401, 324);
  h->ids = createControls(app, window, exceptionPhrasesControls(), h->bindings);
  toolkit::setIcon(window, app.iconPath);
  App* a = &app;
  gadgets::addGadgetHandler(app, kHolder, "PB300_onClick", [a] { addPhrase(*a, kPrePhraseEdit, PhraseList::Pre); });
  gadgets::addGadgetHandler(app, kHolder, "PB301_onClick", [a] { addPhrase(*a, kPostPhraseEdit, PhraseList::Post); });
  gadgets::addGadgetHandler(app, kHolder, "PB302_onClick",
                            [a] { addPhrase(*a, kIgnorePhraseEdit, PhraseList::Ignore); });
  gadgets::addGadgetHandler(app, kHolder, "PB303_onClick", [a] { removeSelected(*a); });
  // The holder is moved away last, after h has been used to fill in its ids and bindings.
  gadgets::holdGadget(app, kHolder, std::move(holder));
}

void bindExceptionPhrasesWindow(App& app) { gadgets::bindGadget(app, kHolder); }

ExceptionPhrasesWindow* findExceptionPhrasesWindow(App& app) {
  return gadgets::findGadget<ExceptionPhrasesWindow>(app, kHolder);
}

}  // namespace quenlor::ui::devtools
