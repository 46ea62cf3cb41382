#pragma once
// Condition kinds over program actions, combinations and custom actions
// (Actions, CActions; gated by "&Actions") and over aspectual titles, their
// aspects, parts and part aspects (AspectualLogic; gated by "Aspect&ual Logic").
//
//   Actions entry   {1, title, program path, comm file} or {0, title, sub-action titles...}
//   AspectualLogic  {title, {{aspect index, degree}...}, {{part, {{aspect index, degree}...}}...}}

namespace quenlor {

struct KindCall;

void kindIsAction(KindCall& call);          // 1  "___ is an action."
void kindIsProgramPath(KindCall& call);     // 2  "___ is a program path (of action ___)."
void kindIsCommFile(KindCall& call);        // 3  "___ is a Comm. File (of action ___)."
void kindIsCombination(KindCall& call);     // 4  "___ is a Combination."
void kindIsCustomAction(KindCall& call);    // 5  "___ is a Custom Action."
void kindIsAspectualTitle(KindCall& call);  // 7  "___ is an Aspectual Title."
void kindIsTitleAspect(KindCall& call);     // 8  "___ is a Title Aspect (of Title ___)."
void kindIsPart(KindCall& call);            // 9  "___ is a Part (of Title ___)."
void kindIsPartAspect(KindCall& call);      // 10 "___ is a Part Aspect (of Part ___) (of Title ___)."

}  // namespace quenlor
