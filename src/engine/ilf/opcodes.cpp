#include "engine/ilf/opcodes.hpp"

#include <cmath>

#include "engine/ilf/action_statements.hpp"
#include "engine/ilf/aspectual_statements.hpp"
#include "engine/ilf/class_statements.hpp"
#include "engine/ilf/conversion_statements.hpp"
#include "engine/ilf/direct_statements.hpp"
#include "engine/ilf/link_statements.hpp"
#include "engine/ilf/map_training.hpp"
#include "engine/ilf/emotion_timer_statements.hpp"
#include "engine/ilf/environment_statements.hpp"
#include "engine/ilf/omega_statements.hpp"
#include "engine/ilf/personality_statements.hpp"
#include "engine/ilf/quantum_statements.hpp"
#include "engine/ilf/signal_planning_statements.hpp"

namespace quenlor {

namespace {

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
  static const std::vector<IlfOpcodeInfo> table{
      {1, "Add Link", kLinks,
       "{map name, link parameter 1 text, "
       "link parameter 2 text}; map name = text of the chosen \"Select Map:\" entry",
       "ilfBs with form \"Add Link\""},
      {102, "Remove Link", kLinks, "as for 1", "ilfBs with form \"Remove Link\""},
      {104, "Sort Map", kMapTraining, "{map name, sort order 1 or 2}", "ILFsort"},
      {10216, "Map Sentence", kMapTraining,
       "{input text, expected syntax text, subject, object, verb, sentence form order text, response expected 1 or 0}",
       "ILF_MapSent"},
      {10226, "Respond", kMapTraining, "{reply text}, a list of one text", "ILFRespondNow"},
      {10100, "Add Q. Logic", kQuantum,
       "{aspect, {title, part}, {percent, direction, amount text}, {tick rate text, stop value text, "
       "reset value text}}",
       "SendILFQuantum"},
      {10101, "Remove Q. Logic", kQuantum,
       "{aspect, {title, part}, {percent, direction, amount text}, {tick rate text, stop value text, "
       "reset value text}}",
       "SendILFQuantum"},
      {10102, "Add Rel. Logic", kQuantum,
       "{description text, RelFunc, {X aspect, Y aspect}, By text} with form flag 0, or {Anything With "
       "aspect, UOSFunc, {aspect, at Degree text}, number text} with form flag 1",
       "SendILFRelational"},
      {10103, "Remove Rel. Logic", kQuantum,
       "{description text, RelFunc, {X aspect, Y aspect}, By text} with form flag 0, or {Anything With "
       "aspect, UOSFunc, {aspect, at Degree text}, number text} with form flag 1",
       "SendILFRelational"},
      {10104, "Add Resp. Log", kQuantum,
       "{input text, output text, matches}, matches a list of {input words, output words}",
       "SendilfResponsive"},
      {10105, "Remove Resp. Log", kQuantum,
       "{input text, output text, matches}, matches a list of {input words, output words}",
       "SendilfResponsive"},
      {1075, "Add D. Logic", kDirect,
       "{A1, relation 1, B1, C2, relation 2, D2, A3, relation 3, B3, A4, relation 4, B4, A5, relation 5, "
       "B5} or {A, relation, B}",
       "ISD with form \"Add Direct Relation\""},
      {1076, "Remove D. Logic", kDirect,
       "{A1, relation 1, B1, C2, relation 2, D2, A3, relation 3, B3, A4, relation 4, B4, A5, relation 5, "
       "B5} or {A, relation, B}",
       "ISD with form \"Remove Direct Relation\""},
      {1083, "Add Comparative Logic", kComparative,
       "{A, relation 1, B, C, D, relation 2, E, F, G, relation 3, H, I} or {A, relation, B, C}",
       "ICSe with form \"Add Comparative Logic\""},
      {1084, "Remove Comparative Logic", kComparative,
       "{A, relation 1, B, C, D, relation 2, E, F, G, relation 3, H, I} or {A, relation, B, C}",
       "ICSe with form \"Remove Comparative Logic\""},
      {1048, "Run Action", kActions, "action title (text)", "ILF_RunAction"},
      {1049, "Add Action", kActions,
       "an ActionEntry: {1, title, program path, comm file} or {0, title, action title, action title, ...}",
       "ILF_SendActions"},
      {1052, "Remove Action", kActions, "action title", "ILF_RemoveActions"},
      {1077, "Add Abstract Logic", kActions, "{abstract kind 24 or 23, aspect, degree, trait}", "IAS"},
      {1078, "Remove Abstract Logic", kActions, "as for 1077", "IAR"},
      {1079, "Add Associative Logic", kActions, "an AssociativeExtension {block 1, block 2}", "addAEXT"},
      {1080, "Remove Associative Logic", kActions, "an AssociativeExtension",
       "RemoveAssociative and LoadRemoveLogic of the Remove Logic window"},
      {1059, "Add Title", kAspectual, "title", "ILF_AddTitle"},
      {1060, "Remove Title", kAspectual, "title", "ILF_Remove_Title"},
      {1061, "Add Title Aspect", kAspectual, "{title, aspect, degree}", "ILF_Add_Taspect"},
      {1062, "Remove Title Aspect", kAspectual, "{title, aspect}", "ILF_Remove_Taspect"},
      {1064, "Add Part", kAspectual, "{title, part}", "ILF_AddPart"},
      {1065, "Remove Part", kAspectual, "{title, part}", "ILF_Remove_Part"},
      {1066, "Add Part Aspect", kAspectual, "{title, part, aspect, degree}", "ILF_Add_Paspect"},
      {1067, "Remove Part Aspect", kAspectual, "{title, part, aspect}", "ILF_Remove_Paspect"},
      {1069, "Add Class", kClasses, "class title", "ICNS"},
      {1070, "Remove Class", kClasses, "class title", "IRCla"},
      {1071, "Add Class. Unit", kClasses, "{class title, unit}", "ICNS"},
      {1072, "Remove Class. Unit", kClasses, "{class title, unit}", "IRCU"},
      {1081, "Add Recursive Word", kClasses, "word", "IARec"},
      {1082, "Remove Recursive Word", kClasses, "word", "IRRec"},
      {1085, "Add Variant", kClasses, "{variant title, type position 1 \"Text\" or 2 \"Value\", parameter text}",
       "IAC"},
      {1086, "Remove Variant", kClasses, "as for 1085", "IAC"},
      {1087, "Add F. Field", kClasses, "field name", "ILF_NewFuzzy"},
      {1088, "Remove F. Field", kClasses, "field name", "addFRemoveF"},
      {1089, "Add F. Unit", kClasses,
       "{field, unit, position}, position \"First\", \"Last\", {\"Same as\", unit text} or {lower unit text, upper unit text}",
       "Send_FUnit2"},
      {1090, "Remove F. Unit", kClasses, "{field, unit}", "addFRemoveF2"},
      {kIlfAssignConcept, "Assign Concept", kClasses, "a ConceptAssignment", "assignNow"},
      {10116, "Add Ethic", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddEthic"},
      {10117, "Remove Ethic", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddEthic"},
      {10118, "Add Motivation", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILFAddMotivation"},
      {10119, "Remove Motivation", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}",
       "ILFAddMotivation"},
      {10120, "Add (Dis)Like", kPersonality, "{like flag, {aspect, UOSFunc, degree text}, strength text}",
       "ILFAddLike"},
      {10122, "Add Fear", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddFear"},
      {10123, "Remove Fear", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddFear"},
      {10124, "Add Opinion", kPersonality, "{opinion text, {aspect, UOSFunc, degree text}, strength text}",
       "ILFAddOpinion"},
      {10125, "Remove Opinion", kPersonality, "{opinion text, {aspect, UOSFunc, degree text}, strength text}",
       "ILFAddOpinion"},
      {10126, "Add Humor", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddHumor"},
      {10127, "Remove Humor", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddHumor"},
      {10209, "Remove (Dis)Like", kPersonality, "{like flag, {aspect, UOSFunc, degree text}, strength text}",
       "ILFAddLike"},
      {10210, "Edit (Dis)Like", kPersonality, "{like flag, {aspect, UOSFunc, degree text}, strength text}",
       "ILFAddLike"},
      {10211, "Edit Ethic", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddEthic"},
      {10212, "Edit Fear", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddFear"},
      {10213, "Edit Humor", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILF_AddHumor"},
      {10214, "Edit Motivation", kPersonality, "{{aspect, UOSFunc, degree text}, strength text}", "ILFAddMotivation"},
      {10215, "Edit Opinion", kPersonality, "{opinion text, {aspect, UOSFunc, degree text}, strength text}",
       "ILFAddOpinion"},
      {10130, "Remove Environment Element", kEnvironment,
       "{title, part, aspect, degree}, four texts, each possibly empty",
       "sendILFREE"},
      {10219, "Add Environment Element", kEnvironment, "the element with its references as words", "Add_AEE"},
      {10220, "Toggle Signal", kEnvironment, "{signal name, signal toggle code}", "ToggleILFsig"},
      {10221, "Write File Line", kEnvironment, "{text, file path, line number text}", "SendILFWTCF"},
      {10222, "Read File Line", kEnvironment, "{line number (number), file path, variant title, input type 1 or 2}",
       "SendILFRFCF"},
      {10223, "Remove Environment Object", kEnvironment, "object name", "SendILFREO"},
      {1073, "Add Conversion", kConversion,
       "{{X, Y}, {MLFunc, times text}, {PMFunc, amount text}}, X and Y lower-cased",
       "ILF_SendConv with form \"Add Conversion\""},
      {1074, "Remove Conversion", kConversion,
       "{{X, Y}, {MLFunc, times text}, {PMFunc, amount text}}, X and Y lower-cased",
       "ILF_SendConv with form \"Remove Conversion\""},
      {10217, "Add Numeric Equality", kConversion, "{X text, value text}", "sendILFNE"},
      {10131, "Enable Emotional Flux", kEmotion, "\"\"", "ILF_toggleemo"},
      {10132, "Disable Emotional Flux", kEmotion, "\"\"", "ILF_toggleemo"},
      {10133, "Change Emotion", kEmotion,
       "{relative flag, emotion name \"Happy\", \"Sad\", \"Anger\", \"Fear\" or \"Stress\", value text}",
       "ILF_addPhy"},
      {10134, "Change Memory (short-term)", kEmotion, "{relative flag, \"STM\", value text}", "ILF_addPhyMem"},
      {10135, "Change Memory (long-term)", kEmotion, "{relative flag, \"LTM\", value text}", "ILF_addPhyMem"},
      {10224, "Add Omega Logic", kOmega, "an OmegaEntry {effect-set titles, condition-set titles}",
       "SendILFOmega with form \"Add Omega Logic\""},
      {10225, "Remove Omega Logic", kOmega, "an OmegaEntry", "SendILFOmega with form \"Remove Omega Logic\""},
      {kIlfRunConditionSet, "Run Condition Set", kOmega,
       "{condition-set title, effect-set title run when it holds, effect-set title run when it does not}",
       "SendILFOmega2"},
      {10140, "Set Quenlor Timer", kTimer, "{tick count text, time unit 1 or 2}", "addTSet"},
      {10141, "Add Timed Action", kTimer, "{action text, tick rate text}", "addATimedAction"},
      {10142, "Remove Timed Action", kTimer, "action text", "addRTimedAction"},
      {10146, "Reset Quenlor Timer", kTimer, "\"\"", "addTDefault"},
      {10136, "Add Signal File", kSignals, "{file path, check rate text}", "ILF_setSig"},
      {10137, "Remove Signal File", kSignals, "file path", "addRsignalFile"},
      {10138, "Add Affected Signal", kSignals,
       "{file path, line number text, signal name, signal toggle code, input parameters text}",
       "ILF_sigSend"},
      {10139, "Remove Affected Signal", kSignals, "{file path, signal name}", "addRas"},
      {10147, "Set Signal File CheckRate", kSignals, "{file path, check rate text}", "ILF_setSig"},
      {10148, "Add P. Data", kSignals, "{signal name, {title, part, {aspect, direction 22 or 21, amount text}}}",
       "ILF_SendPlanning with form \"Add Planning Data\""},
      {10149, "Remove P. Data", kSignals, "{signal name, {title, part, {aspect, direction 22 or 21, amount text}}}",
       "ILF_SendPlanning with form \"Remove Planning Data\""},
  };
  return table;
}

const IlfOpcodeInfo* findIlfOpcode(const Value& opcode) {
  if (!opcode.isNumber()) return nullptr;
  double d = opcode.asDouble();
  for (const IlfOpcodeInfo& info : ilfOpcodes())
    if (info.opcode == d) return &info;
  return nullptr;
}

void OpcodeTable::add(double opcode, StatementHandler run, StatementRenderer render) {
  entries_[opcode] = Entry{std::move(run), std::move(render)};
}

const OpcodeTable::Entry* OpcodeTable::find(const Value& opcode) const {
  if (!opcode.isNumber()) return nullptr;
  double d = opcode.asDouble();
  if (std::isnan(d)) return nullptr;
  auto it = entries_.find(d);
  return it == entries_.end() ? nullptr : &it->second;
}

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

Value displayLine(std::string_view phrase) { return Value::text(phrase); }

void joinField(Value& line, const Value& field) {
  if (field.isList())
    line.append(field);
  else
    line.push(field);
}

void joinText(Value& line, std::string_view text) { line.append(Value::text(text)); }

}  // namespace quenlor
