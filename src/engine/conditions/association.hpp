#pragma once
// Condition kinds over associative logic (AssociativeLogic word pairs and
// RecursiveWords; gated by "Associative Lo&gic") and comparative logic
// (through the inference of engine/inference; gated by "Com&parative Logic").

namespace quenlor {

struct KindCall;

void kindIsAssociated(KindCall& call);     // 35 "___ is associated with ___."
void kindIsRecursiveWord(KindCall& call);  // 36 "___ is a recursive word."
// 38 has less, 39 has more, 40 has the same, 41 is less, 42 is more, 43 is
// the same: "___ has less ___ as/than ___." and its siblings.
void kindComparative(KindCall& call);

}  // namespace quenlor
