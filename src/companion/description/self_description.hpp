#pragma once
// The agent's own parts and traits: the AspectualLogic title "Self", whose
// title aspects are the traits and whose part records are the parts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"

namespace quenlor::companion {

inline constexpr std::string_view kSelfTitle = "Self";

// Position of the Self title record in AspectualLogic; 0 when none.
std::int64_t selfTitle(const Agent& agent);
// The same, appending {"Self", {}, {}} first when it is missing.
std::int64_t ensureSelfTitle(Agent& agent);

// Adds a part (name as typed) unless Self has it. False for an empty name.
bool addSelfPart(Agent& agent, std::string_view name);
void removeSelfPart(Agent& agent, std::string_view name);
// Learns the lower-cased word and adds {its position, degree} to the part's
// aspects unless the part has that word. False when Self or the part is missing.
bool addSelfPartAspect(Agent& agent, std::string_view part, std::string_view word, const Value& degree);
void removeSelfPartAspect(Agent& agent, std::string_view part, std::string_view word);
// Learns the lower-cased word and adds {its position, degree} to the traits
// unless Self has that trait. False for an empty word.
bool addSelfTrait(Agent& agent, std::string_view word, std::int64_t degree);
// Removes the trait at position (1-based; 0 removes nothing).
void removeSelfTrait(Agent& agent, int position);

// What the lists show: the part names; the words of a part's aspects; each
// trait as word + ", " + degree. A damaged record shows as an empty line.
std::vector<std::string> selfParts(const Agent& agent);
std::vector<std::string> selfPartAspects(const Agent& agent, std::string_view part);
std::vector<std::string> selfTraits(const Agent& agent);

// The Vocabulary word at position (a number), "" when there is none.
std::string vocabularyWord(const Agent& agent, const Value& position);
// A number printed as the agent file prints it.
std::string numberText(const Value& number);
// Lower case of the ASCII letters.
std::string lowerText(std::string_view text);

}  // namespace quenlor::companion
