#pragma once
// The six personality windows (likes and dislikes, fears, ethics,
// motivations, humors, opinions): one design, told once as a table of
// members. Each adds aspect-based records to its personality table, lists
// them as sentences and removes them.

#include <string>
#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"
#include "core/agent.hpp"

namespace quenlor::companion {

enum class PersonalityForm {
  Plain,     // {{aspect, UOSFunc, degree}, strength}
  Likes,     // {like flag, {aspect, UOSFunc, degree}, strength}
  Opinions,  // {opinion, {aspect, UOSFunc, degree}, strength}
};

struct PersonalityMember {
  int order;
  std::string_view caption;
  std::string_view window;  // its handler name (Window46): its fields are kept as Window46.aspect, ...
  std::string_view openHandler;
  TableId table;
  PersonalityForm form;
  bool fears;  // chooses its first comparison at opening and empties its fields after every add
  const std::vector<std::string_view>& comparisons;
  // The sentence of a record: lead, aspect, [" is ", opinion,] middle, comparison name, " ", degree, tail, strength.
  std::string_view lead, middle, tail;
  std::string_view add, remove, cancel, back, autonomy;  // button names; autonomy "" when none
  int width, height;
  std::vector<toolkit::ControlRow> controls;
};
const std::vector<PersonalityMember>& personalityMembers();

// The sentence that lists one record of the member's table; a record that is
// not of the member's layout gives "".
std::string personalitySentence(const PersonalityMember& member, const Value& record);

std::vector<WizardWindow> personalityWindowTables();
void addPersonalityRoutines(Companion& c);

}  // namespace quenlor::companion
