/*
 * Turns a condition code into the row that says how the condition reads, which switches gate it
 * and which function evaluates it. A code held in a Value is first checked to be a whole number,
 * then handed to the integer lookup, which checks the range and indexes the constant rows
 * directly. The list of texts is derived from the same rows on first request, so the two agree.
 * Rows 135 to 149 share one evaluator that picks emotion and comparison from the code, so codes
 * and row order are fixed by more than this table.
 */
#include "engine/conditions/kind_table.hpp"

#include "engine/conditions/action.hpp"
#include "engine/conditions/association.hpp"
#include "engine/conditions/class_conversion.hpp"
#include "engine/conditions/direct.hpp"
#include "engine/conditions/environment_aspect.hpp"
#include "engine/conditions/fuzzy_planning.hpp"
#include "engine/conditions/memory_emotion.hpp"
#include "engine/conditions/nested_sets.hpp"
#include "engine/conditions/personality.hpp"
#include "engine/conditions/quantum_relational.hpp"
#include "engine/conditions/responsive_match.hpp"
#include "engine/conditions/signal_timer.hpp"
#include "engine/conditions/strongest_set_function.hpp"
#include "engine/conditions/variant.hpp"

namespace quenlor {

namespace {

using F = FilterItem;

// code, text, switches, evaluator. The texts are shown and printed as they
// stand here (double blanks and missing periods included).
const std::array<ConditionKind, kConditionKindRows> kRows = {{
    // clang-format off
    {1, "___ is an action.", {F::Actions}, kindIsAction},
    {2, "___ is a program path (of action ___).", {F::Actions}, kindIsProgramPath},
    {3, "___ is a Comm. File (of action ___).", {F::Actions}, kindIsCommFile},
    {4, "___ is a Combination.", {F::Actions}, kindIsCombination},
    {5, "___ is a Custom Action.", {F::Actions}, kindIsCustomAction},
    {6, " ", {}, nullptr},
    {7, "___ is an Aspectual Title.", {F::AspectualLogic}, kindIsAspectualTitle},
    {8, "___ is a Title Aspect (of Title ___).", {F::AspectualLogic}, kindIsTitleAspect},
    {9, "___ is a Part (of Title ___).", {F::AspectualLogic}, kindIsPart},
    {10, "___ is a Part Aspect (of Part ___) (of Title ___).", {F::AspectualLogic}, kindIsPartAspect},
    {11, " ", {}, nullptr},
    {12, "___ is Class (of Unit ___).", {F::Classifications}, kindIsClass},
    {13, "___ is Class. Unit (of Class ___).", {F::Classifications}, kindIsClassUnit},
    {14, "___ is in the same Class (___) as ___.", {F::Classifications}, kindInSameClass},
    {15, " ", {}, nullptr},
    {16, "___ is a Conversion Element (of ___).", {F::ConversionalLogic}, kindIsConversionElement},
    {17, "___ numerically Equals ___.", {F::ConversionalLogic}, kindNumericallyEquals},
    {18, " ", {}, nullptr},
    {19, "___ equals ___.", {F::DirectLogic}, kindDirectRelation},
    {20, "___ doesn't equal ___.", {F::DirectLogic}, kindDirectRelation},
    {21, "___ infers ___.", {F::DirectLogic}, kindDirectRelation},
    {22, "___ is always ___.", {F::DirectLogic}, kindDirectRelation},
    {23, "___ is never ___.", {F::DirectLogic}, kindDirectRelation},
    {24, " ", {}, nullptr},
    {25, "___ is an Abstract Trait.", {F::AbstractLogic}, kindIsAbstractTrait},
    {26, "___ is an Aspect of Title ___ ('s Part ___) of Object ___.", {F::Environment}, kindIsObjectAspect},
    {27, "Object ___ is Trait ___.", {F::AbstractLogic, F::Environment}, kindObjectIsTrait},
    {28, "Object ___ is present in Environment.", {F::Environment}, kindObjectPresent},
    {29, "Object ___ is not present in Environment.", {F::Environment}, kindObjectNotPresent},
    {30, "Degree of Aspect ___ (of Part __) of Title ___ (of Object __) is over __.", {F::Environment}, kindDegreeOver},
    {31, "Degree of Aspect ___ (of Part __) of Title ___ (of Object __) is under __.", {F::Environment}, kindDegreeUnder},
    {32, "___ is a Title (and Part  ___) of Object ___.", {F::Environment}, kindIsTitleOfObject},
    {33, "___ is an Aspectual Title of Object ___.", {F::AspectualLogic, F::Environment}, kindIsAspectualTitleOfObject},
    {34, " ", {}, nullptr},
    {35, "___ is associated with ___.", {F::AssociativeLogic}, kindIsAssociated},
    {36, "___ is a recursive word.", {F::AssociativeLogic}, kindIsRecursiveWord},
    {37, " ", {}, nullptr},
    {38, "___ has less ___ as/than ___.", {F::ComparativeLogic}, kindComparative},
    {39, "___ has more ___ as/than ___.", {F::ComparativeLogic}, kindComparative},
    {40, "___ has the same ___ as/than ___.", {F::ComparativeLogic}, kindComparative},
    {41, "___ is less ___ as/than ___.", {F::ComparativeLogic}, kindComparative},
    {42, "___ is more ___ as/than ___.", {F::ComparativeLogic}, kindComparative},
    {43, "___ is the same ___ as/than ___.", {F::ComparativeLogic}, kindComparative},
    {44, " ", {}, nullptr},
    {45, "___ is a variant Title.", {F::ConceptualLogic}, kindIsVariantTitle},
    {46, "___ is a value Variant.", {F::ConceptualLogic}, kindIsValueVariant},
    {47, "___ is a text Variant.", {F::ConceptualLogic}, kindIsTextVariant},
    {48, "___ is a value Variant parameter (of Variant ___).", {F::ConceptualLogic}, kindIsValueVariantParameter},
    {49, "___ is a text Variant parameter (of Variant ___).", {F::ConceptualLogic}, kindIsTextVariantParameter},
    {50, " ", {}, nullptr},
    {51, "___ is a field.", {F::FuzzyLogic}, kindIsField},
    {52, "___ is a fuzzy unit (of field ___).", {F::FuzzyLogic}, kindIsFuzzyUnit},
    {53, "___ is in the same field (___) as ___.", {F::FuzzyLogic}, kindInSameField},
    {54, "___ comes before ___ (in field ___).", {F::FuzzyLogic}, kindComesBefore},
    {55, "___ comes after ___ (in field ___).", {F::FuzzyLogic}, kindComesAfter},
    {56, "___ is same value as ___ (in field ___).", {F::FuzzyLogic}, kindIsSameValue},
    {57, " ", {}, nullptr},
    {58, "___ is a Planning Signal.", {F::Planning}, kindIsPlanningSignal},
    {59, " ", {}, nullptr},
    {60, "Aspect ___ (of part ___ (of title ___)) is a quantum aspect.", {F::QuantumLogic}, kindIsQuantumAspect},
    {61, "___ is a percentage (of quantum aspect ___ of Title ___('s Part ___)).", {F::QuantumLogic}, kindQuantumValue},
    {62, "___ is a tickrate (of quantum aspect ___ of Title ___('s Part ___)).", {F::QuantumLogic}, kindQuantumValue},
    {63, "___ is a stop value (of quantum aspect ___ of Title ___('s Part ___)).", {F::QuantumLogic}, kindQuantumValue},
    {64, "___ is a reset value (of quantum aspect ___ of Title ___('s Part ___)).", {F::QuantumLogic}, kindQuantumValue},
    {65, "___ is a flux rate (of quantum aspect ___ of Title ___('s Part ___)).", {F::QuantumLogic}, kindQuantumValue},
    {66, " ", {}, nullptr},
    {67, "Object ___ is Relational Aspect ___ (at degree ___).", {F::Environment, F::RelationalLogic}, kindIsRelationalAspect},
    {68, "X ___ is Description ___ Y ___", {F::Environment, F::RelationalLogic}, kindIsDescription},
    {69, " ", {}, nullptr},
    {70, "___ matches responsive input statement (to output ___).", {F::ResponsiveLogic}, kindMatchesResponsiveInput},
    {71, " ", {}, nullptr},
    {72, "___ is an Ethic aspect.", {F::Personality}, kindPersonalityAspect},
    {73, "___ is strength of Ethic Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {74, "___ is parameter of Ethic Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {75, " ", {}, nullptr},
    {76, "___ is a Motivation Aspect.", {F::Personality}, kindPersonalityAspect},
    {77, "___ is strength of Motivation Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {78, "___ is parameter of Motivation Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {79, " ", {}, nullptr},
    {80, "___ is a Fear Aspect.", {F::Personality}, kindPersonalityAspect},
    {81, "___ is strength of Fear Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {82, "___ is parameter of Fear Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {83, " ", {}, nullptr},
    {84, "___ is a Like Aspect.", {F::Personality}, kindPersonalityAspect},
    {85, "___ is strength of Like Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {86, "___ is parameter of like Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {87, " ", {}, nullptr},
    {88, "___ is a Dislike Aspect.", {F::Personality}, kindPersonalityAspect},
    {89, "___ is strength of Dislike Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {90, "___ is parameter of Dislike Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {91, " ", {}, nullptr},
    {92, "___ is an Opinion Aspect.", {F::Personality}, kindPersonalityAspect},
    {93, "___ is strength of Opinion Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {94, "___ is parameter of Opinion Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {95, " ", {}, nullptr},
    {96, "___ is a Humor Aspect.", {F::Personality}, kindPersonalityAspect},
    {97, "___ is strength of Humor Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {98, "___ is parameter of Humor Aspect ___.", {F::Personality}, kindPersonalityAspect},
    {99, " ", {}, nullptr},
    {100, "___ is an Emotion Aspect.", {F::Personality}, kindIsEmotionAspect},
    {101, " ", {}, nullptr},
    {102, "___ is a Signal File.", {F::SignalFiles}, kindIsSignalFile},
    {103, "___ is a checkrate (to Signal File ___)", {F::SignalFiles}, kindIsCheckrate},
    {104, "___ is a Signal File parameter (to Signal File ___).", {F::SignalFiles}, kindIsSignalParameter},
    {105, "___ is Affected Signal (to Signal File ___).", {F::SignalFiles}, kindIsAffectedSignal},
    {106, " ", {}, nullptr},
    {107, "___ is number of timer ticks.", {}, kindIsTimerTicks},
    {108, "___ is timer time variant.", {}, kindIsTimerTimeVariant},
    {109, " ", {}, nullptr},
    {110, "___ is strongest syntax form to word ___.", {F::Mimic}, kindIsStrongestSyntaxForm},
    {111, "___ is strongest semantic form to word ___.", {F::Mimic}, kindIsStrongestSemanticForm},
    {112, " ", {}, nullptr},
    {113, "Condition Set ___ is true.", {}, kindConditionSetTrue},
    {114, "Condition Set ___ is false.", {}, kindConditionSetFalse},
    {115, "___ is a Condition Set.", {}, kindIsConditionSet},
    {116, " ", {}, nullptr},
    {117, "___ is an Effect Set.", {}, kindIsEffectSet},
    {118, " ", {}, nullptr},
    {119, "___ is a Custom Action.", {}, kindIsCustomActionName},
    {120, " ", {}, nullptr},
    {121, "___ is a Custom Function.", {F::InductiveLearning}, kindIsCustomFunction},
    {122, "___ Matches Custom Function (___'s) input.", {F::InductiveLearning}, kindMatchesCustomFunctionInput},
    {123, " ", {}, nullptr},
    {124, "___ Matches Inductive Learning input.", {F::InductiveLearning}, kindMatchesInductiveInput},
    {125, " ", {}, nullptr},
    {126, "Block type ___ parameters ___ is associated (with block type ___ parameters ___).", {F::Actions}, kindIsAssociatedBlock},
    {127, " ", {}, nullptr},
    {128, "Aspect ___ (of Title ___ ('s Part ___)) of Object ___ is a Short-Term Memory unit (at time ___).", {F::Memory}, kindIsMemoryUnit},
    {129, "Aspect ___ (of Title ___ ('s Part ___)) of Object ___ is a Long-Term Memory unit (at time ___).", {F::Memory}, kindIsMemoryUnit},
    {130, "Aspect ___ (of Title ___ ('s Part ___)) of Object ___ is a Memory unit (at time ___).", {F::Memory}, kindIsMemoryUnit},
    {131, "Aspect ___ (of Title ___ ('s Part ___)) of Object ___ is a Short-Term Memory unit (at time ___) at degree ___.", {F::Memory}, kindIsMemoryUnit},
    {132, "Aspect ___ (of Title ___ ('s Part ___)) of Object ___ is a Long-Term Memory unit (at time ___) at degree ___.", {F::Memory}, kindIsMemoryUnit},
    {133, "Aspect ___ (of Title ___ ('s Part ___)) of Object ___ is a Memory unit (at time ___) at degree ___.", {F::Memory}, kindIsMemoryUnit},
    {134, " ", {}, nullptr},
    {135, "Happiness is above ___.", {F::Emotions}, kindEmotionLevel},
    {136, "Happiness equals ___.", {F::Emotions}, kindEmotionLevel},
    {137, "Happiness is below ___.", {F::Emotions}, kindEmotionLevel},
    {138, "Sadness is above ___.", {F::Emotions}, kindEmotionLevel},
    {139, "Sadness equals ___.", {F::Emotions}, kindEmotionLevel},
    {140, "Sadness is below ___.", {F::Emotions}, kindEmotionLevel},
    {141, "Fear is above ___.", {F::Emotions}, kindEmotionLevel},
    {142, "Fear equals ___.", {F::Emotions}, kindEmotionLevel},
    {143, "Fear is below ___.", {F::Emotions}, kindEmotionLevel},
    {144, "Anger is above ___.", {F::Emotions}, kindEmotionLevel},
    {145, "Anger equals ___.", {F::Emotions}, kindEmotionLevel},
    {146, "Anger is below ___.", {F::Emotions}, kindEmotionLevel},
    {147, "Stress is above ___.", {F::Emotions}, kindEmotionLevel},
    {148, "Stress equals ___.", {F::Emotions}, kindEmotionLevel},
    {149, "Stress is below ___.", {F::Emotions}, kindEmotionLevel},
    // clang-format on
}};

}  // namespace

// Hands out the table itself by reference; it has static storage, so the reference and pointers to
// its rows stay valid for the whole run. Code 27 sits at index 26, so a walk by index must add 1
// to get the code. The length is fixed by kConditionKindRows: a surplus row fails to compile, but
// a row removed without lowering the constant leaves a last element with code 0, empty text and no
// evaluator, which isSeparator does not recognize.
const std::array<ConditionKind, kConditionKindRows>& conditionKindRows() { return kRows; }

// A null result means that there is no such row, while a separator such as code 57 still yields a
// row, one whose evaluate is null. Code that calls through the pointer has to rule out both cases.
// The gates of the row may be empty, as for 107, or name two switches, as for 27; KindGates holds
// no more than two.
const ConditionKind* conditionKind(std::int64_t code) {
  // The bounds are tested on the signed value, before the cast below. Code 0 would otherwise give
  // -1, which becomes a huge std::size_t, and 150 would give index 149, one past the last element.
  // The array's operator[] does not promise a check of its own.
  if (code < 1 || code > kConditionKindRows) return nullptr;
  // The index is computed, not searched, and the row's own code is not compared, so the rows must
  // stand in code order without gaps. Code 58 gives index 57, the Planning Signal row; dropping
  // the separator at 57 would make it return the row of 59. Renumbering affects evaluators too:
  // kindPersonalityAspect reads 94 as (94 - 72) / 4 = 5, Opinions, and 22 % 4 = 2, the parameter
  // test.
  return &kRows[static_cast<std::size_t>(code - 1)];
}

// Takes a code as a record carries it, which may be damaged or not a number at all. Such a code
// ends in the same nullptr as a number out of range, so callers have one failure to handle. A code
// stored as text is refused, not converted.
const ConditionKind* conditionKind(const Value& code) {
  // The order matters: isWhole is put only to numbers, and asInt only to whole ones. A code such
  // as 56.5 names no row and is turned away here, so the result does not depend on how asInt would
  // treat the fraction.
  if (!code.isNumber() || !code.isWhole()) return nullptr;
  // The integer argument selects the std::int64_t overload, so this is a hand-over and not a
  // recursion. Zero, negative and too large codes get this far and are rejected there by the range
  // test.
  return conditionKind(code.asInt());
}

// One list serves all callers, so it comes back as a const reference; a caller that wants a
// changed list has to work on its own copy. Positions count from 1 here, unlike the indexes of the
// row array.
const Value& conditionKinds() {
  // The list is built on the first call and then kept; the language guarantees that concurrent
  // first calls run the initializer only once. The lambda allows filling it in a loop while the
  // stored object stays const.
  static const Value texts = [] {
    Value list = Value::list();
    // Separator rows are pushed too, since position alone carries the code. Were they skipped, the
    // ten blanks before code 58 would be missing and its text would land at position 48.
    for (const ConditionKind& row : kRows) list.push(Value::text(row.text));
    return list;
  }();
  // The reference outlives the call only because texts is static.
  return texts;
}

}  // namespace quenlor
