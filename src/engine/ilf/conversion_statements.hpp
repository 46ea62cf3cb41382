#pragma once
// The conversion statements over ConversionalLogic:
//   1073/1074 Conversion {{X, Y}, {MLFunc code, number}, {PMFunc code,
//             number}}: both words learned, the numbers read; added unless
//             equal, or the first equal one removed;
//   10217     Numeric Equality {word, value}: the word's equality gets the
//             value, or is added.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddConversion = 1073;
inline constexpr double kIlfRemoveConversion = 1074;
inline constexpr double kIlfAddNumericEquality = 10217;

void registerConversionStatements(OpcodeTable& table);

}  // namespace quenlor
