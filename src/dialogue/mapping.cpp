/*
 * Turns a typed mapping record into word, tag and role lists and feeds them to the agent's maps
 * through one fixed table of steps. prepareMappingRecord checks the shape and prepares the two
 * parts separately; mapWeightedInput then walks kSteps, picks the fields each step names and hands
 * them to RecordUpdates. takeMappingRecord is the entry for a newly typed record: it stores the
 * record as typed and learns from a prepared copy, so preparation runs again when a stored record
 * is replayed.
 */
#include "dialogue/mapping.hpp"

#include <array>

#include "core/record_list.hpp"
#include "core/words.hpp"
#include "dialogue/map_update.hpp"

namespace quenlor {

namespace {

bool isText(const Value& v) { return v.isList() && v.isByteString(); }

// An empty list passes, because the loop then meets no element that could fail; a single element
// that is no text fails the whole list.
bool isWordList(const Value& v) {
  if (!v.isList()) return false;
  for (const Value& w : v)
    if (!isText(w)) return false;
  return true;
}

// Field 1: the word list. A typed text is tokenised; a list that already
// holds words is taken as it is (a replayed record may carry one).
Value prepareSentence(const Value& field) {
  if (!field.isList() || field.empty()) return Value::list();
  Value words = convertInput2(field);
  return isWordList(words) ? words : Value::list();
}

// Field 2: one tag number per typed name.
Value prepareSyntax(const Value& field) {
  if (!isText(field) || field.empty()) return Value::list();
  return parseTagNames(field);
}

// Field 3: one role number per typed word; the invalid sentence form as soon
// as one word names no role (judged after all words are converted).
Value prepareSentenceForm(const Value& field) {
  if (!field.isList() || field.empty()) return Value::list();
  Value words = convertInput2(toLowerCase(field));
  if (!isWordList(words)) return Value::list();
  Value roles = Value::list();
  bool valid = true;
  for (const Value& w : words) {
    std::int64_t r = roleNumber(w);
    // One 25 spoils the whole field: role numbers 3, 25, 7 are all pushed, but the invalid form is
    // returned in place of that list. The number must stay the one roleNumber gives for a word
    // without a role.
    if (r == 25) valid = false;
    roles.push(Value(r));
  }
  return valid ? roles : invalidSentenceForm();
}

Value preparePart(const Value& part) {
  // Fields are read by position, so the shape must be checked first, which prepareMappingRecord
  // does. The texts in the fourth field are not converted, and the flag goes through as it is.
  Value s = part[3];
  return Value::list({prepareSentence(part[0]), prepareSyntax(part[1]), prepareSentenceForm(part[2]),
                      s.isList() ? s : Value::list(), part[4]});
}

// The pieces that the updates take.
enum class Arg { W, T, F, S, WT, WF, RW, TF, TS, TR, FW, FS, FR, WS, WR, SR, InOutW, InOutT, InOutF, InOutS };
// In and Out give one update from that part alone, Both gives two, and Across gives one that holds
// the same field of both parts.
enum class Side { In, Out, Both, Across };

// One row of the table. {27, WT, Both} means update 27 with {W, T} of the input part, then again
// with {W, T} of the output part; {64, InOutT, Across} means a single update 64 with {input T,
// output T}.
struct Step {
  int code;
  Arg arg;
  Side side;
};

// Ascending codes: the base maps first, then the links that look them up,
// SameSent, and the maps joining input to output. Where both parts update
// one map, the input part goes first.
constexpr std::array<Step, 41> kSteps = {{
    // clang-format off
    {26, Arg::W, Side::Both},       {27, Arg::WT, Side::Both},     {28, Arg::T, Side::Both},
    {29, Arg::F, Side::Both},       {30, Arg::W, Side::In},        {31, Arg::W, Side::Out},
    {32, Arg::W, Side::Both},       {33, Arg::S, Side::Both},      {36, Arg::WT, Side::Both},
    {37, Arg::WF, Side::Both},      {38, Arg::W, Side::In},        {39, Arg::W, Side::Out},
    {40, Arg::RW, Side::Both},      {41, Arg::TF, Side::Both},     {42, Arg::T, Side::In},
    {43, Arg::T, Side::Out},        {44, Arg::WT, Side::Both},     {45, Arg::TS, Side::Both},
    {46, Arg::TR, Side::Both},      {47, Arg::FW, Side::In},       {48, Arg::FW, Side::Out},
    {49, Arg::FW, Side::Both},      {50, Arg::FS, Side::Both},     {51, Arg::FR, Side::Both},
    {52, Arg::InOutW, Side::Across}, {53, Arg::W, Side::In},       {54, Arg::WS, Side::In},
    {55, Arg::WR, Side::In},        {56, Arg::W, Side::Out},       {57, Arg::WS, Side::Out},
    {58, Arg::WR, Side::Out},       {59, Arg::WS, Side::Both},     {60, Arg::WR, Side::Both},
    {61, Arg::SR, Side::Both},      {62, Arg::W, Side::Both},      {63, Arg::InOutW, Side::Across},
    {64, Arg::InOutT, Side::Across}, {65, Arg::InOutF, Side::Across}, {66, Arg::InOutW, Side::Across},
    {67, Arg::InOutS, Side::Across}, {68, Arg::InOutW, Side::Across},
    // clang-format on
}};

// The letters of an Arg give the order inside the pair, so RW is {R, W} and WR is {W, R}. The
// InOut values would fall to the default; mapWeightedInput sends those to across instead.
Value argument(Arg arg, const Value& p) {
  const Value W = p[0], T = p[1], F = p[2], S = p[3], R = p[4];
  switch (arg) {
    case Arg::W: return W;
    case Arg::T: return T;
    case Arg::F: return F;
    case Arg::S: return S;
    case Arg::WT: return Value::list({W, T});
    case Arg::WF: return Value::list({W, F});
    case Arg::RW: return Value::list({R, W});
    case Arg::TF: return Value::list({T, F});
    case Arg::TS: return Value::list({T, S});
    case Arg::TR: return Value::list({T, R});
    case Arg::FW: return Value::list({F, W});
    case Arg::FS: return Value::list({F, S});
    case Arg::FR: return Value::list({F, R});
    case Arg::WS: return Value::list({W, S});
    case Arg::WR: return Value::list({W, R});
    case Arg::SR: return Value::list({S, R});
    default: return Value();
  }
}

Value across(Arg arg, const Value& in, const Value& out) {
  // An Arg not named here falls to field 3, so only the four InOut values may come in; the Across
  // rows of kSteps keep to that.
  std::size_t field = arg == Arg::InOutW ? 0 : arg == Arg::InOutT ? 1 : arg == Arg::InOutF ? 2 : 3;
  return Value::list({in[field], out[field]});
}

}  // namespace

Value emptyMappingPart() {
  const Value e = Value::list();
  return Value::list({e, e, e, Value::list({e, e, e}), e});
}

Value emptyMappingRecord() { return Value::list({emptyMappingPart(), emptyMappingPart()}); }

Value makeMappingPart(std::string_view sentence, std::string_view syntax, std::string_view formOrder,
                      std::string_view subject, std::string_view object, std::string_view verb, bool responseExpected) {
  return Value::list({Value::text(sentence), Value::text(syntax), Value::text(formOrder),
                      Value::list({Value::text(subject), Value::text(object), Value::text(verb)}),
                      Value(responseExpected ? 1 : 0)});
}

bool isMappingRecord(const Value& record) {
  if (!record.isList() || record.size() < 2) return false;
  Value in = record[0], out = record[1];
  return in.isList() && in.size() == 5 && out.isList() && out.size() == 5;
}

std::optional<Value> prepareMappingRecord(const Value& record) {
  if (!isMappingRecord(record)) return std::nullopt;
  return Value::list({preparePart(record[0]), preparePart(record[1])});
}

std::int64_t mapWeightedInput(Agent& agent, const Value& record, Learning learning) {
  std::optional<Value> prepared = prepareMappingRecord(record);
  if (!prepared) return 0;
  const Value in = (*prepared)[0], out = (*prepared)[1];
  RecordUpdates updates(agent, learning);
  for (const Step& step : kSteps) {
    if (step.side == Side::Across) {
      updates.add(step.code, across(step.arg, in, out));
      continue;
    }
    // Two separate tests rather than a choice: a Both row passes both, and the input part is added
    // first.
    if (step.side != Side::Out) updates.add(step.code, argument(step.arg, in));
    if (step.side != Side::In) updates.add(step.code, argument(step.arg, out));
  }
  return 0;
}

LearnRecordFn mappingLearner(Agent& agent) {
  // The function keeps a reference to agent, so agent must outlive it. Learning runs in the
  // default Shortcuts mode.
  return [&agent](const Value& record) { mapWeightedInput(agent, record); };
}

bool hasBlankMappingField(const Value& record) {
  for (std::size_t p = 0; p < 2; ++p) {
    Value part = record[p];
    for (std::size_t f = 0; f < 3; ++f)
      if (isBlank(part[f])) return true;
    Value s = part[3];
    for (std::size_t f = 0; f < 3; ++f)
      if (isBlank(s[f])) return true;
  }
  return false;
}

void takeMappingRecord(Agent& agent, Value& lastMappingRecord, MimicInput& mimic, const Recorder& recorder,
                       const Value& record, const std::function<void()>& beforeLearning) {
  recorder.logAction("Begin Weighted Input Mapping\n");
  lastMappingRecord = record;
  addMimicRecord(mimic, record, recorder);
  if (hasBlankMappingField(record))
    recorder.logMessageBox("Not all parameters are filled out!\nSome mapping may not be recorded.", "Warning");
  // Calling an empty std::function throws, so the default argument {} has to be skipped here.
  if (beforeLearning) beforeLearning();
  mapWeightedInput(agent, record);
}

}  // namespace quenlor
