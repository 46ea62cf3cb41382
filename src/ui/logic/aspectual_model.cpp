/*
 * Edits and reads a tree of titles, their parts, and the aspects of both, for editors that work
 * with names and typed fields. Each operation first checks its input and returns a message if
 * something is missing, then turns the names into positions that count from 1, with 0 for not
 * found, and changes the agent's table. Aspects hold a position in the Vocabulary table and not
 * the word itself, so both tables are needed to add, find or print one. The result's changed flag
 * tells the caller whether to refresh.
 */
#include "ui/logic/aspectual_model.hpp"

#include "core/aspectual_removal.hpp"
#include "core/logic_records.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"

namespace quenlor {

namespace {

AspectualResult message(std::string text, std::string title) {
  AspectualResult r;
  r.message = PanelMessage{std::move(text), std::move(title)};
  return r;
}

AspectualResult changed() {
  AspectualResult r;
  r.changed = true;
  return r;
}

Value text(const std::string& s) { return Value::text(s); }

std::int64_t titleAt(const Agent& agent, const Item& title) {
  // No selection and an unknown title both give 0, so callers can test for either at once.
  return title ? findTitle(agent[TableId::AspectualLogic], text(*title)) : 0;
}

std::int64_t partAt(const Agent& agent, std::int64_t t, const Item& part) {
  // A title position of 0 gives 0 here too, which lets callers test only the part.
  return t && part ? findPart(agent[TableId::AspectualLogic], Value(t), text(*part)) : 0;
}

// {Vocabulary position of the lower-cased word (learned), degree read}.
Value aspectDegree(Agent& agent, const std::string& word, const std::string& degree) {
  // Learning may add the word to the vocabulary, so callers do this only after the title or part
  // has been found.
  std::int64_t at = learnValue(agent[TableId::Vocabulary], toLowerCase(text(word)));
  return Value::list({Value(at), toNumber(text(degree))});
}

// Changes the aspects of title t (part 0) or of its part p in place.
template <class Change>
void changeAspects(Agent& agent, std::int64_t t, std::int64_t p, Change change) {
  Value& titles = agent[TableId::AspectualLogic];
  Value title = titles.at1(t);
  if (p == 0) {
    // Index 1 holds the aspects in a title and in a part alike, while a title's parts are at index
    // 2.
    title.set(1, change(title[1]));
  } else {
    Value parts = title[2];
    Value part = parts.at1(p);
    part.set(1, change(part[1]));
    // Reading counts from 1 and set counts from 0. For title 2 and part 3, this stores at index 2
    // of the parts, and the last line stores at index 1 of the titles.
    parts.set(static_cast<std::size_t>(p - 1), std::move(part));
    title.set(2, std::move(parts));
  }
  titles.set(static_cast<std::size_t>(t - 1), std::move(title));
}

Value aspectsOf(const Agent& agent, std::int64_t t, std::int64_t p) {
  Value title = agent[TableId::AspectualLogic].at1(t);
  // Part 0 stands for the title itself, as in changeAspects.
  return p == 0 ? title[1] : title[2].at1(p)[1];
}

AspectualResult loadAspect(Agent& agent, std::int64_t t, std::int64_t p, const std::string& word, bool reportMissing) {
  AspectualResult r;
  // The word goes into its field even when the aspect is not found, while the degree is filled
  // only from a found one.
  r.aspectField = word;
  const Value& vocabulary = agent[TableId::Vocabulary];
  Value aspects = aspectsOf(agent, t, p);
  std::int64_t a = findAspect(vocabulary, aspects, text(word));
  if (!a) {
    if (reportMissing) r.message = PanelMessage{"There was an error loading the Aspect.", "Error Loading Aspect"};
    return r;
  }
  // The degree must be read before the aspect is removed below. Loading takes the aspect out of
  // the table, so it must be added again to be kept.
  r.degreeField = valueToText(aspects.at1(a)[1]);
  // The lambda holds references to local names, which is fine because changeAspects calls it
  // before returning.
  changeAspects(agent, t, p, [&](const Value& list) { return removeAspect(vocabulary, list, text(word)); });
  r.changed = true;
  return r;
}

}  // namespace

AspectualResult addAspectualTitle(Agent& agent, const std::string& titleField) {
  if (titleField.empty()) return message("You must enter the name of the Title to add.", "No Title Entered");
  Value& titles = agent[TableId::AspectualLogic];
  titles = addTitleRecord(std::move(titles), text(titleField));
  return changed();
}

AspectualResult removeAspectualTitleItem(Agent& agent, const Item& title) {
  if (!title) return message("You must select a Title to remove.", "No Title Selected");
  AspectualResult r;
  // The removal itself reports whether anything changed. An unknown title leaves the flag at its
  // default and gives no message.
  if (std::int64_t t = titleAt(agent, title)) r.changed = removeAspectualTitle(agent, Value(t));
  return r;
}

AspectualResult addAspectualPart(Agent& agent, const Item& title, const std::string& partField) {
  if (!title) return message("You Must select The title to add to.", "No Title Selected");
  if (partField.empty()) return message("You must enter a Part name.", "No Part Entered");
  AspectualResult r;
  if (std::int64_t t = titleAt(agent, title)) {
    Value& titles = agent[TableId::AspectualLogic];
    titles = addPartRecord(std::move(titles), Value(t), text(partField));
    r.changed = true;
  }
  return r;
}

AspectualResult removeAspectualPartItem(Agent& agent, const Item& title, const Item& part) {
  // The lookup can run before the check, since a missing selection simply gives 0. Every failure
  // of the title or of the part's name then shares one message.
  std::int64_t t = titleAt(agent, title);
  if (!title || !part || !t || part->empty())
    return message("You Must select the Part and Title owner to remove.", "No Part Selected");
  AspectualResult r;
  // A named part that the title does not have is passed over without a message.
  if (std::int64_t p = partAt(agent, t, part)) r.changed = removeAspectualPart(agent, Value(t), Value(p));
  return r;
}

AspectualResult addTitleAspectFields(Agent& agent, const std::string& aspectField, const std::string& degreeField,
                                     const Item& title) {
  // The order of the checks decides which message appears when several inputs are missing. Here
  // the typed fields come before the selection, unlike in addPartAspectFields.
  if (aspectField.empty()) return message("You must enter an aspect to add.", "No Aspect Entered");
  if (degreeField.empty()) return message("You must enter an aspect degree.", "No Degree Entered");
  if (!title) return message("You must select a title to add aspect to.", "No Title Selected");
  std::int64_t t = titleAt(agent, title);
  // Leaving before aspectDegree keeps a word from being learned for a title that does not exist.
  if (!t) return {};
  Value record = aspectDegree(agent, aspectField, degreeField);
  // Taken after the word was learned, so addAspect sees a vocabulary that contains it.
  const Value& vocabulary = agent[TableId::Vocabulary];
  changeAspects(agent, t, 0, [&](const Value& list) { return addAspect(vocabulary, list, record); });
  return changed();
}

AspectualResult addPartAspectFields(Agent& agent, const Item& title, const Item& part, const std::string& aspectField,
                                    const std::string& degreeField) {
  if (!title) return message("You must select a title to add to.", "No Title Selected");
  if (!part) return message("You must select a part to add to.", "No Part Selected");
  if (aspectField.empty()) return message("You must enter an aspect to add.", "No Aspect Entered");
  if (degreeField.empty()) return message("You must enter an aspect degree.", "No Degree Entered");
  std::int64_t t = titleAt(agent, title);
  std::int64_t p = partAt(agent, t, part);
  // This one test also covers an unknown title, because partAt gives 0 for title 0.
  if (!p) return {};
  Value record = aspectDegree(agent, aspectField, degreeField);
  const Value& vocabulary = agent[TableId::Vocabulary];
  changeAspects(agent, t, p, [&](const Value& list) { return addAspect(vocabulary, list, record); });
  return changed();
}

AspectualResult removeTitleAspectItem(Agent& agent, const Item& title, const Item& aspect) {
  if (!title) return message("You must select a title to remove from.", "No Title Selected");
  if (!aspect) return message("You must select an aspect to remove.", "No Aspect Selected");
  std::int64_t t = titleAt(agent, title);
  const Value& vocabulary = agent[TableId::Vocabulary];
  // A word missing from the vocabulary cannot be an aspect of any title, so nothing is rewritten.
  // A known word that this title lacks still reports a change.
  if (!t || !findByKey(vocabulary, text(*aspect))) return {};
  changeAspects(agent, t, 0, [&](const Value& list) { return removeAspect(vocabulary, list, text(*aspect)); });
  return changed();
}

AspectualResult removePartAspectItem(Agent& agent, const Item& title, const Item& part, const Item& aspect) {
  if (!title) return message("You must select a title to remove from.", "No Title Selected");
  if (!part) return message("You must select a part to remove from.", "No Part Selected");
  if (!aspect) return message("You must select an aspect to remove.", "No Aspect Selected");
  std::int64_t t = titleAt(agent, title);
  std::int64_t p = partAt(agent, t, part);
  // Only the part is tested here, and removeAspect gets the word without a vocabulary check before
  // it.
  if (!p) return {};
  const Value& vocabulary = agent[TableId::Vocabulary];
  changeAspects(agent, t, p, [&](const Value& list) { return removeAspect(vocabulary, list, text(*aspect)); });
  return changed();
}

AspectualResult loadTitleAspect(Agent& agent, const Item& title, const Item& aspect) {
  if (!title) return message("You must select a title to load from.", "No Title Selected");
  if (!aspect) return message("You must select an aspect to load.", "No Aspect Selected");
  std::int64_t t = titleAt(agent, title);
  if (!t) return {};
  // The 0 selects the title's own aspects. An aspect that is not found gives no message here,
  // while loadPartAspect asks for one.
  return loadAspect(agent, t, 0, *aspect, false);
}

AspectualResult loadPartAspect(Agent& agent, const Item& title, const Item& part, const Item& aspect) {
  if (!title) return message("You must select a title to load from.", "No Title Selected");
  if (!part) return message("You must select a part to load from.", "No Part Selected");
  if (!aspect) return message("You must select an aspect to load.", "No Aspect Selected");
  std::int64_t t = titleAt(agent, title);
  std::int64_t p = partAt(agent, t, part);
  if (!p) return {};
  return loadAspect(agent, t, p, *aspect, true);
}

std::vector<std::string> aspectualTitles(const Agent& agent) {
  std::vector<std::string> out;
  // The titles come out in table order, with no sorting.
  for (const Value& title : agent[TableId::AspectualLogic]) out.push_back(toString(title[0]));
  return out;
}

std::vector<std::string> aspectualParts(const Agent& agent, const Item& title) {
  std::vector<std::string> out;
  std::int64_t t = titleAt(agent, title);
  // No selection and an unknown title both give an empty list, not an error.
  if (!t) return out;
  for (const Value& part : agent[TableId::AspectualLogic].at1(t)[2]) out.push_back(toString(part[0]));
  return out;
}

std::vector<std::string> aspectualAspectWords(const Agent& agent, const Item& title, const Item& part) {
  std::vector<std::string> out;
  std::int64_t t = titleAt(agent, title);
  if (!t) return out;
  std::int64_t p = part ? partAt(agent, t, part) : 0;
  // A part that was named but not found must stop here, since position 0 would go on to list the
  // title's own aspects as if they were the part's.
  if (part && !p) return out;
  const Value& vocabulary = agent[TableId::Vocabulary];
  // Each aspect is turned back into its word: one of {7, 0.5} prints the first field of vocabulary
  // entry 7, and the degree is left out.
  for (const Value& aspect : aspectsOf(agent, t, p)) out.push_back(toString(vocabulary.at1(aspect[0].asInt())[0]));
  return out;
}

}  // namespace quenlor
