/*
 * Builds the program's fixed name and phrase tables as sorted lists of texts and hands them out by
 * reference. The first call of an accessor turns its literals into texts, sorts them and stores
 * the list for good; later calls return that same list. The accessors share no state, so they may
 * be called in any order, even while other static objects are being set up. Source order has no
 * effect on the result, but an added entry shifts the positions of those sorting after it.
 */
#include "core/vocabulary_tables.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace quenlor {

namespace {

// Sorting here, once per table, lets the literals below stay grouped by meaning instead of in code
// order.
Value sorted(std::initializer_list<std::string_view> words) { return sortTexts(textList(words)); }

}  // namespace

// The list arrives by value, so the caller's own list keeps its order. Duplicates stay in the
// result, and a number reads as an empty list, which gives an empty list back.
Value sortTexts(Value list) {
  std::vector<Value> items;
  items.reserve(list.size());
  // The iterator yields elements by value whatever form the list is stored in, and copying a long
  // text shares its storage instead of copying its characters.
  for (const Value& v : list) items.push_back(v);
  // The test must be strictly "less": answering true for equal elements would break what the sort
  // requires of its comparison. Being stable, it leaves elements that compare equal, such as 3 and
  // 3.0, in the order they came.
  std::stable_sort(items.begin(), items.end(), [](const Value& a, const Value& b) { return Value::compare(a, b) < 0; });
  // The list is built anew even when the input was already in order, so identity() cannot tell a
  // caller that nothing moved.
  return Value::list(std::move(items));
}

// The table is never destroyed, so the reference stays valid even in destructors that run at exit.
const Value& baseMapNames() {
  // Capitals come before small letters, so IQuantities precedes InputPositions (Q is 81, n is
  // 110), and preSyntax, written fourth here, ends up last, at position 8.
  static const Value& table = keepForever(sorted({"InputPositions", "IQuantities", "OQuantities", "preSyntax", "Syntax",
                                                  "Semantics", "SentenceForms", "Vocabulary"}));
  return table;
}

// VocSyn is written first but sorts last, at position 26, while IPosResp comes to the front.
const Value& linkMapNames() {
  // clang-format off
  static const Value& table =
      keepForever(sorted({"VocSyn",        "VocSentForm",   "VocIQuan",     "VocOQuan",    "VocResp",     "SynSentForm",
              "SynIQuan",      "SynOQuan",      "SynIPos",      "SynSem",      "SynResp",     "SentFormIQuan",
              "SentFormOQuan", "SentFormIPos",  "SentFormSem",  "SentFormResp", "IQuanIPos",  "IQuanSem",
              "IQuanResp",     "OQuanIPos",     "OQuanSem",     "OQuanResp",   "IPosSem",     "IPosResp",
              "SemResp",       "SameSent"}));
  return table;
  // clang-format on
}

const Value& ioMapNames() {
  // The shared prefix IO leaves the third letter to decide first: IOIPos leads, then IOQuan, and
  // IOSameSent, IOSem and IOSentenceForms follow in that order.
  static const Value& table =
      keepForever(sorted({"IOVocabulary", "IOQuan", "IOSyntax", "IOSentenceForms", "IOIPos", "IOSem", "IOSameSent"}));
  return table;
}

const Value& logicNames() {
  // AspectualLogic lands before AssociativeLogic because p is below s at the third letter.
  static const Value& table = keepForever(
      sorted({"DirectLogic", "FuzzyLogic", "Classifications", "Actions", "ComparativeLogic", "AspectualLogic",
              "RelationalLogic", "ConversionalLogic", "QuantumLogic", "ResponsiveLogic", "AbstractLogic",
              "AssociativeLogic", "ConceptualLogic", "InductiveLearning", "Planning", "OmegaLogic"}));
  return table;
}

const Value& componentNames() {
  // ILExt and ILExtension are separate entries; the shorter comes first because it begins the
  // longer, so a search by prefix would confuse the two.
  static const Value& table =
      keepForever(sorted({"AssociationList", "Matches", "Statements", "Ethics", "Motivations", "Fears", "Likes",
                          "Humor", "AExt", "Opinions", "RecursiveWords", "ConditionSets", "EffectSets", "CustomActions",
                          "ILExt", "ILExtension", "ILFunctions"}));
  return table;
}

const Value& environmentNames() {
  // The result runs from Environment to TimedActions, with TickRate just before the latter (c is
  // below m).
  static const Value& table = keepForever(
      sorted({"TimedActions", "TickRate", "Environment", "LongTermMemory", "ShortTermMemory", "SignalFiles"}));
  return table;
}

