/*
 * Declares the line renderers for the view codes noted beside them, under one signature so that a
 * caller can choose by code and call them all alike. ViewInput carries the entries being shown and
 * the number format, and k selects the entry. Nothing is returned: the text arrives in line, which
 * the caller owns.
 */
#pragma once
// Entry lines of the logic, component, personality, signal and memory views
// (codes 45 to 81). These views print indices as numbers and turn codes into
// words only through the core's name tables and a few words of their own;
// each keeps its own separators, blanks and brace endings.

#include <cstddef>
#include <string>

#include "ui/mapview/view_table.hpp"

namespace quenlor::ui::mapview {

// Here and in the functions up to code 61, k counts from 0 and is not checked against the size of
// in.shown, and text already in line stays in front of the new text.
void renderAssociationList(std::string& line, const ViewInput& in, std::size_t k);  // 45
// The ending depends on whether k is the last entry, so in.shown has to be the complete list and
// the lines have to be kept in order.
void renderDirectLogic(std::string& line, const ViewInput& in, std::size_t k);      // 46
void renderClassifications(std::string& line, const ViewInput& in, std::size_t k);  // 47
void renderFuzzyLogic(std::string& line, const ViewInput& in, std::size_t k);       // 48
// Elements that are empty are left out together with their separator, so lines of one view can
// differ in their number of fields.
void renderActions(std::string& line, const ViewInput& in, std::size_t k);          // 49
void renderComparative(std::string& line, const ViewInput& in, std::size_t k);      // 50
void renderAspectual(std::string& line, const ViewInput& in, std::size_t k);        // 51
// The type of the entry's fourth element decides which name table turns the function code into a
// word.
void renderRelational(std::string& line, const ViewInput& in, std::size_t k);       // 52
// Accepts two entry shapes: one of two elements is printed whole, a longer one with its function
// names.
void renderConversional(std::string& line, const ViewInput& in, std::size_t k);     // 53
void renderQuantum(std::string& line, const ViewInput& in, std::size_t k);          // 54
// Prints the entry as it stands and puts no names in place of codes, so views with different entry
// shapes can share it.
void renderWhole(std::string& line, const ViewInput& in, std::size_t k);            // 55, 56, 60
void renderStatements(std::string& line, const ViewInput& in, std::size_t k);       // 57
void renderAbstract(std::string& line, const ViewInput& in, std::size_t k);         // 58
void renderTimedActions(std::string& line, const ViewInput& in, std::size_t k);     // 59
void renderPlanning(std::string& line, const ViewInput& in, std::size_t k);         // 61

void renderLikes(std::string& line, const ViewInput& in, std::size_t k);                 // 62
void renderHumor(std::string& line, const ViewInput& in, std::size_t k);                 // 63
void renderFears(std::string& line, const ViewInput& in, std::size_t k);                 // 64
void renderPersonality(std::string& line, const ViewInput& in, std::size_t k);           // 65, 66
void renderOpinions(std::string& line, const ViewInput& in, std::size_t k);              // 67
void renderConceptual(std::string& line, const ViewInput& in, std::size_t k);            // 68
void renderSignalFiles(std::string& line, const ViewInput& in, std::size_t k);           // 69
void renderWord(std::string& line, const ViewInput& in, std::size_t k);                  // 70
void renderWordPair(std::string& line, const ViewInput& in, std::size_t k);              // 71
void renderCustomActions(std::string& line, const ViewInput& in, std::size_t k);         // 72
void renderAssociativeExtension(std::string& line, const ViewInput& in, std::size_t k);  // 73
void renderConditionSets(std::string& line, const ViewInput& in, std::size_t k);         // 74
void renderEffectSets(std::string& line, const ViewInput& in, std::size_t k);            // 75
void renderILExtensions(std::string& line, const ViewInput& in, std::size_t k);          // 76
void renderOmega(std::string& line, const ViewInput& in, std::size_t k);                 // 77
void renderInductive(std::string& line, const ViewInput& in, std::size_t k);             // 78
void renderActiveSignals(std::string& line, const ViewInput& in, std::size_t k);         // 79
void renderMemoryUnit(std::string& line, const ViewInput& in, std::size_t k);            // 80, 81

}  // namespace quenlor::ui::mapview
