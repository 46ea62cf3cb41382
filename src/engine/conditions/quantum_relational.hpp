#pragma once
// Condition kinds over quantum logic (gated by "&Quantum Logic") and
// relational logic (gated by "&Relational Logic" and "Environmen&t").
//
//   QuantumEntry      {aspect, {title, part ("" for the title alone)},
//                      {percent, direction, amount}, {tick rate, stop value, reset value}}
//   RelationalEntry   aspect form {aspect text, 12 Over / 13 TheSameAs / 14 Under,
//                      {relational aspect (Vocabulary position), degree}, parameter (a number)}
//                     description form {description, 13 The Same As / 15 Less Than /
//                      16 More Than, {X's aspect, Y's aspect} (Vocabulary positions),
//                      parameter (a text, "Any" when left as it was)}
//   environment element {object name, title reference, {aspect (Vocabulary position), degree}, ...}

namespace quenlor {

struct KindCall;

// 60 "Aspect ___ (of part ___ (of title ___)) is a quantum aspect."
void kindIsQuantumAspect(KindCall& call);
// 61 percentage, 62 tick rate, 63 stop value, 64 reset value, 65 flux rate
// "___ is a ... (of quantum aspect ___ of Title ___('s Part ___))."
void kindQuantumValue(KindCall& call);
// 67 "Object ___ is Relational Aspect ___ (at degree ___)."
void kindIsRelationalAspect(KindCall& call);
// 68 "X ___ is Description ___ Y ___"
void kindIsDescription(KindCall& call);

}  // namespace quenlor
