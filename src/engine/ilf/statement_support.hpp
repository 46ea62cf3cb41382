#pragma once
// Small pieces the statement families share: reading a payload, storing or
// removing a logic entry, and showing payload fields in display lines.

#include <cstddef>
#include <string_view>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor {

class InternalFunctions;

// A text as the tables keep it: a list of character codes.
bool isTextValue(const Value& v);
bool isFilledTextValue(const Value& v);
// The text equals s exactly.
bool textIs(const Value& text, std::string_view s);

// Add: appended unless an equal entry is there. Remove: the first equal
// entry taken out.
void storeOrRemove(Value& table, const Value& entry, bool add);

// Fields as display lines show them: a text adds its characters; a number,
// or a list that is not a text, is written in print notation, so that a
// payload loaded from a file or filled by a script still reads.
void joinShown(Value& line, const Value& field);

// Display lines of the common payload shapes: phrase + the payload;
// phrase + field 1 + "(" + field 2 + ")".
Value fieldLine(std::string_view phrase, const Value& statement);
Value fieldPairLine(std::string_view phrase, const Value& statement);

Value& agentTable(InternalFunctions& engine, TableId id);

// The empty text: a field left blank in the form.
inline bool isEmptyText(const Value& v) { return v.isList() && v.empty(); }

// File paths are the rule author's, never conversation's: true when the path
// field (payload element index, or the whole payload for kWholePayload) is
// the one the rule stores. A path that a reply marker filled in is refused
// with the log line "Refuse File Path Filled by Conversation\n".
inline constexpr std::size_t kWholePayload = static_cast<std::size_t>(-1);
bool pathAsStored(InternalFunctions& engine, const Value& statement, std::size_t index);

}  // namespace quenlor
