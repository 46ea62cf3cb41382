#pragma once
// Condition kinds over the agent's personality, all gated by "Pe&rsonality".
//
//   Ethics, Motivations, Fears, Humor   {{aspect, UOSFunc code, parameter}, strength}
//   Likes                               {1 like / 0 dislike, {aspect, UOSFunc code, parameter}, strength}
//   Opinions                            {opinion text, {aspect, UOSFunc code, parameter}, strength}
//
// Every list answers three questions: is the aspect held (required 1), has
// it a strength, has it a parameter (required 1 the number, required 2 the
// aspect). Only the first record bearing the aspect (exact text) is ever
// compared; the like and dislike kinds also want that record to be a like or
// a dislike. Every kind yields 1 or 0.

namespace quenlor {

struct KindCall;

// 72-74 Ethics, 76-78 Motivations, 80-82 Fears, 84-86 likes, 88-90
// dislikes, 92-94 Opinions, 96-98 Humor: aspect, strength and parameter.
void kindPersonalityAspect(KindCall& call);
// 100 "___ is an Emotion Aspect.": the aspect is held by any of the six
// lists (Likes with likes and dislikes alike).
void kindIsEmotionAspect(KindCall& call);

}  // namespace quenlor
