/*
 * Adds to the language maps by name and removes links from them. A typed name is resolved first
 * against the link and input/output maps, where both parameters become numbers and form one
 * two-sided link, and then against the base maps, where each map reads the parameters in its own
 * way. Adding and removing build the link through the same function, so a link typed the same way
 * finds the record it made. Names that fit neither group change nothing.
 */
#include "engine/ilf/link_statements.hpp"

#include <array>

#include "core/print_notation.hpp"
#include "core/record_list.hpp"
#include "core/weighted.hpp"
#include "core/words.hpp"
#include "engine/ilf/interpreter.hpp"
#include "engine/ilf/statement_support.hpp"

namespace quenlor {

namespace {

// The link and input/output maps the statements may name (Add Link, Remove
// Link, Sort Map); a name is looked up, so the order tells nothing.
constexpr std::array<TableId, 32> kLinkMaps{
    // clang-format off
    TableId::VocSyn,        TableId::VocSentForm,   TableId::VocIQuan,      TableId::VocOQuan,
    TableId::VocResp,       TableId::SynSentForm,   TableId::SynIQuan,      TableId::SynOQuan,
    TableId::SynIPos,       TableId::SynSem,        TableId::SynResp,       TableId::SentFormIQuan,
    TableId::SentFormOQuan, TableId::SentFormIPos,  TableId::SentFormSem,   TableId::SentFormResp,
    TableId::IQuanIPos,     TableId::IQuanSem,      TableId::IQuanResp,     TableId::OQuanIPos,
    TableId::OQuanSem,      TableId::OQuanResp,     TableId::IPosSem,       TableId::IPosResp,
    TableId::SemResp,       TableId::IOVocabulary,  TableId::IOQuan,        TableId::IOSyntax,
    TableId::IOSentenceForms, TableId::IOIPos,      TableId::IOSem,         TableId::IOSameSent};
// clang-format on

constexpr std::array<TableId, 9> kBaseMaps{TableId::Vocabulary,     TableId::preSyntax,   TableId::Syntax,
                                           TableId::SentenceForms,  TableId::IQuantities, TableId::OQuantities,
                                           TableId::InputPositions, TableId::Semantics,   TableId::SameSent};

std::optional<TableId> baseMapByName(const Value& name) {
  for (TableId id : kBaseMaps)
    if (textIs(name, tableInfo(id).name)) return id;
  return std::nullopt;
}

// Members beyond the third are tolerated. Both runners test this before they read the map name and
// the two parameters.
bool wellFormed(const Value& payload) { return payload.isList() && payload.size() >= 3 && isTextValue(payload[0]); }

void learn(Value& table, const Value& value) { learnValue(table, value); }

// A word's Vocabulary position as written; 0 when absent.
std::int64_t wordPosition(const Agent& agent, const Value& word) {
  return isFilledTextValue(word) ? findByKey(agent[TableId::Vocabulary], word) : 0;
}

// The maps fall into two groups. Vocabulary, Syntax, SameSent, SentenceForms and the quantities
// learn each parameter as a value of its own, so one statement can add two. The other three read
// the first parameter as a word and the second as its property, and store a single pair; the word
// must already be in the Vocabulary, as it is not learned here.
void addToBaseMap(Agent& agent, TableId id, const Value& p1, const Value& p2) {
  Value& table = agent[id];
  const Value params[2] = {p1, p2};
  switch (id) {
    case TableId::Vocabulary:
      for (const Value& p : params)
        if (isFilledTextValue(p)) learn(table, p);
      return;
    case TableId::Syntax:
      for (const Value& p : params)
        if (isFilledTextValue(p)) learn(table, parseTagNames(p));
      return;
    case TableId::SameSent:
      for (const Value& p : params) {
        if (!isFilledTextValue(p)) continue;
        Value words = tokenizeInput(p);
        Value positions = Value::list();
        // An unknown word is not skipped but holds its place as 0: three words at positions 12,
        // none and 7 give {12, 0, 7}.
        for (const Value& w : words) positions.push(Value(findByKey(agent[TableId::Vocabulary], w)));
        learn(table, positions);
      }
      return;
    case TableId::SentenceForms:
      for (const Value& p : params) {
        if (!isFilledTextValue(p)) continue;
        Value roles = Value::list();
        bool unknown = false;
        for (const Value& w : tokenizeInput(p)) {
          std::int64_t role = roleNumber(w);
          unknown = unknown || role == 25;
          roles.push(Value(role));
        }
        // A single word with role 25 discards the roles gathered so far, and three empty lists are
        // learned in place of the whole sequence.
        if (unknown) roles = Value::list({Value::list(), Value::list(), Value::list()});
        learn(table, roles);
      }
      return;
    case TableId::IQuantities:
    case TableId::OQuantities:
      for (const Value& p : params) {
        if (!isFilledTextValue(p) && !p.isNumber()) continue;
        Value n = toNumber(p);
        // 0 is also what text without a number reads as, so it is never learned as a quantity.
        if (n != Value(0)) learn(table, n);
      }
      return;
    case TableId::preSyntax: {
      std::int64_t w = wordPosition(agent, p1);
      if (!w || !isFilledTextValue(p2)) return;
      Value tags = parseTagNames(p2);
      // The empty test has to come first, as the first tag is read right after it. Only that tag
      // is stored, even if the text names several.
      if (tags.empty() || tags[0] == Value(25)) return;
      learn(table, Value::list({Value(w), tags[0]}));
      return;
    }
    case TableId::Semantics: {
      std::int64_t w = wordPosition(agent, p1);
      if (!w || !isFilledTextValue(p2)) return;
      std::int64_t role = roleNumber(p2);
      if (role == 25) return;
      learn(table, Value::list({Value(w), Value(role)}));
      return;
    }
    case TableId::InputPositions: {
      if (!isFilledTextValue(p2) && !p2.isNumber()) return;
      Value position = toNumber(p2);
      std::int64_t w = wordPosition(agent, p1);
      // Position 0 stands for no number, and w is 0 for an unknown word; either one drops the
      // statement.
      if (position == Value(0) || !w) return;
      learn(table, Value::list({Value(w), position}));
      return;
    }
    // Each name in kBaseMaps has a case above. A map added to that list without a case here would
    // be accepted by name and then silently ignored.
    default: return;
  }
}

// "Yes" and "12" give {1, 12}. Order matters, so {12, 1} is a different link.
Value linkOf(const Value& payload) {
  return Value::list({linkParameterNumber(payload[1]), linkParameterNumber(payload[2])});
}

void addLink(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  if (!wellFormed(payload)) return;
  Agent& agent = engine.agent();
  // Link maps accept 0 on either side, unlike the number and position maps below, because "no" is
  // stored as 0.
  if (auto link = linkMapByName(payload[0])) {
    learn(agent[*link], linkOf(payload));
  } else if (auto base = baseMapByName(payload[0])) {
    addToBaseMap(agent, *base, payload[1], payload[2]);
  }
}

void removeLink(InternalFunctions& engine, const Value& statement) {
  Value payload = statement[1];
  if (!wellFormed(payload)) return;
  auto id = linkMapByName(payload[0]);
  // Base map names end here, so values learned in those maps cannot be removed by this statement.
  if (!id) return;
  Value& table = engine.agent()[*id];
  std::int64_t at = findByKey(table, linkOf(payload));
  // findByKey counts from 1 and erase from 0, hence the step down; 0 means no such link, and
  // nothing changes.
  if (at) table.erase(static_cast<std::size_t>(at - 1));
}

// Shows the parameters as typed, before "yes" or "no" turns into a number.
Value linkLine(std::string_view phrase, const Value& statement) {
  Value payload = statement[1];
  Value line = displayLine(phrase);
  joinShown(line, payload[0]);
  joinText(line, " (");
  joinShown(line, payload[1]);
  joinText(line, ", ");
  joinShown(line, payload[2]);
  joinText(line, ")");
  return line;
}

}  // namespace

Value linkParameterNumber(const Value& parameter) {
  Value lowered = toLowerCase(parameter);
  if (textIs(lowered, "yes")) return Value(1);
  if (textIs(lowered, "no")) return Value(0);
  // Reads the parameter as given; the lowered copy serves only the two word tests.
  return toNumber(parameter);
}

std::optional<TableId> linkMapByName(const Value& name) {
  for (TableId id : kLinkMaps)
    if (textIs(name, tableInfo(id).name)) return id;
  return std::nullopt;
}

void registerLinkStatements(OpcodeTable& table) {
  table.add(kIlfAddLink, addLink, [](const Value& s) { return linkLine("Add Link: ", s); });
  table.add(kIlfRemoveLink, removeLink, [](const Value& s) { return linkLine("Remove Link: ", s); });
}

}  // namespace quenlor
