/*
 * Converts between the personality pages' forms, the entries stored in the agent's tables and the
 * sentences shown for them, and adds or removes those entries. The trait decides both which table
 * is touched and how an entry is laid out: Likes and Opinions carry one extra value ahead of the
 * test. The sentence also serves as an identity check, because a removal goes ahead only when the
 * sentence rebuilt from the stored entry equals the line the user chose. A change of wording
 * therefore affects display and removal together.
 */
#include "ui/logic/personality_model.hpp"

#include "core/code_tables.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::ui::logic {

namespace {

// A non-list or an index past the end yields an empty list, so lookups into a damaged entry can be
// nested without a check at each level.
Value field(const Value& v, std::size_t i) { return v.isList() && i < v.size() ? v[i] : Value::list(); }

std::string textOf(const Value& v) { return v.isList() ? toString(v) : valueToText(v); }

struct Pieces {
  std::string aspect, comparison, degree, strength;
};

// Test and strength come in separately because their indexes differ: 1 and 2 in Likes and
// Opinions, 0 and 1 in the other traits.
Pieces piecesOf(const Value& test, const Value& strength) {
  return {textOf(field(test, 0)), toString(uosFuncName(field(test, 1))), valueToText(field(test, 2)),
          valueToText(strength)};
}

// Integer and floating zero both count. Anything else does not, a missing flag included, so a
// Likes entry without its flag reads "Agent Likes".
bool isZero(const Value& v) {
  if (v.isInt()) return v.rawInt() == 0;
  if (v.isDouble()) return v.rawDouble() == 0.0;
  return false;
}

}  // namespace

// Rows must stay in the order of the Trait enumerators, since traitInfo uses the enumerator as an
// index: Trait::Fears is 2 and picks the third row.
const std::vector<TraitInfo>& traitTable() {
  static const std::vector<TraitInfo> table = {
      {Trait::Likes, TableId::Likes, "likes", "AddLike", "RemoveLike", "Add Like\n", "Remove Like\n", "Can't Add Like",
       "You must select a Like or Dislike to remove.", "Can't Remove Like", "refresh_Likes_List", "refresh_Likes_List"},
      {Trait::Humor, TableId::Humor, "humor", "AddHumor", "RemoveHumor", "Add Humor\n", "Remove Humor\n",
       "Can't Add Humor", "You must select a Humor to remove.", "Can't Remove Humor", "refresh_Humor_List",
       "ILF_refresh_Humor_List"},
      {Trait::Fears, TableId::Fears, "fears", "AddFear", "RemoveFear", "Add Fear\n", "Remove Fear\n", "Can't Add Fear",
       "You must select a Fear to remove.", "Can't Remove Fear", "refresh_Fears_List", "ILF_refresh_Fears_List"},
      {Trait::Motivations, TableId::Motivations, "motivations", "AddMotivation", "RemoveMotivation", "Add Motivation\n",
       "Remove Motivation\n", "Can't Add Motivation", "You must select a Motivation to remove.",
       "Can't Remove Motivation", "refresh_Motivations_List", "ILF_refresh_Motivations_List"},
      {Trait::Ethics, TableId::Ethics, "ethics", "AddEthic", "RemoveEthic", "Add Ethic\n", "Remove Ethic\n",
       "Can't Add Ethic", "You must select an Ethic to remove.", "Can't Remove Ethic", "refresh_Ethics_List",
       "ILF_refresh_Ethics_List"},
      {Trait::Opinions, TableId::Opinions, "opinions", "AddOpinion", "RemoveOpinion", "Add Opinion\n",
       "Remove Opinion\n", "Can't Add Opinion", "You must select an opinion to remove.", "Can't Remove Opinion",
       "refresh_Opinions_List", "ILF_refresh_Opinions_List"},
  };
  return table;
}

const TraitInfo& traitInfo(Trait trait) { return traitTable()[static_cast<std::size_t>(trait)]; }

