#pragma once
// Questions that the memory-unit conditions ask of the memory stores.
//
//   store        ShortTermMemory / LongTermMemory {capacity percent, units}
//   unit         {{year, month, day, hour, minute, second}, content}
//   content      an environment element {object title, object reference,
//                {aspect as Vocabulary position, degree}, tick counter} as the
//                memory cycle copied it, or a typed input {input text, 0}
//
// A condition asks whether the agent remembers an object whose aspect stood
// (at some degree), optionally under an aspectual title or one of its parts,
// optionally at a time matching a pattern. Typed inputs never answer it.

#include <cstdint>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

enum class MemoryStore { ShortTerm, LongTerm };

// arguments: the condition's {{aspect word, object title, degree},
// {title, part, time pattern}} as the evaluation holds them (reply markers
// already filled). 1 when some unit of the store matches, else 0:
//  - its content is an environment element (more than two fields, the
//    first a text) whose aspect is the aspect word's Vocabulary position and
//    whose object title equals the object title exactly;
//  - with compareDegree, its degree equals the degree read as a number;
//  - with a title given, its object reference is that title's position, or
//    {part position, title position} when a part is given too (a title or
//    part that AspectualLogic lacks matches nothing);
//  - with a time pattern given, matchTimePattern accepts its stamp.
// An aspect word missing from the Vocabulary answers 0. Nothing is changed.
std::int64_t queryMemoryUnit(const Agent& agent, const Value& arguments, MemoryStore store, bool compareDegree);

// pattern: words separated by blanks (several blanks count as one), one per
// stamp field in order, each a number or "~" (any value). 1 when there are
// exactly as many words as the stamp has fields and each is "~" or equals
// its field as a number; else 0. "2024 ~ ~ 10 ~ ~" is every stamp of hour
// 10 in 2024.
std::int64_t matchTimePattern(const Value& stamp, const Value& pattern);

}  // namespace quenlor
