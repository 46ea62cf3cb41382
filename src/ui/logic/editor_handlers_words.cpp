// Handlers of the Direct, Abstract, Comparative, Relational and Conversional
// panels: log, read the panel, call the model operation, clear, refresh.

#include "ui/logic/editor_support.hpp"

namespace quenlor::ui::logic {

using namespace support;

namespace {

// Gathers texts and list choices from the word-logic panels into arrays or form structs, hands
// them to the model's send functions and reports what those refuse. The functions do not validate
// input themselves; they only decide what happens to the panel afterwards, and that differs from
// panel to panel. Texts are read before anything is cleared, so the order read, send, clear must
// hold. registerWordEditors binds the event names to these functions.
void clearDirectWords(LogicWindow& l) {
  using namespace direct;
  clearKeys(l, Panel::Direct, {WordA, WordB, WordC, WordD, WordE, WordF, WordG, WordH, WordI, WordJ, WordK, WordL});
}

void sendDirectLogic(App& app, LogicWindow& l) {
  using namespace direct;
  app.workbench.logAction("Add Direct Logic\n");
  auto t = [&](int key) { return textOf(l.control(Panel::Direct, key)); };
  std::array<std::string, 6> relations = {t(Field1), t(Field2), t(Field3), t(Field4), t(Field5), t(Field6)};
  // The order is a contract with sendDirect, which picks words by index: 0 and 1 are WordA and
  // WordB, 2 and 3 WordC and WordD, 10 and 11 WordK and WordL.
  std::array<std::string, 12> words = {t(WordA), t(WordB), t(WordC), t(WordD), t(WordE), t(WordF),
                                       t(WordG), t(WordH), t(WordI), t(WordJ), t(WordK), t(WordL)};
  // The answer comes after the model has done its adding, so the message below reports on the
  // fields and undoes nothing.
  bool blank = sendDirect(app.workbench.agent, relations, words);
  // Shown directly, only while messages are on, without a log line.
  if (blank && app.workbench.messages.messagesOn) {
    // lastAnswer changes only when the box is really shown; with messages off it keeps its earlier
    // value.
    app.workbench.messages.lastAnswer =
        app.workbench.messageSink().showMessageBox({"The required fields for this logic \n        are not filled out.",
                                                    "Fields are blank", MessageIcon::Stop, true});
  }
  // The twelve words are emptied even after the blank message, while the six relation fields keep
  // their contents for the next entry.
  clearDirectWords(l);
  composeMap(app);
}

void clearAbstract(LogicWindow& l) {
  using namespace abstract;
  clearKeys(l, Panel::Abstract, {VoidAspect, VoidDegree, VoidTrait, ExistsAspect, ExistsDegree, ExistsTrait});
}

void sendAbstractLogic(App& app, LogicWindow& l) {
  using namespace abstract;
  app.workbench.logAction("Add Abstract Logic\n");
  auto t = [&](int key) { return textOf(l.control(Panel::Abstract, key)); };
  // Each row goes in as aspect, degree, trait. sendAbstract reads them by index, so a swap here
  // would store words in the wrong role without any error.
  if (auto refusal = sendAbstract(app.workbench.agent, {t(VoidAspect), t(VoidDegree), t(VoidTrait)},
                                  {t(ExistsAspect), t(ExistsDegree), t(ExistsTrait)})) {
    logRefusal(app, *refusal);
    return;
  }
  clearAbstract(l);
  refreshAll(app);
}

void clearComparative(LogicWindow& l) {
  using namespace comparative;
  clearKeys(l, Panel::Comparative,
            {WordA, WordB, WordC, WordD, WordE, WordF, WordG, WordH, WordI, WordJ, WordK, WordL});
}

void sendComparativeLogic(App& app, LogicWindow& l) {
  using namespace comparative;
  app.workbench.logAction("Add Comparative Logic\n");
  auto t = [&](int key) { return textOf(l.control(Panel::Comparative, key)); };
  // Each row is a relation followed by three words. sendComparative builds its statement from the
  // first three rows together and its variant from the fourth alone, so the rows cannot trade
  // places.
  std::array<std::array<std::string, 4>, 4> rows = {{{t(Field1), t(WordA), t(WordB), t(WordC)},
                                                     {t(Field2), t(WordD), t(WordE), t(WordF)},
                                                     {t(Field3), t(WordG), t(WordH), t(WordI)},
                                                     {t(Field4), t(WordJ), t(WordK), t(WordL)}}};
  // No return follows the refusal, so the fields are cleared in that case too.
  if (auto refusal = sendComparative(app.workbench.agent, rows)) logRefusal(app, *refusal);
  composeMap(app);
  clearComparative(l);
}

// Only typed fields are listed; the Comparison and AnythingWith choices stay selected for the next
// entry.
void clearRelational(LogicWindow& l) {
  using namespace relational;
  clearKeys(l, Panel::Relational, {Description, XAspect, YAspect, Amount, Aspect, Degree, RAspect, AtDegree});
}

void sendRelationalLogic(App& app, LogicWindow& l) {
  using namespace relational;
  app.workbench.logAction("Add Relational Logic\n");
  auto t = [&](int key) { return textOf(l.control(Panel::Relational, key)); };
  RelationalForm form;
  form.description = t(Description);
  // The position counts from 1, so "Less Than" gives 2, and sendRelational takes 0 as no choice.
  // The number is then turned into a code by relFuncCode, which makes the order of the names
  // binding.
  form.comparison = choicePosition(l.control(Panel::Relational, Comparison), {"Equal To", "Less Than", "More Than"});
  form.xAspect = t(XAspect);
  form.yAspect = t(YAspect);
  form.by = t(Amount);
  form.aspect = t(Aspect);
  // This number goes to a different function, uosFuncCode, with its own order: "Over" is 1,
  // "Under" is 3.
  form.degreeChoice = choicePosition(l.control(Panel::Relational, AnythingWith), {"Over", "The Same As", "Under"});
  form.number = t(Degree);
  form.rAspect = t(RAspect);
  form.atDegree = t(AtDegree);
  if (auto refusal = sendRelational(app.workbench.agent, form)) {
    logRefusal(app, *refusal);
    return;
  }
  clearRelational(l);
  composeMap(app);
}

// Leaves the MoreLess and PlusMinus choices as they are.
void clearConversional(LogicWindow& l) {
  using namespace conversional;
  clearKeys(l, Panel::Conversional, {X, Times, Y, Amount, EqualX, EqualNumber});
}

void sendConversionalLogic(App& app, LogicWindow& l) {
  using namespace conversional;
  app.workbench.logAction("Add Conversional Logics\n");
  auto t = [&](int key) { return textOf(l.control(Panel::Conversional, key)); };
  ConversionalForm form;
  form.x = t(X);
  form.times = t(Times);
  // Unlike the relational choices, this number and the next enter the record uncoded, so
  // reordering the names would change what the record says.
  form.moreLess = choicePosition(l.control(Panel::Conversional, MoreLess), {"Less", "More"});
  form.minusPlus = choicePosition(l.control(Panel::Conversional, PlusMinus), {"Minus", "Plus"});
  form.amount = t(Amount);
  form.y = t(Y);
  form.equalX = t(EqualX);
  form.equalNumber = t(EqualNumber);
  if (auto refusal = sendConversional(app.workbench.agent, form)) {
    logRefusal(app, *refusal);
    // The map is composed even on refusal here, but the fields keep their text.
    composeMap(app);
    return;
  }
  clearConversional(l);
  composeMap(app);
}

// The "&Remove" buttons that open the Remove Logic window on their kind.
void openRemoveLogic(App& app, LogicWindow& l, std::string_view logLine, std::string_view kind) {
  app.workbench.logAction(logLine);
  // Kind and mode are set before the window opens, so they are in place when it first reads them.
  // The string is copied, so it does not depend on the view passed in.
  l.removeLogicKind = std::string(kind);
  l.removeLogicLoadMode = false;
  toolkit::openWindow(app.id(names::kRemoveLogicWindow), toolkit::Modal);
}

}  // namespace

void registerWordEditors(App& app, LogicWindow& logic) {
  // Copied into handlers that outlive this call, so both objects must stay alive as long as the
  // handlers do.
  App* a = &app;
  LogicWindow* l = &logic;
  app.addHandler("SENDdirect", [a, l] { sendDirectLogic(*a, *l); });
  // The clear handlers capture only the window, since they touch no agent data.
  app.addHandler("ClearDirectLog", [l] { clearDirectWords(*l); });
  app.addHandler("SendAbstract", [a, l] { sendAbstractLogic(*a, *l); });
  app.addHandler("ClearAbstract", [l] { clearAbstract(*l); });
  app.addHandler("Send_Compare", [a, l] { sendComparativeLogic(*a, *l); });
  app.addHandler("Clearcomparative", [l] { clearComparative(*l); });
  app.addHandler("SendRelational", [a, l] { sendRelationalLogic(*a, *l); });
  app.addHandler("ClearRelational", [l] { clearRelational(*l); });
  app.addHandler("SendConv", [a, l] { sendConversionalLogic(*a, *l); });
  app.addHandler("ClearConversional", [l] { clearConversional(*l); });
  app.addHandler("RemoveRelationalLog", [a, l] { openRemoveLogic(*a, *l, "Remove Relational Logic\n", "Relational"); });
  app.addHandler("RemoveAbstract", [a, l] { openRemoveLogic(*a, *l, "Remove Abstract Logic\n", "Abstract"); });
  app.addHandler("ClearPlan", [l] {
    using namespace planning;
    clearKeys(*l, Panel::Planning, {Signal, Aspect, Amount, Part, PartTitle, Title});
  });
}

}  // namespace quenlor::ui::logic
