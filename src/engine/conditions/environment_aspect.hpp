#pragma once
// Condition kinds over the objects of the environment: presence, the degree
// of an aspect over or under a number, and the aspectual title (and part) an
// object carries. Environment elements are {object name, title reference,
// {aspect index, degree}}, the title reference a title position or {part
// position, title position}. All are gated by "Environmen&t"; kind 33 also
// by "Aspect&ual Logic".

namespace quenlor {

struct KindCall;

void kindObjectPresent(KindCall& call);     // 28 "Object ___ is present in Environment."
void kindObjectNotPresent(KindCall& call);  // 29 "Object ___ is not present in Environment."
void kindDegreeOver(KindCall& call);   // 30 "Degree of Aspect ___ (of Part __) of Title ___ (of Object __) is over __."
void kindDegreeUnder(KindCall& call);  // 31 "... is under __."
void kindIsTitleOfObject(KindCall& call);           // 32 "___ is a Title (and Part  ___) of Object ___."
void kindIsAspectualTitleOfObject(KindCall& call);  // 33 "___ is an Aspectual Title of Object ___."

}  // namespace quenlor
