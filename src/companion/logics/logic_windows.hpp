/*
 * Declares the functions that build the logic windows and register their handlers, and holds the
 * control names that both sides use. A window's table gives a control its name from logic_names,
 * and the routines look the same control up by that name, so the constants are the only link
 * between layout and behaviour. logicWindowTables and addLogicRoutines combine the pairs declared
 * below them. The row arrays for Direct and Comparative Logic are read by index, which makes their
 * order part of the interface.
 */
#pragma once
// The logic windows whose entries stand alone: "Abstract Logic",
// "Conceptual Logic", "Conversional Logic", "Planning", "Quantum Logic.",
// "Relational Logic", "Aspectual Logic", "Direct Logic" and
// "Comparative Logic".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "companion/framework/window_registry.hpp"

namespace quenlor::companion {

std::vector<WizardWindow> logicWindowTables();
// Registers the handlers that the windows from logicWindowTables refer to by string. The compiler
// can't check that the strings agree, so a renamed handler has to be changed in the table and in
// the routine.
void addLogicRoutines(Companion& c);

// Each builds its own windows' tables and routines.
std::vector<WizardWindow> abstractConceptualTables();
void addAbstractConceptualRoutines(Companion& c);
std::vector<WizardWindow> conversionalTables();
void addConversionalRoutines(Companion& c);
std::vector<WizardWindow> planningQuantumTables();
// This pair covers two windows, "Planning" and "Quantum Logic.", since they link to each other and
// share helpers.
void addPlanningQuantumRoutines(Companion& c);
std::vector<WizardWindow> relationalTables();
void addRelationalRoutines(Companion& c);
std::vector<WizardWindow> aspectualTables();
void addAspectualRoutines(Companion& c);
std::vector<WizardWindow> directTables();
void addDirectRoutines(Companion& c);
std::vector<WizardWindow> comparativeTables();
void addComparativeRoutines(Companion& c);

// The line of the concepts list for one ConceptualLogic entry:
// "{Temperature, Value, 20}", "{Name, Letters, Bob}"; "" for a damaged entry.
std::string conceptLine(const Value& entry);
// The line of the titles (or parts) list for one AspectualLogic title (or
// part) record: its name; "" for a damaged record.
std::string aspectTitleLine(const Value& record);

namespace logic_names {
// The number in a "Window" prefix is not the number that opens the window's WizardWindow: Direct
// Logic starts with 49 there, while its controls are named "Window52".
inline constexpr std::string_view kTrait1 = "abstractLogic.trait1";
inline constexpr std::string_view kAspect1 = "abstractLogic.aspect1";
inline constexpr std::string_view kDegree1 = "abstractLogic.degree1";
inline constexpr std::string_view kTrait2 = "abstractLogic.trait2";
inline constexpr std::string_view kAspect2 = "abstractLogic.aspect2";
inline constexpr std::string_view kDegree2 = "abstractLogic.degree2";
inline constexpr std::string_view kConcepts = "Window41.concepts";
inline constexpr std::string_view kConceptName = "Window41.name";
inline constexpr std::string_view kConceptType = "Window41.type";
inline constexpr std::string_view kConceptValue = "Window41.value";
// The six names from here to kY make up one conversion: kMoreLess and kPlusMinus are lists whose
// index is stored, and the other four are text fields.
inline constexpr std::string_view kX = "Window42.x";
inline constexpr std::string_view kMultiplier = "Window42.multiplier";
inline constexpr std::string_view kMoreLess = "Window42.moreLess";
inline constexpr std::string_view kPlusMinus = "Window42.plusMinus";
inline constexpr std::string_view kAddend = "Window42.addend";
inline constexpr std::string_view kY = "Window42.y";
inline constexpr std::string_view kEqualityWord = "Window42.equalityWord";
inline constexpr std::string_view kEqualityNumber = "Window42.equalityNumber";
// The three EditText names are also the stems of handler names: "EditText539" goes with
// "EditText539_onKeyDown". kPlanTitle on one side and kPlanPart with kPlanPartTitle on the other
// exclude each other, because typing on one side clears the other.
inline constexpr std::string_view kPlanTitle = "EditText539";
inline constexpr std::string_view kPlanPart = "EditText541";
inline constexpr std::string_view kPlanPartTitle = "EditText543";
inline constexpr std::string_view kPlanDirection = "Window43.direction";
inline constexpr std::string_view kPlanSignal = "Window43.signal";
inline constexpr std::string_view kPlanAspect = "Window43.aspect";
inline constexpr std::string_view kPlanAmount = "Window43.amount";
inline constexpr std::string_view kChance = "Window44.chance";
// Endings such as "aspect" and "amount" recur in several windows, so the prefix is what keeps the
// names distinct.
inline constexpr std::string_view kQuantumAspect = "Window44.aspect";
// Title and part exclude each other here in the same way as in Planning.
inline constexpr std::string_view kQuantumTitle = "EditText578";
inline constexpr std::string_view kQuantumPart = "EditText580";
inline constexpr std::string_view kQuantumPartTitle = "EditText582";
inline constexpr std::string_view kQuantumDirection = "Window44.direction";
inline constexpr std::string_view kQuantumAmount = "Window44.amount";
// The tick rate, kStop and kReset form the last list of a quantum entry, in this order.
inline constexpr std::string_view kTickRate = "Window44.tickRate";
inline constexpr std::string_view kStop = "Window44.stop";
inline constexpr std::string_view kReset = "Window44.reset";
inline constexpr std::string_view kRelDescription = "Window45.description";
inline constexpr std::string_view kRelAspect1 = "Window45.aspect1";
inline constexpr std::string_view kRelRelation = "Window45.relation";
inline constexpr std::string_view kRelAspect2 = "Window45.aspect2";
inline constexpr std::string_view kRelParameter = "Window45.parameter";
// Four names in this window differ only slightly, "aspect", "aspect1", "aspect2" and "raspect",
// and a mix-up would still compile.
inline constexpr std::string_view kRelAspect = "Window45.aspect";
inline constexpr std::string_view kRelComparison = "Window45.comparison";
inline constexpr std::string_view kRelDegree = "Window45.degree";
inline constexpr std::string_view kRelRAspect = "Window45.raspect";
inline constexpr std::string_view kRelValue = "Window45.value";
inline constexpr std::string_view kAspTitles = "List779";
inline constexpr std::string_view kAspParts = "List780";
inline constexpr std::string_view kAspTitleAspects = "Window51.titleAspects";
inline constexpr std::string_view kAspPartAspects = "Window51.partAspects";
inline constexpr std::string_view kAspNewTitle = "Window51.newTitle";
inline constexpr std::string_view kAspNewPart = "Window51.newPart";
inline constexpr std::string_view kAspTitleAspect = "Window51.titleAspect";
// This name has the EditText form while its counterpart kAspPartDegree has the window form, so one
// can't be derived from the other.
inline constexpr std::string_view kAspTitleDegree = "EditText801";
inline constexpr std::string_view kAspPartAspect = "Window51.partAspect";
inline constexpr std::string_view kAspPartDegree = "Window51.partDegree";
// Direct Logic: row 1 the statement ("Tester"), rows 2 to 5 its conditions,
// row 6 the absolute.
inline constexpr std::array<std::string_view, 6> kDirectLeft = {"Window52.left1", "Window52.left2", "Window52.left3",
                                                                "Window52.left4", "Window52.left5", "Window52.left6"};
// The same index in kDirectLeft, kDirectRelation and kDirectRight means the same row. The names
// count from 1 and the arrays from 0, so kDirectRelation[5] is "Window52.relation6", the absolute.
inline constexpr std::array<std::string_view, 6> kDirectRelation = {"Window52.relation1", "Window52.relation2",
                                                                    "Window52.relation3", "Window52.relation4",
                                                                    "Window52.relation5", "Window52.relation6"};
inline constexpr std::array<std::string_view, 6> kDirectRight = {
    "Window52.right1", "Window52.right2", "Window52.right3", "Window52.right4", "Window52.right5", "Window52.right6"};
// Comparative Logic: the statement ("Tester"), the two conditions and the
// absolute, each a relation list and the word fields A, B and C.
struct ComparativeRow {
  // The four members have one type, so initialisers in the wrong order would compile and tie a
  // list to a word field. The views point at string literals, which live as long as the program.
  std::string_view relation, a, b, c;
};
// Positions are fixed: 0 is the statement, 1 and 2 are the conditions and 3 is the absolute.
// comparative.cpp binds its references by these indexes, so a new row belongs at the end, and its
// loop over the array would then give that row the ordinary relation items.
inline constexpr std::array<ComparativeRow, 4> kComparativeRows = {{
    {"Window53.statement", "Window53.statementA", "Window53.statementB", "Window53.statementC"},
    {"Window53.condition1", "Window53.condition1A", "Window53.condition1B", "Window53.condition1C"},
    {"Window53.condition2", "Window53.condition2A", "Window53.condition2B", "Window53.condition2C"},
    {"Window53.absolute", "Window53.absoluteA", "Window53.absoluteB", "Window53.absoluteC"},
}};
}  // namespace logic_names

}  // namespace quenlor::companion
