#pragma once
// The class, recursive-word, variant, fuzzy and concept statements:
//   1069/1070 Class {title}; 1071/1072 Class. Unit {class, unit word};
//   1081/1082 Recursive Word {word};
//   1085/1086 Variant {title, type choice 1 Text / 2 Value, parameter};
//   1087/1088 F. Field {title}; 1089 F. Unit {field, unit, place};
//   1090 F. Unit {field, unit word};
//   102.38384 Assign Concept {selector, variant title, category, component}:
//        handed to the routine "assignConcept"; while none is registered the
//        statement is logged and skipped.
// A variant whose parameter a reply marker filled in is stored and marked as
// coming from conversation (EngineDefaults::conversationVariants); storing
// it again from typed fields takes the mark off.

#include <string_view>

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddClass = 1069;
inline constexpr double kIlfRemoveClass = 1070;
inline constexpr double kIlfAddClassUnit = 1071;
inline constexpr double kIlfRemoveClassUnit = 1072;
inline constexpr double kIlfAddRecursiveWord = 1081;
inline constexpr double kIlfRemoveRecursiveWord = 1082;
inline constexpr double kIlfAddVariant = 1085;
inline constexpr double kIlfRemoveVariant = 1086;
inline constexpr double kIlfAddFuzzyField = 1087;
inline constexpr double kIlfRemoveFuzzyField = 1088;
inline constexpr double kIlfAddFuzzyUnit = 1089;
inline constexpr double kIlfRemoveFuzzyUnit = 1090;
inline constexpr std::string_view kAssignConceptRoutine = "assignConcept";

void registerClassStatements(OpcodeTable& table);

}  // namespace quenlor
