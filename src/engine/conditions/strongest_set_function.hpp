#pragma once
// Condition kinds over a word's strongest learned form (gated by "&Mimic"),
// the named sets and custom actions (no switch), custom functions and
// inductive-learning inputs (gated by "&Inductive Learning") and associative
// extensions (gated by "&Actions"). Kinds 113 and 114, which evaluate other
// sets, are in nested_sets.
//
//   preSyntax      {{Vocabulary position, part-of-speech tag 1..25}, weight}
//   Semantics      {{Vocabulary position, role 1 subject / 2 object / 3 verb}, weight}
//   ILExtensions   {title, input pattern, statements}
//   InductiveLearning {input pattern, statements}
//   AExt           {block 1, block 2}, each block {item-kind code, parameters}

#include <cstdint>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

struct KindCall;

// The tag of the word's heaviest preSyntax record (of equal weights, the
// one the weight sort puts first); 0 when the word is not in the Vocabulary
// (exact text) or has no record.
std::int64_t strongestSyntaxForm(const Agent& agent, const Value& word);
// The role of the word's heaviest Semantics record; 0 when none.
std::int64_t strongestSemanticForm(const Agent& agent, const Value& word);

void kindIsStrongestSyntaxForm(KindCall& call);       // 110 "___ is strongest syntax form to word ___."
void kindIsStrongestSemanticForm(KindCall& call);     // 111 "___ is strongest semantic form to word ___."
void kindIsConditionSet(KindCall& call);              // 115 "___ is a Condition Set."
void kindIsEffectSet(KindCall& call);                 // 117 "___ is an Effect Set."
void kindIsCustomActionName(KindCall& call);          // 119 "___ is a Custom Action."
void kindIsCustomFunction(KindCall& call);            // 121 "___ is a Custom Function."
void kindMatchesCustomFunctionInput(KindCall& call);  // 122 "___ Matches Custom Function (___'s) input."
void kindMatchesInductiveInput(KindCall& call);       // 124 "___ Matches Inductive Learning input."
void kindIsAssociatedBlock(KindCall& call);           // 126 "Block type ___ parameters ___ is associated (...)."

}  // namespace quenlor
