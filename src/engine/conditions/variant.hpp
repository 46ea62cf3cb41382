#pragma once
// Condition kinds over conceptual logic: variants {title, type 0 text / 1
// value, parameter} in ConceptualLogic. Gated by "Co&nceptual Logic".

namespace quenlor {

struct KindCall;

void kindIsVariantTitle(KindCall& call);           // 45 "___ is a variant Title."
void kindIsValueVariant(KindCall& call);           // 46 "___ is a value Variant."
void kindIsTextVariant(KindCall& call);            // 47 "___ is a text Variant."
void kindIsValueVariantParameter(KindCall& call);  // 48 "___ is a value Variant parameter (of Variant ___)."
void kindIsTextVariantParameter(KindCall& call);   // 49 "___ is a text Variant parameter (of Variant ___)."

}  // namespace quenlor
