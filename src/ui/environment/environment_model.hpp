#pragma once
// The environment elements as the Observation layout lists them, and the
// object texts of their aspectual references. Without windows.
//
// An element is {object name, reference, {aspect index, degree}, counter};
// the reference is a title position t of AspectualLogic or {part p, title t}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {
struct Agent;
}

namespace quenlor::ui::environment {

inline constexpr std::string_view kFlawLine = "Flaw, Aspect Missing!!!  Remove Element!!!";

// The texts a reference names: the title and, for a part reference, the part
// ("" for a title reference). Nothing when a position is out of range.
struct ReferenceTexts {
  std::string part;
  std::string title;
  bool isPart = false;
};
std::optional<ReferenceTexts> resolveReference(const Value& aspectualLogic, const Value& reference);

// One line of the element list: the short form with "&Normal Mode" checked,
// the sentence form otherwise, the flaw line when the reference no longer
// resolves. An aspect index outside Vocabulary shows as an empty word.
std::string environmentLine(const Value& element, const Value& aspectualLogic, const Value& vocabulary,
                            bool normalMode);
// Every element in table order: line n is element n.
std::vector<std::string> environmentLines(const Agent& agent, bool normalMode);
// The same written over lines (each line in the room of the string at its
// place, so a refill of unchanged lengths allocates nothing).
void environmentLinesInto(const Agent& agent, bool normalMode, std::vector<std::string>& lines);
// A degree as the lines show it: its print notation (valueToText), appended.
void appendDegreeText(std::string& out, const Value& degree);

}  // namespace quenlor::ui::environment