std::string traitSentence(Trait trait, const Value& entry) {
  switch (trait) {
    case Trait::Likes: {
      const Pieces p = piecesOf(field(entry, 1), field(entry, 2));
      return std::string(isZero(field(entry, 0)) ? "Agent Dislikes " : "Agent Likes ") + p.aspect +
             " when its degree is " + p.comparison + " " + p.degree + ".Strength: " + p.strength;
    }
    case Trait::Opinions: {
      const Pieces p = piecesOf(field(entry, 1), field(entry, 2));
      return "Agent thinks " + p.aspect + " is " + textOf(field(entry, 0)) + " when its degree is " + p.comparison +
             " " + p.degree + " Strength: " + p.strength;
    }
    default: break;
  }
  // Only the four traits without a leading value get here, so the test is at index 0. Ethics has
  // no case of its own below and takes the default.
  const Pieces p = piecesOf(field(entry, 0), field(entry, 1));
  const std::string tail = p.comparison + " " + p.degree;
  switch (trait) {
    case Trait::Humor:
      return "Agent finds " + p.aspect + " humorous when its degree is " + tail + "Strength: " + p.strength;
    case Trait::Fears: return "Agent fears " + p.aspect + " When its degree is " + tail + "Strength: " + p.strength;
    case Trait::Motivations:
      return "Agent is modivated by " + p.aspect + " when its degree is " + tail + " Strength: " + p.strength;
    default:
      return "Agent is agains't " + p.aspect + " as a consequence when its degree is " + tail +
             "Strength: " + p.strength;
  }
}

// Gives one line per entry in table order, which is what lets a list position, less one, index the
// table in removeTraitEntry. A value that is not a list gives no lines.
std::vector<std::string> traitSentences(Trait trait, const Value& table) {
  std::vector<std::string> lines;
  if (!table.isList()) return lines;
  lines.reserve(table.size());
  for (const Value& entry : table) lines.push_back(traitSentence(trait, entry));
  return lines;
}

std::optional<Value> traitEntry(Trait trait, const TraitForm& form) {
  if (trait == Trait::Likes && form.likeChoice == 0) return std::nullopt;
  if (trait == Trait::Opinions && form.opinion.empty()) return std::nullopt;
  // Only emptiness is tested here; whatever was typed for degree and strength goes through
  // toNumber as it stands.
  if (form.aspect.empty() || form.uosPosition == 0 || form.degree.empty() || form.strength.empty()) return std::nullopt;
  const Value test = Value::list(
      {Value::text(form.aspect), Value(uosFuncCode(Value(form.uosPosition))), toNumber(Value::text(form.degree))});
  const Value strength = toNumber(Value::text(form.strength));
  switch (trait) {
    // Choice 2 is stored as flag 0, which traitSentence reads back as "Agent Dislikes"; choice 1
    // is stored as 1.
    case Trait::Likes: return Value::list({Value(form.likeChoice == 2 ? 0 : 1), test, strength});
    case Trait::Opinions: return Value::list({Value::text(form.opinion), test, strength});
    default: return Value::list({test, strength});
  }
}

void addTraitEntry(Agent& agent, Trait trait, const Value& entry) {
  Value& table = agent[traitInfo(trait).table];
  table = addUnique(table, entry);
}

bool removeTraitEntry(Agent& agent, Trait trait, int position, std::string_view chosenLine) {
  Value& table = agent[traitInfo(trait).table];
  // The lower bound is tested before the cast, so a negative position cannot turn into a huge
  // index.
  if (position < 1 || !table.isList() || static_cast<std::size_t>(position) > table.size()) return false;
  // If the table changed after the list was drawn, position 2 may now hold another entry. The
  // sentences then differ and the table is left alone.
  if (traitSentence(trait, table[static_cast<std::size_t>(position) - 1]) != chosenLine) return false;
  // clearSeq is given the 1-based position, unlike the subscript above.
  table = clearSeq(table, Value(position));
  return true;
}

}  // namespace quenlor::ui::logic
