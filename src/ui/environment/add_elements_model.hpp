#pragma once
// The Add Element(s) window's pending elements: pairs {reference,
// {aspect index, degree}}, each at most once, collected from the aspectual
// titles and parts, then added to Environment or, while the window composes
// a statement for the ILF window, turned into Add Environment Element
// statements. Without windows.

#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {
struct Agent;
}

namespace quenlor::ui::environment {

inline constexpr double kAddEnvironmentElementOpcode = 10219;
inline constexpr double kRemoveEnvironmentObjectOpcode = 10223;

// The title text, or part + ":" + title; "" when the reference names nothing.
std::string objectText(const Value& aspectualLogic, const Value& reference);
// The distinct object texts of the pending pairs, first occurrence first.
std::vector<std::string> pendingObjectLines(const Agent& agent, const Value& pending);
// object text + " - " + aspect word + " @ " + degree; line n is pair n.
std::vector<std::string> pendingElementLines(const Agent& agent, const Value& pending);

// The reference that a chosen title text and part text ("" for none) name:
// the title's position, {part, title} when the part is one of its parts, 0
// when no title has that text.
Value findObjectReference(const Value& aspectualLogic, std::string_view title, std::string_view part);
// The aspect list {{index, degree}, ...} of the title or part referred to.
Value referenceAspects(const Value& aspectualLogic, const Value& reference);

// Adds the pair unless an equal pair is pending.
void addPending(Value& pending, const Value& reference, const Value& aspectDegree);
// Every aspect of the title or part, with its stored degree.
void extractPending(Value& pending, const Value& aspectualLogic, const Value& reference);
// Removes every pair whose line begins with the object text + " - ".
void removePendingObject(const Agent& agent, Value& pending, std::string_view objectText);

// One element per pending pair, {name, reference, aspect, 0}, appended to
// Environment (an element already there carries a counter, so adding the same
// object twice stores it twice).
void addPendingToEnvironment(Agent& agent, const Value& name, const Value& pending);
// The statement payload of a pending pair: {name, title text or {part name,
// title text}, {aspect word, degree}, 0}.
Value elementInWords(const Agent& agent, const Value& name, const Value& pair);

}  // namespace quenlor::ui::environment
