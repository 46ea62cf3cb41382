#pragma once
// Condition kinds over the memory stores (gated by "&Memory") and the five
// emotions (gated by "&Emotions").
//
// Memory kinds 128 to 133: "Aspect ___ (of Title ___ ('s Part ___)) of Object
// ___ is a ... Memory unit (at time ___) [at degree ___]."; required 1 the
// aspect word, 2 the object, 3 the degree; optional 1 the title, 2 the part,
// 3 the time pattern. The search itself is queryMemoryUnit.
//
// Emotion kinds 135 to 149: Happiness, Sadness, Fear, Anger and Stress each
// above, equal to and below the number in required 1 (strict comparisons),
// judged by the emotion's current level only.

namespace quenlor {

struct KindCall;

void kindIsMemoryUnit(KindCall& call);  // 128 to 133
void kindEmotionLevel(KindCall& call);  // 135 to 149

}  // namespace quenlor
