#pragma once
// Condition kinds over fuzzy logic (FuzzyLogic fields {name, units in scale
// order}, each unit {Vocabulary index, 1 when of the same value as the unit
// before it}; gated by "&Fuzzy Logic") and planning signals (Planning
// {signal name, consequences}; gated by "Pla&nning").
//
// With a field named in optional 1 the unit kinds look at that field only;
// with optional 1 empty they look at every field and answer the position of
// the first that holds (kind 56: the number of fields that hold).

namespace quenlor {

struct KindCall;

void kindIsField(KindCall& call);           // 51 "___ is a field."
void kindIsFuzzyUnit(KindCall& call);       // 52 "___ is a fuzzy unit (of field ___)."
void kindInSameField(KindCall& call);       // 53 "___ is in the same field (___) as ___."
void kindComesBefore(KindCall& call);       // 54 "___ comes before ___ (in field ___)."
void kindComesAfter(KindCall& call);        // 55 "___ comes after ___ (in field ___)."
void kindIsSameValue(KindCall& call);       // 56 "___ is same value as ___ (in field ___)."
void kindIsPlanningSignal(KindCall& call);  // 58 "___ is a Planning Signal."

}  // namespace quenlor
