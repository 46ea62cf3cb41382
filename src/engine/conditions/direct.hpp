#pragma once
// Condition kinds over Direct Logic (19 to 23, through the inference of
// engine/inference; gated by "&Direct Logic"), abstract traits (AbstractLogic
// {trait, aspect word, kind 23 Exists / 24 Void, degree}; gated by
// "A&bstract Logic") and the aspects of environment objects (Environment
// {object, title reference, {aspect index, degree}}; gated by "Environmen&t").

namespace quenlor {

struct KindCall;

// 19 "___ equals ___.", 20 "___ doesn't equal ___.", 21 "___ infers ___.",
// 22 "___ is always ___.", 23 "___ is never ___.": relation codes 1 to 5.
void kindDirectRelation(KindCall& call);
void kindIsAbstractTrait(KindCall& call);  // 25 "___ is an Abstract Trait."
void kindIsObjectAspect(KindCall& call);   // 26 "___ is an Aspect of Title ___ ('s Part ___) of Object ___."
void kindObjectIsTrait(KindCall& call);    // 27 "Object ___ is Trait ___."

}  // namespace quenlor