const Value& effectTemplates() {
  // Blanks, full stops and spelling are part of an entry's text, so a lookup must match them
  // exactly. A blank (32) sorts before letters, which puts all the "Add ..." phrases ahead of the
  // joined ones such as AddAssociativeLogic.
  static const Value& table = keepForever(sorted({
      "Add Link ___ to Map ___.",
      "Remove Link ___ from Map ___.",
      "Create Location List from Map ___ using p. ___ (and p. ___).",
      "Sort Map ___ in ___ order.",
      "Save Mimic File ___",
      "Load Mimic File ___",
      "Create Agent ___",
      "Load Agent ___",
      "Save Agent as ___",
      "Create Package File ___ using maps ___.",
      "Load Package File ___ in fashion ___.",
      "Check Logic ___ for Conflicts.",
      "Combine/Compact Logics ___",
      "Destroy Corrupt Fields in Map(s) ___.",
      "Combine Package Files ___ and ___.",
      "Create Output File ___ using Logics ___.",
      "Save Session as ___.",
      "Display Message ___.",
      "Display Warning ___.",
      "Run Action ___.",
      "Add Action ___.",
      "Bind Program ___ to Action ___.",
      "Bind Comm File ___ to action.",
      "Remove Action ___.",
      "Add Mimic (Input ___ and Output ___).",
      "Add Title ___.",
      "Remove Title ___.",
      "Add Aspect ___ to Title ___.",
      "Remove Aspect ___ from Title ___.",
      "Edit Degree of Aspect ___.",
      "Add Part ___ to Title ___.",
      "Remove Part ___ from Title ___.",
      "Add Aspect ___ to Part ___ of Title ___ at Degree ___.",
      "Remove Aspect ___ from Part ___ of Title ___.",
      "Change Degree of Aspect ___ of Part ___ of Title to ___.",
      "Add Class ___",
      "Remove Class",
      "Add Class Unit",
      "Remove ClassUnit",
      "Add Conversion",
      "Remove Conversion",
      "Add Direct Logic",
      "Remove DirectLogic",
      "Add Abstract Logic",
      "Remove AbstractLogic",
      "AddAssociativeLogic",
      "RemoveAssociativeLogic",
      "AddRecursiveWord",
      "RemoveRecursiveWord",
      "AddComparativeLogic",
      "RemoveComparativeLogic",
      "AddTimedAction",
      "AddVariant",
      "RemoveVariant",
      "AddField",
      "RemoveField",
      "AddFuzzyUnit",
      "RemoveFuzzyUnit",
      "AddSignal",
      "RemoveSignal",
      "AddConsequence",
      "RemoveConsequence",
      "EditConsequenceValue",
      "EditConsequenceApproach",
      "EditConsequencePart",
      "EditConsequenceTitle",
      "EditConsequenceAspect",
      "AddQuantumLogic",
      "RemoveQuantumLogic",
      "AddRelationalLogic",
      "RemoveRelationalLogic",
      "AddResponsiveLogic",
      "RemoveResponsiveLogic",
      "AddWildcardMatch",
      "RemoveWildcardMatch",
      "AddInductiveLearningCase",
      "RemoveInductiveLearningCase",
      "Respond",
      "AddMatchingFunction",
      "RemoveMatchingFunction",
      "AddEthic",
      "RemoveEthic",
      "AddMotivation",
      "RemoveMotivation",
      "AddLike",
      "RemoveLike",
      "AddFear",
      "RemoveFear",
      "AddOpinion",
      "RemoveOpinion",
      "AddHumor",
      "RemoveHumor",
      "AddEnvironmentElement",
      "RemoveEnvironmentElement",
      "EnableEmotionalFlux",
      "DisableEmotionalFlux",
      "SetShortTermMemory",
      "SetLongTermMemory",
      "AddSignalFile",
      "RemoveSignalFile",
      "AddAffectedSignal",
      "RemoveAffectedSignal",
      "SetQuenlorTimer",
      "RemoveTimedAction",
      "WildcardBased",
      "AddCustomFunc",
      "RemoveCustomFunc",
      "RunConditionSet",
  }));
  return table;
}

const Value& fieldTemplates() {
  // The underscores are plain characters here, code 95, between capitals and small letters. So
  // "Signal File ___" comes before "Signal ___" (F is 70), and "Class ___" before "Class. Unit ___
  // of Class ___" (blank 32, full stop 46). The three entries that begin with a full stop lead the
  // table.
  static const Value& table = keepForever(sorted({
      "Map ___",
      "Field ___ in Map ___",
      "Weight of Field ___ in Map ___",
      ".Qnm File ___",
      ".Qnx File ___",
      ".Qpk File ___",
      "File ___",
      "Program ___",
      "Word",
      "External Action ___",
      "Internal Function ___",
      "Custom Function ___",
      "Custom Action ___",
      "Title ___",
      "Aspect ___ of Title",
      "Degree of Aspect ___ of Title ___",
      "Aspect ___",
      "Part ___ of Title ___",
      "Aspect ___ of Part ___ of Title ___",
      "Degree of Aspect ___ of Part ___ of Title ___",
      "Class ___",
      "Class. Unit ___ of Class ___",
      "Variant ___",
      "Fuzzy Field ___",
      "Fuzzy Unit ___ of Field ___",
      "Signal ___",
      "Consequence ___",
      "Percent of Quantum Aspect ___",
      "Flux Direction of Quantum Aspect ___",
      "Flux of Quantum Aspect ___",
      "TickRate of Quantum Aspect ___",
      "StopVal of Quantum Aspect ___",
      "ResetVal of Quantum Aspect ___",
      "Quantum Aspect ___",
      "Statement ___",
      "Input Wildcard ___",
      "Wildcard Match ___",
      "L.T.M. Percentage",
      "S.T.M. Percentage",
      "Emotion ___",
      "Signal File ___",
      "Affected Signal ___ of Signal File ___",
      "Check Rate ___ of Signal File ___",
      "Line Number ___ of Signal File ___",
      "Line Number ___ of Comm File ___",
      "Input Statement",
      "Tick Rate",
      "Timed Action ___",
      "Tick Rate of Timed Action ___",
  }));
  return table;
}

}  // namespace quenlor
