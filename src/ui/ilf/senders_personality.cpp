// Senders of the personality groups, the flux button and the emotion and
// memory groups. A personality statement carries the entry the Logic
// Window's page builds from the same fields, with the degree and strength
// still texts (the statement reads them as numbers when it runs).

#include <memory>

#include "ui/ilf/senders_pattern.hpp"
#include "ui/logic/personality_model.hpp"

namespace quenlor::ui::ilf {

namespace {

using logic::Trait;

// addForm and editForm are compared with app.ilfForm; a form that matches neither selects
// `remove`.
struct TraitSender {
  Trait trait;
  std::string_view handler, logLine;
  int addForm, editForm;
  double add, edit, remove;
};

// The table is static because the registered handlers keep pointers to its elements.
const std::vector<TraitSender>& traitSenders() {
  static const std::vector<TraitSender> senders = {
      {Trait::Likes, "ILFAddLike", "Add ILF - Add Like\n", 1, 7, 10120, 10210, 10209},
      {Trait::Ethics, "ILF_AddEthic", "Add ILF - Add/ Remove Ethic\n", 2, 8, 10116, 10211, 10117},
      {Trait::Fears, "ILF_AddFear", "Send ILF - Add Fear\n", 3, 9, 10122, 10212, 10123},
      {Trait::Humor, "ILF_AddHumor", "Send ILF - Add Humor\n", 4, 10, 10126, 10213, 10127},
      {Trait::Motivations, "ILFAddMotivation", "Send ILF - Add/ Edit/ Remove Motivation\n", 5, 11, 10118, 10214, 10119},
      {Trait::Opinions, "ILFAddOpinion", "Send ILF - Add/ Edit/ Remove Opinion\n", 6, 12, 10124, 10215, 10125},
  };
  return senders;
}

// The page's entry with its degree and strength as typed.
Value withTypedNumbers(Trait trait, const Value& entry, const logic::TraitForm& form) {
  // Entries for Likes and Opinions have one element ahead of the aspect test, so the test is at
  // index 1 there and at index 0 for the other traits. For Fears the degree goes to entry[0][2]
  // and the strength to entry[1]; for Likes they go to entry[1][2] and entry[2].
  const std::size_t test = trait == Trait::Likes || trait == Trait::Opinions ? 1 : 0;
  Value out = entry;
  Value aspectTest = entry[test];
  aspectTest.set(2, Value::text(form.degree));
  // The changed aspect test is put back explicitly, since the edit above was made on a separate
  // local.
  out.set(test, aspectTest);
  out.set(test + 1, Value::text(form.strength));
  return out;
}

void sendTrait(App& app, const IlfWindow& ilf, const TraitSender& s) {
  logSender(app, s.logLine);
  const GroupForm group(ilf, logic::traitInfo(s.trait).key);
  // traitEntry decides whether the fields are complete. On a refusal the function returns before
  // anything is added or cleared, so the user's input stays.
  logic::TraitForm form;
  // Only Likes reads a kind and only Opinions reads an opinion text; for other traits these
  // members keep their defaults.
  if (s.trait == Trait::Likes) form.likeChoice = group.position("likeKind");
  if (s.trait == Trait::Opinions) form.opinion = group.text("opinion");
  form.aspect = group.text("aspect");
  form.uosPosition = group.position("degree");
  form.degree = group.text("amount");
  form.strength = group.text("strength");
  const std::optional<Value> entry = logic::traitEntry(s.trait, form);
  if (!entry) return refuse(app, {logic::kTraitRefusal});
  // For Humor, form 4 gives 10126, form 10 gives 10213, and any other form gives 10127.
  const double opcode = app.ilfForm == s.addForm ? s.add : app.ilfForm == s.editForm ? s.edit : s.remove;
  addStatement(app, statement(opcode, withTypedNumbers(s.trait, *entry, form)));
  // Only text fields are emptied; the positions chosen in the likeKind and degree lists stay for
  // the next entry.
  group.clear({"aspect", "amount", "strength"});
  if (s.trait == Trait::Opinions) group.clear({"opinion"});
  openTempFunctions(app);
}

// ILF_toggleemo: the caption names the statement the next click adds.
void toggleFlux(App& app, const IlfWindow& ilf, int& state) {
  logSender(app, "Send ILF - Toggle Emotions\n");
  const Id button = ilf.control("editEmotion", "toggleFlux");
  double opcode = 0;
  // State starts at 0, so the first click takes the else branch: it adds 10132, sets state to 1
  // and shows the "Enable" caption. The second click adds 10131 and goes back to 0. Caption, state
  // and opcode must change together.
  if (state == 1) {
    state = 0;
    toolkit::setText(button, "Disable Emotional Flu&x");
    opcode = 10131;
  } else {
    state = 1;
    toolkit::setText(button, "Enable Emotional Flu&x");
    opcode = 10132;
  }
  addStatement(app, statement(opcode, Value::text("")));
  openTempFunctions(app);
}

// ILF_addPhy: one statement per filled emotion field, Happy first.
void changeEmotions(App& app, const IlfWindow& ilf) {
  logSender(app, "Send ILF - Change Emotion\n");
  const GroupForm form(ilf, "editEmotion");
  // Read once, so each statement added by this click carries the same relative flag.
  const Value relative(form.checked("relateToCurrentRatio") ? 1 : 0);
  static const std::pair<std::string_view, std::string_view> emotions[] = {
      {"happy", "Happy"}, {"sad", "Sad"}, {"anger", "Anger"}, {"fear", "Fear"}, {"stress", "Stress"}};
  for (const auto& [key, name] : emotions) {
    const std::string value = form.text(key);
    // Blank means "leave this emotion out", while a typed "0" is sent. With all five blank nothing
    // is added, yet the window still opens and no refusal appears.
    if (!value.empty())
      addStatement(app, statement(10133, Value::list({relative, Value::text(name), Value::text(value)})));
  }
  openTempFunctions(app);
  form.clear({"happy", "sad", "anger", "fear", "stress"});
}

// ILF_addPhyMem: long-term first, then short-term.
void changeMemory(App& app, const IlfWindow& ilf) {
  logSender(app, "Send ILF - Set Memory Rate\n");
  const GroupForm form(ilf, "changeMemoryAmount");
  const Value relative(form.checked("relateToCurrent") ? 1 : 0);
  // The two fields are independent, and each has its own opcode and tag: a long-term "5" with the
  // box unchecked becomes {10135, {0, "LTM", "5"}}. The amount stays a text.
  if (const std::string t = form.text("longTerm"); !t.empty())
    addStatement(app, statement(10135, Value::list({relative, Value::text("LTM"), Value::text(t)})));
  if (const std::string t = form.text("shortTerm"); !t.empty())
    addStatement(app, statement(10134, Value::list({relative, Value::text("STM"), Value::text(t)})));
  openTempFunctions(app);
  form.clear({"longTerm", "shortTerm"});
}

}  // namespace

void registerPersonalitySenders(App& app, IlfWindow& ilf) {
  App* a = &app;
  const IlfWindow* i = &ilf;
  for (const TraitSender& sender : traitSenders()) {
    // The address is taken from the static table, so it stays valid after this loop ends.
    const TraitSender* s = &sender;
    app.addHandler(sender.handler, [a, i, s] { sendTrait(*a, *i, *s); });
  }
  // The flux switch state lives as long as the program: 0 at start-up.
  auto state = std::make_shared<int>(0);
  // The lambda's copy of the shared pointer keeps the integer alive after this function returns,
  // and toggleFlux updates it in place between clicks.
  app.addHandler("ILF_toggleemo", [a, i, state] { toggleFlux(*a, *i, *state); });
  app.addHandler("ILF_addPhy", [a, i] { changeEmotions(*a, *i); });
  app.addHandler("ILF_addPhyMem", [a, i] { changeMemory(*a, *i); });
}

}  // namespace quenlor::ui::ilf
