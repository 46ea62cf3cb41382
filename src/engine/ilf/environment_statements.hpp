#pragma once
// The environment statements:
//   10219  Add Environment Element {object name, title or {part, title},
//          {aspect word, degree}}: the title is added when missing, the part
//          is looked up (0 when missing), the aspect word learned; the element
//          {name, reference, {aspect position, degree}, 0} is appended unless
//          one with the same name, reference and aspect-degree is there; the
//          environment and aspectual lists are refreshed either way.
//   10130  Remove Environment Element {title, part, aspect word, degree}:
//          every element matching all non-blank fields goes.
//   10223  Remove Environment Object: every element of that object name goes.
//   10220  Toggle Signal {signal name, mode}: 2 Off, 3 On, 1 flips (a new
//          signal ends Off). An empty name is skipped.
//   10221  Write File Line {text, path, line number text}: line n replaced,
//          the file rewritten whole (n from 1 to its lines + 10,000).
//   10222  Read File Line {line number, path, variant title, read-as}: the
//          line (read-as 2: its number) stored as that ConceptualLogic variant.
// File paths filled in by a reply marker are refused (one log line).

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

void registerEnvironmentStatements(OpcodeTable& table);

}  // namespace quenlor
