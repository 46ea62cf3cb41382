/*
 * Drives a family of windows from one table of members, so a single set of functions serves them
 * all and a member's form decides the differences. Opening a window fills its choice lists and
 * shows the stored records as sentences; adding reads the fields into a record and removing takes
 * one out by its row, after which the list is drawn again from the agent's table. That table is
 * the only store: list rows carry no data of their own, and row numbers must keep matching record
 * positions.
 */
#include "companion/personality/personality_windows.hpp"

#include "companion/description/self_description.hpp"
#include "core/code_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using toolkit::Event;
using Form = PersonalityForm;

namespace {

// The name of one of the member's fields: Window46.aspect, ...
std::string field(const PersonalityMember& m, std::string_view role) {
  return std::string(m.window) + "." + std::string(role);
}

// A value that is not a list gives empty text, so a malformed aspect or opinion leaves a gap in
// the sentence.
std::string textOf(const Value& v) { return v.isList() ? toString(v) : std::string(); }

}  // namespace

std::string personalitySentence(const PersonalityMember& m, const Value& record) {
  if (!record.isList()) return {};
  bool plain = m.form == Form::Plain;
  // at1 counts from 1. Plain records have no leading element, so the inner triple and the strength
  // sit at 1 and 2; in the other forms the flag or opinion comes first and moves them to 2 and 3.
  Value inner = record.at1(plain ? 1 : 2);
  Value strength = record.at1(plain ? 2 : 3);
  if (!inner.isList() || inner.size() < 3) return {};
  std::string lead(m.lead);
  if (m.form == Form::Likes) {
    Value flag = record.at1(1);
    // The flag replaces the member's own lead. Zero or a value that is not a number reads as a
    // dislike.
    lead = flag.isNumber() && flag.asDouble() != 0 ? "Agent Likes " : "Agent Dislikes ";
  }
  std::string sentence = lead + textOf(inner[0]);
  if (m.form == Form::Opinions) sentence += " is " + textOf(record.at1(1));
  sentence += std::string(m.middle) + toString(uosFuncName(inner[1])) + " " + numberText(inner[2]) +
              std::string(m.tail) + numberText(strength);
  return sentence;
}

std::vector<WizardWindow> personalityWindowTables() {
  std::vector<WizardWindow> windows;
  for (const PersonalityMember& m : personalityMembers()) {
    WizardWindow w{m.order, m.caption, m.caption, m.width, m.height, m.controls};
    w.windowHandlers = {{Event::Open, m.openHandler}};
    windows.push_back(std::move(w));
  }
  return windows;
}

namespace {

// Each record gets a row, even one whose sentence is empty. Skipping such a record would shift the
// later rows, and remove would then take out the wrong record.
void renderEntries(Companion& c, const PersonalityMember& m) {
  Id list = c.id(field(m, "entries"));
  toolkit::clearListItems(list);
  const Value& table = c.agent[m.table];
  for (std::size_t i = 0; i < table.size(); ++i) toolkit::addListItem(list, personalitySentence(m, table[i]));
}

// The choice lists are cleared before they are filled, otherwise each opening would append the
// same items again.
void open(Companion& c, const PersonalityMember& m) {
  Id comparison = c.id(field(m, "comparison"));
  toolkit::clearListItems(comparison);
  for (std::string_view item : m.comparisons) toolkit::addListItem(comparison, item);
  if (m.form == Form::Likes) {
    Id like = c.id(field(m, "like"));
    toolkit::clearListItems(like);
    addItemsToList(like, {"Likes", "Dislikes"});
  }
  if (m.fears) toolkit::setIndex(comparison, 1);
  renderEntries(c, m);
}

void add(Companion& c, const PersonalityMember& m) {
  // The positions matter: aspect, degree and strength are read back as 0, 1 and 2, and the
  // opinion, present in one form only, as 3. The same vector later names the fields to empty.
  std::vector<Id> typed = {c.id(field(m, "aspect")), c.id(field(m, "degree")), c.id(field(m, "strength"))};
  if (m.form == Form::Opinions) typed.push_back(c.id(field(m, "opinion")));
  std::string aspect = toolkit::getText(typed[0]);
  std::string degree = toolkit::getText(typed[1]);
  std::string strength = toolkit::getText(typed[2]);
  int comparison = toolkit::getIndex(c.id(field(m, "comparison")));
  bool complete = !aspect.empty() && comparison > 0 && !degree.empty() && !strength.empty();
  Value first;
  if (m.form == Form::Likes) {
    int like = toolkit::getIndex(c.id(field(m, "like")));
    complete = complete && like > 0;
    // Follows the order in which open fills the list: row 1, Likes, stores 1 and row 2, Dislikes,
    // stores 0. Row 0 means no choice and has already made the input incomplete.
    first = Value(like == 1 ? 1 : 0);
  } else if (m.form == Form::Opinions) {
    std::string opinion = toolkit::getText(typed[3]);
    complete = complete && !opinion.empty();
    first = Value::text(opinion);
  }
  if (complete) {
    Value inner =
        Value::list({Value::text(aspect), Value(uosFuncCode(Value(comparison))), toNumber(Value::text(degree))});
    Value record = m.form == Form::Plain ? Value::list({inner, toNumber(Value::text(strength))})
                                         : Value::list({first, inner, toNumber(Value::text(strength))});
    Value& table = c.agent[m.table];
    table = addUnique(std::move(table), record);
  }
  // Incomplete input normally stays in the fields so the user can finish it; a member with fears
  // set has them emptied even though nothing was stored.
  if (!complete && !m.fears) return;
  for (Id f : typed) toolkit::setText(f, "");
  renderEntries(c, m);
}

void remove(Companion& c, const PersonalityMember& m) {
  // Row 1 is the first record of the table, and 0 means that no row is chosen.
  int chosen = toolkit::getIndex(c.id(field(m, "entries")));
  if (chosen > 0) {
    Value& table = c.agent[m.table];
    table = clearSeq(std::move(table), Value(chosen));
  }
  renderEntries(c, m);
}

}  // namespace

void addPersonalityRoutines(Companion& c) {
  Companion* cp = &c;
  for (const PersonalityMember& member : personalityMembers()) {
    // The handlers keep this pointer and use it long after the loop, so it must point into the
    // table that personalityMembers returns by reference, never at a local copy. The Companion
    // must likewise outlive its handlers.
    const PersonalityMember* m = &member;
    c.addHandler(m->openHandler, [cp, m] { open(*cp, *m); });
    c.addHandler(std::string(m->add) + "_onClick", [cp, m] { add(*cp, *m); });
    c.addHandler(std::string(m->remove) + "_onClick", [cp, m] { remove(*cp, *m); });
    c.addHandler(std::string(m->cancel) + "_onClick", [cp, m] { closeAndShowMain(*cp, m->caption); });
    c.addHandler(std::string(m->back) + "_onClick",
                 [cp, m] { closeAndOpen(*cp, m->caption, "Your Agent's Personality"); });
    if (!m->autonomy.empty()) {
      c.addHandler(std::string(m->autonomy) + "_onClick",
                   [cp, m] { closeAndOpen(*cp, m->caption, "Creating Autonomy Conditions"); });
    }
  }
  c.addHandler("List686_onChange", [] {});
}

}  // namespace quenlor::companion
