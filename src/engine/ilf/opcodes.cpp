/*
 * Keeps two separate things about opcodes: a fixed catalogue that gives each one a step name and a
 * family, and a table that maps an opcode to the code that runs and shows it. The catalogue is
 * plain data and calls nothing; the table is filled by the registration functions of the statement
 * families. Being listed in one does not put an opcode in the other, so a new statement needs both
 * an entry here and a registration. The small text helpers at the end are what the families build
 * their display lines with.
 */
#include "engine/ilf/opcodes.hpp"

#include <cmath>

#include "engine/ilf/action_statements.hpp"
#include "engine/ilf/aspectual_statements.hpp"
#include "engine/ilf/class_statements.hpp"
#include "engine/ilf/conversion_statements.hpp"
#include "engine/ilf/direct_statements.hpp"
#include "engine/ilf/emotion_timer_statements.hpp"
#include "engine/ilf/environment_statements.hpp"
#include "engine/ilf/link_statements.hpp"
#include "engine/ilf/map_training.hpp"
#include "engine/ilf/omega_statements.hpp"
#include "engine/ilf/personality_statements.hpp"
#include "engine/ilf/quantum_statements.hpp"
#include "engine/ilf/signal_planning_statements.hpp"

namespace quenlor {

namespace {

// The family labels are string literals, which live as long as the program, so the catalogue
// entries can hold views of them without owning the text. They do not match the registration
// functions one to one: there are fifteen labels but thirteen registration calls in
// standardOpcodeTable.
constexpr std::string_view kLinks = "link statements";
constexpr std::string_view kMapTraining = "map training statements";
constexpr std::string_view kQuantum = "quantum, relational and responsive statements";
constexpr std::string_view kDirect = "direct-logic statements";
constexpr std::string_view kComparative = "comparative-logic statements";
constexpr std::string_view kActions = "action, abstract and associative statements";
constexpr std::string_view kAspectual = "aspectual statements";
constexpr std::string_view kClasses = "class, recursive-word, variant, fuzzy and concept statements";
constexpr std::string_view kPersonality = "personality statements";
constexpr std::string_view kEnvironment = "environment statements";
constexpr std::string_view kConversion = "conversion and numeric-equality statements";
constexpr std::string_view kEmotion = "emotion and memory statements";
constexpr std::string_view kOmega = "Omega and condition-set statements";
constexpr std::string_view kTimer = "timer and timed-action statements";
constexpr std::string_view kSignals = "signal-file and planning statements";

}  // namespace

const std::vector<IlfOpcodeInfo>& ilfOpcodes() {
  // Built once, on the first call, and shared by later callers through the reference, so pointers
  // to its entries stay good while the program runs. Entries are grouped by family and not sorted
  // by number (104 is followed by 10216, and 10226 by 10100), so a search may not assume ascending
  // order.
  static const std::vector<IlfOpcodeInfo> table{
      {1, "Add Link", kLinks},
      {102, "Remove Link", kLinks},
      {104, "Sort Map", kMapTraining},
      {10216, "Map Sentence", kMapTraining},
      {10226, "Respond", kMapTraining},
      {10100, "Add Q. Logic", kQuantum},
      {10101, "Remove Q. Logic", kQuantum},
      {10102, "Add Rel. Logic", kQuantum},
      {10103, "Remove Rel. Logic", kQuantum},
      {10104, "Add Resp. Log", kQuantum},
      {10105, "Remove Resp. Log", kQuantum},
      {1075, "Add D. Logic", kDirect},
      {1076, "Remove D. Logic", kDirect},
      {1083, "Add Comparative Logic", kComparative},
      {1084, "Remove Comparative Logic", kComparative},
      {1048, "Run Action", kActions},
      {1049, "Add Action", kActions},
      {1052, "Remove Action", kActions},
      {1077, "Add Abstract Logic", kActions},
      {1078, "Remove Abstract Logic", kActions},
      {1079, "Add Associative Logic", kActions},
      {1080, "Remove Associative Logic", kActions},
      {1059, "Add Title", kAspectual},
      {1060, "Remove Title", kAspectual},
      {1061, "Add Title Aspect", kAspectual},
      {1062, "Remove Title Aspect", kAspectual},
      {1064, "Add Part", kAspectual},
      {1065, "Remove Part", kAspectual},
      {1066, "Add Part Aspect", kAspectual},
      {1067, "Remove Part Aspect", kAspectual},
      {1069, "Add Class", kClasses},
      {1070, "Remove Class", kClasses},
      {1071, "Add Class. Unit", kClasses},
      {1072, "Remove Class. Unit", kClasses},
      {1081, "Add Recursive Word", kClasses},
      {1082, "Remove Recursive Word", kClasses},
      {1085, "Add Variant", kClasses},
      {1086, "Remove Variant", kClasses},
      {1087, "Add F. Field", kClasses},
      {1088, "Remove F. Field", kClasses},
      {1089, "Add F. Unit", kClasses},
      {1090, "Remove F. Unit", kClasses},
      {kIlfAssignConcept, "Assign Concept", kClasses},
      {10116, "Add Ethic", kPersonality},
      {10117, "Remove Ethic", kPersonality},
      {10118, "Add Motivation", kPersonality},
      {10119, "Remove Motivation", kPersonality},
      {10120, "Add (Dis)Like", kPersonality},
      {10122, "Add Fear", kPersonality},
      {10123, "Remove Fear", kPersonality},
      {10124, "Add Opinion", kPersonality},
      {10125, "Remove Opinion", kPersonality},
      {10126, "Add Humor", kPersonality},
      {10127, "Remove Humor", kPersonality},
      {10209, "Remove (Dis)Like", kPersonality},
      {10210, "Edit (Dis)Like", kPersonality},
      {10211, "Edit Ethic", kPersonality},
      {10212, "Edit Fear", kPersonality},
      {10213, "Edit Humor", kPersonality},
      {10214, "Edit Motivation", kPersonality},
      {10215, "Edit Opinion", kPersonality},
      {10130, "Remove Environment Element", kEnvironment},
      {10219, "Add Environment Element", kEnvironment},
      {10220, "Toggle Signal", kEnvironment},
      {10221, "Write File Line", kEnvironment},
      {10222, "Read File Line", kEnvironment},
      {10223, "Remove Environment Object", kEnvironment},
      {1073, "Add Conversion", kConversion},
      {1074, "Remove Conversion", kConversion},
      {10217, "Add Numeric Equality", kConversion},
      {10131, "Enable Emotional Flux", kEmotion},
      {10132, "Disable Emotional Flux", kEmotion},
      {10133, "Change Emotion", kEmotion},
      {10134, "Change Memory (short-term)", kEmotion},
      {10135, "Change Memory (long-term)", kEmotion},
      {10224, "Add Omega Logic", kOmega},
      {10225, "Remove Omega Logic", kOmega},
      {kIlfRunConditionSet, "Run Condition Set", kOmega},
      {10140, "Set Quenlor Timer", kTimer},
      {10141, "Add Timed Action", kTimer},
      {10142, "Remove Timed Action", kTimer},
      {10146, "Reset Quenlor Timer", kTimer},
      {10136, "Add Signal File", kSignals},
      {10137, "Remove Signal File", kSignals},
      {10138, "Add Affected Signal", kSignals},
      {10139, "Remove Affected Signal", kSignals},
      {10147, "Set Signal File CheckRate", kSignals},
      {10148, "Add P. Data", kSignals},
      {10149, "Remove P. Data", kSignals},
  };
  return table;
}

// Walks the catalogue from the top until an opcode compares equal; no opcode is listed twice, so
// the order does not affect the answer. The comparison is exact, with no tolerance: 10227.9 finds
// Run Condition Set, while 10227 finds nothing. That is why the two fractional opcodes are named
// constants shared with the code that registers them or refers to them.
const IlfOpcodeInfo* findIlfOpcode(const Value& opcode) {
  // Anything that is not a number is refused before it is read as one.
  if (!opcode.isNumber()) return nullptr;
  double d = opcode.asDouble();
  for (const IlfOpcodeInfo& info : ilfOpcodes())
    if (info.opcode == d) return &info;
  return nullptr;
}

void OpcodeTable::add(double opcode, StatementHandler run, StatementRenderer render) {
  // Assigning through the subscript creates the entry or overwrites the old one, so the last
  // registration of an opcode wins. The two functions are moved in, which leaves the parameters
  // empty.
  entries_[opcode] = Entry{std::move(run), std::move(render)};
}

// Returns a pointer into the table, owned by the table and good only while it lives. Adding other
// opcodes does not move existing entries in an unordered_map, but adding the same opcode again
// changes what the pointer shows.
const OpcodeTable::Entry* OpcodeTable::find(const Value& opcode) const {
  if (!opcode.isNumber()) return nullptr;
  double d = opcode.asDouble();
  // NaN is not equal even to itself, so it could never match a key; it is answered here without a
  // lookup.
  if (std::isnan(d)) return nullptr;
  auto it = entries_.find(d);
  return it == entries_.end() ? nullptr : &it->second;
}

// Builds a fresh table on each call and hands it to the caller, so changes to one table do not
// reach another. The order of the calls matters only if two families register the same opcode, in
// which case the later one replaces the earlier.
OpcodeTable standardOpcodeTable() {
  OpcodeTable table;
  registerLinkStatements(table);
  registerMapTrainingStatements(table);
  registerQuantumStatements(table);
  registerDirectStatements(table);
  registerActionStatements(table);
  registerAspectualStatements(table);
  registerClassStatements(table);
  registerPersonalityStatements(table);
  registerConversionStatements(table);
  registerOmegaStatements(table);
  registerEnvironmentStatements(table);
  registerEmotionTimerStatements(table);
  registerSignalPlanningStatements(table);
  return table;
}

// Starts a line as a text value that the join helpers then extend in place.
Value displayLine(std::string_view phrase) { return Value::text(phrase); }

void joinField(Value& line, const Value& field) {
  // A list, which includes a text, is spliced in element by element; anything else goes in as one
  // element. Joining the text "cat" adds three characters, and joining the number 65 adds the
  // single character "A". Pushing a list instead would nest it inside the line.
  if (field.isList())
    line.append(field);
  else
    line.push(field);
}

void joinText(Value& line, std::string_view text) { line.append(Value::text(text)); }

}  // namespace quenlor
