#pragma once
// Condition kind 70 "___ matches responsive input statement (to output ___).",
// gated by "R&esponsive Logic": would the responsive logic answer the input
// (with the given reply, when optional 1 names one)?

namespace quenlor {

struct KindCall;

void kindMatchesResponsiveInput(KindCall& call);

}  // namespace quenlor
