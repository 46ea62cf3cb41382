#pragma once
// The handlers of the two inductive-learning editors: the Logic Window's
// Inductive Learning panel (SendIL, ClearIL, RemoveILA, RemoveIL and the
// list refresher refreshILList) and the Define Custom Function window
// (fTypeSele, SendILe, ClearILe, RemoveILP, RemoveILe), and the ILF window's
// "Sort Map" and "Add Fuzzy Field" senders (ILFsort, ILF_NewFuzzy). Sending
// and clearing close the ILF window first, so statements still waiting in
// the temporary functions join the pending list before it is read.

#include <string_view>

#include "ui/app.hpp"

namespace quenlor::ui::logic {

inline constexpr std::string_view kDefineCustomFunctionWindow = "defineCustomFunctionWindow";
inline constexpr std::string_view kCustomFunctionInput = "defineCustomFunctionWindow.input";
inline constexpr std::string_view kCustomFunctionCategory = "defineCustomFunctionWindow.category";
inline constexpr std::string_view kCustomFunctionMatching = "defineCustomFunctionWindow.matching";
inline constexpr std::string_view kCustomFunctionTitle = "defineCustomFunctionWindow.title";
// The ILF window's controls these senders read.
inline constexpr std::string_view kSortMapList = "ilfWindow.sortMap.map";
inline constexpr std::string_view kSortMapAscending = "ilfWindow.sortMap.ascending";
inline constexpr std::string_view kNewFuzzyField = "ilfWindow.addFuzzyField.field";

// refreshILList: ILFunctions into the panel's "Matching Functions:" list.
void refreshInductiveList(App& app);
// ILExt into the custom-function window's "Matching Functions:" list.
void refreshCustomFunctionList(App& app);

void registerInductiveEditors(App& app);

}  // namespace quenlor::ui::logic
