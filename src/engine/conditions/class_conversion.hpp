#pragma once
// Condition kinds over classifications (Classifications {class title, unit
// indexes}; gated by "&Classifications") and conversional logic
// (ConversionalLogic; gated by "Con&versional Logic"), whose entries are
// conversions {{index of X, index of Y}, {more/less, n}, {plus/minus, n}} or
// numeric equalities {index of a word, number}.

namespace quenlor {

struct KindCall;

void kindIsClass(KindCall& call);              // 12 "___ is Class (of Unit ___)."
void kindIsClassUnit(KindCall& call);          // 13 "___ is Class. Unit (of Class ___)."
void kindInSameClass(KindCall& call);          // 14 "___ is in the same Class (___) as ___."
void kindIsConversionElement(KindCall& call);  // 16 "___ is a Conversion Element (of ___)."
void kindNumericallyEquals(KindCall& call);    // 17 "___ numerically Equals ___."

}  // namespace quenlor
