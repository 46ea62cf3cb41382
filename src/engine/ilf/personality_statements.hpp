#pragma once
// The eighteen personality statements: add, remove and edit the strength of
// Likes, Ethics, Motivations, Fears, Humor and Opinions entries. Payloads
// carry an entry of the table with its parameter and strength still typed
// texts, read as numbers on the run's copy:
//   Likes    {1 like / 0 dislike, {aspect, UOSFunc, parameter}, strength}
//   Opinions {opinion, {aspect, UOSFunc, parameter}, strength}
//   others   {{aspect, UOSFunc, parameter}, strength}
// Adds append unless equal; removes and edits of the four clause tables take
// the first entry with the clause; Likes and Opinions removes take every
// entry with the first field and the clause; Edit (Dis)Like the first entry
// with the clause alone; Edit Opinion every entry with opinion and clause.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

void registerPersonalityStatements(OpcodeTable& table);

}  // namespace quenlor
