#pragma once
// The aspectual statements over AspectualLogic:
//   1059/1060 Title {title}; 1061 Title Aspect {title, aspect, degree};
//   1062 {title, aspect}; 1064/1065 Part {title, part};
//   1066 Part Aspect {title, part, aspect, degree}; 1067 {title, part, aspect}.
// Adds create a missing title or part first; aspect words are learned
// lower-cased, while removals look them up as written. Removing a title or a
// part renumbers the environment's object references (and their memory
// copies). A statement whose title or part name is empty is refused: the
// record it would append could never be found again.

#include "engine/ilf/opcodes.hpp"

namespace quenlor {

inline constexpr double kIlfAddTitle = 1059;
inline constexpr double kIlfRemoveTitle = 1060;
inline constexpr double kIlfAddTitleAspect = 1061;
inline constexpr double kIlfRemoveTitleAspect = 1062;
inline constexpr double kIlfAddPart = 1064;
inline constexpr double kIlfRemovePart = 1065;
inline constexpr double kIlfAddPartAspect = 1066;
inline constexpr double kIlfRemovePartAspect = 1067;

void registerAspectualStatements(OpcodeTable& table);

}  // namespace quenlor
