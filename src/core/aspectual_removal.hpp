#pragma once
// Removing an aspectual title or part as one operation over the whole agent.
// Environment elements, and the copies of them that the memory stores keep,
// refer to titles and parts by position, so a removal renumbers them:
// references past the removed record move down by one, references to the
// removed record become 0 (which no engine matches and the views show as a
// flaw). Statements, the Aspectual editor and scripts all remove through
// these.
//
// An object reference is a title position, or {part position, title
// position} for a part.

#include "core/value.hpp"

namespace quenlor {

struct Agent;

// Removes the title at position with its aspects and parts; nothing for a
// position outside AspectualLogic. Answers whether a title went.
bool removeAspectualTitle(Agent& agent, const Value& position);
// Removes part partPosition of the title at titlePosition with its aspects.
bool removeAspectualPart(Agent& agent, const Value& titlePosition, const Value& partPosition);

// The object reference after title i was removed / part k of title i was removed.
Value referenceAfterTitleRemoval(const Value& reference, std::int64_t i);
Value referenceAfterPartRemoval(const Value& reference, std::int64_t i, std::int64_t k);

}  // namespace quenlor
