/*
 * Builds the fixed table that ties each map code with a view to its layout lines, caption and
 * entry renderer, and finds the list such a view shows. buildViews writes the rows through two
 * small helpers and then changes the flags of the few rows that differ. mapViews keeps the one
 * table built on first use, and mapViewFor searches it by code. That search is binary, so the rows
 * have to stay in ascending code order. shownList goes from a row to the agent's data, which the
 * row's renderer turns into lines one entry at a time.
 */
#include "ui/mapview/view_table.hpp"

#include <algorithm>

#include "core/print_notation.hpp"
#include "ui/mapview/language_views.hpp"
#include "ui/mapview/logic_views.hpp"

namespace quenlor::ui::mapview {

namespace {

// Makes the row of a view with a single layout line, wrapping it in the vector that MapView
// expects. readsVocabulary stays off unless the row passes true, as codes 1, 4, 6 and 43 do.
MapView language(int code, std::string_view layout, std::string_view caption, EntryRenderer render,
                 bool readsVocabulary = false) {
  // The values go in by position, in MapView's member order. The two neighbouring bools are
  // emptyLineAfterLayout and countsMemoryUnits, and swapping them would still compile.
  // readsPlanning is not listed and keeps its default of false. Layout and caption are held as
  // string_view, so their text must outlive the table, as string literals do.
  return MapView{code, {layout}, caption, true, false, render, readsVocabulary};
}

// Makes a row whose layout may have several lines: codes 46, 49, 52 and 53 give two. There is no
// parameter for readsVocabulary, so a logic view that needs it has to be marked in the loop of
// buildViews.
MapView logic(int code, std::vector<std::string_view> layout, std::string_view caption, EntryRenderer render) {
  // The vector came in by value, so moving it hands its storage to the row instead of copying it
  // again.
  return MapView{code, std::move(layout), caption, true, false, render, false};
}

std::vector<MapView> buildViews() {
  // Rows stand in ascending code order with no code twice, because mapViewFor relies on that
  // order. A new row belongs at its numeric place; out of order, it could make the search miss it
  // or its neighbours. Gaps do no harm: 17 is followed by 19. Rows may share a renderer, as codes
  // 2 and 3 share renderQuantities.
  std::vector<MapView> v = {
      language(1, "{{Word, Position}, Weight}", "Input Positions", renderInputPositions, true),
      language(2, "{# of sub-inputs, Weight}", "Input Quantities", renderQuantities),
      language(3, "{# of sub-inputs, Weight}", "Output Quantities", renderQuantities),
      language(4, "{{Voc[x], Type}, Weight}", "preSyntax", renderPreSyntax, true),
      language(6, "{{Voc[x], Use}, Weight}", "Semantics", renderSemantics, true),
      language(7, "{{S, O, V}, Weight}", "Sentence Forms", renderSentenceForms),
      language(8, "{{noun, verb,...}, Weight}", "Syntax", renderSyntax),
      language(9, "{Word, Weight}", "Vocabulary", renderVocabulary),
      language(10, "{{Input Positions[x], Response Expected}, Weight}", "IPos/Resp", renderResponseLink),
      language(11, "{{Input Positions[x], Semantics[x]}, Weight}", "IPos/Sem", renderLink),
      language(12, "{{Input Quantities[x], Input Positions[x]}, Weight}", "IQuan/IPos", renderLink),
      language(13, "{{Input Quantities[x], Output Quantities[x]}, Weight}", "IQuan/OQuan", renderLink),
      language(14, "{{IQuan[x], Response Expected}, Weight}", "IQuan/Resp", renderResponseLink),
      language(15, "{{IQuan[x], Semantics[x]}, Weight}", "IQuan/Sem", renderLink),
      language(16, "{{OQuan[x], IPos[x]}, Weight}", "OQuan/IPos", renderLink),
      language(17, "{{OQuan[x], Response Expected}, Weight}", "OQuan/Resp", renderResponseLink),
      language(19, "{{OQuan[x], Semantics[x]}, Weight}", "OQuan/Sem", renderLink),
      language(20, "{{Semantics[x], Response Expected}, Weight}", "Sem/Resp", renderResponseLink),
      language(21, "{{SentForm[x], IPos[x]}, Weight}", "SentForm/IPos", renderLink),
      language(22, "{{SentForm[x], IQuan[x]}, Weight}", "SentForm/IQuan", renderLink),
      language(23, "{{SentForm[x], OQuan[x]}, Weight}", "SentForm/OQuan", renderLink),
      language(24, "{{SentForm[x], Response Expected}, Weight}", "SentForm/Resp", renderResponseLink),
      language(25, "{{SentForm[x], Semantics[x]}, Weight}", "SentForm/Sem", renderLink),
      language(26, "{{Syn[x], IPos[x]}, Weight}", "Syn/IPos", renderLink),
      language(27, "{{Syn[x], IQuan[x]}, Weight}", "Syn/IQuan", renderLink),
      language(28, "{{Syn[x], OQuan[x]}, Weight}", "Syn/OQuan", renderLink),
      language(29, "{{Syn[x], Response Expected}, Weight}", "Syn/Resp", renderResponseLink),
      language(30, "{{Syn[x], Semantics[x]}, Weight}", "Syn/Sem", renderLink),
      language(31, "{{Syn[x], SentForm[x]}, Weight}", "Syn/SentForm", renderLink),
      language(32, "{{Voc[x], IQuan[x]}, Weight}", "Voc/IQuan", renderLink),
      language(33, "{{Voc[x], OQuan[x]}, Weight}", "Voc/OQuan", renderLink),
      language(35, "{{Voc[x], Response Expected}, Weight}", "Voc/Resp", renderResponseLink),
      language(36, "{{Voc[x], SentForm[x]}, Weight}", "Voc/SentForm", renderLink),
      language(37, "{{Voc[x], Syn[x]}, Weight}", "Voc/Syn", renderLink),
      language(38, "{{Input Voc[x], Output Voc[x]}, Weight}", "IOVocabulary", renderLink),
      language(39, "{{Input Syntax[x], Output Syntax[x]}, Weight}", "IOSyntax", renderLink),
      language(40, "{{ISentForm[x], OSentForm[x]}, Weight}", "IOSentenceForms", renderLink),
      language(41, "{{Input IPos[x], Output IPos[x]}, Weight}", "IOIPos", renderLink),
      language(42, "{{Input Sem[x], Output Sem[x]}, Weight}", "IOSem", renderLink),
      language(43, "{{Voc[x],..n}, Weight}", "SameSent", renderSameSent, true),
      language(44, "{{In SameSent[x], Out SameSent[x]}, Weight}", "IOSameSent", renderLink),
      logic(45, {"{Voc[x], Voc[y]}"}, "AssociationList", renderAssociationList),
      logic(46,
            {"{{{Function, {AssociationList[x..n]}}, ..n}, {{Function, {AssociationList[x..n]}}, ..n}}",
             "Absolute Layout:{{function, {AssociationList[x..n]}}}"},
            "DirectLogic", renderDirectLogic),
      logic(47, {"{ClassTitle, {Voc[x],..n}}"}, "Classifications", renderClassifications),
      logic(48, {"{Field, {{Voc[x], flag},..n}}"}, "Fuzzy Logic", renderFuzzyLogic),
      logic(49, {"{{Type (1),Title,Path,(CommFile)}", "{Type (0), Title, Action, Action,..n}}"}, "Actions",
            renderActions),
      logic(50, {"{{Func, {Voc[x],..n},{...},{...}}, {{Func, {Voc[x],..n},{...},{...}}, {...}}}"}, "Comparative Logic",
            renderComparative),
      logic(51, {"{Title,  {{Voc[x], Degree},..n}, {{Part1, {{Voc[x], Degree},..n}},..n}}"}, "Aspectual Logic",
            renderAspectual),
      logic(52,
            {"{Description, RelFunc, {Voc[x], Voc[y]}, Parameter}", "{Aspect, RelFunc, {Voc[x], Degree}, Parameter}"},
            "Relational Logic", renderRelational),
      logic(53, {"{{Voc[X], Voc[Y]}, {MLFunc, #}, {PMFunc, #}}", "{Voc[X], Value}"}, "Conversional Logic",
            renderConversional),
      logic(54, {"{Aspect, {Title, Part}, {%, Direction, #}, {TickRate, StopVal, ResetVal}}"}, "Quantum Logic",
            renderQuantum),
      logic(55, {"{Statements[i], Statements[o], {Matches[x],..n}}"}, "Responsive Logic", renderWhole),
      logic(56, {"{Voc[x],..n}, {Voc[x],..n}"}, "Matches", renderWhole),
      logic(57, {"{Voc[x], *, ..n}"}, "Statements", renderStatements),
      logic(58, {"{Trait, Aspect, Void/Exists, Parameter}"}, "Abstract Logic", renderAbstract),
      logic(59, {"{Action, (# of Ticks)}"}, "Timed Actions", renderTimedActions),
      logic(60, {"<Raw Code>"}, "Raw Environment Code", renderWhole),
      logic(61, {"{Signal, {{Title, Part, {Aspect, Increase/Decrease, Amount}},..n}}"}, "Planning", renderPlanning),
      logic(62, {"{(Dis)Like, {Aspect, UOSFunc, Parameter}, Strength}"}, "Likes", renderLikes),
      logic(63, {"{{Aspect, UOSFunc, Parameter},  Strength}"}, "Humor", renderHumor),
      logic(64, {"{{Aspect, UOSFunc, Parameter}, Strength}"}, "Fears", renderFears),
      logic(65, {"{{Aspect, UOSFunc, Parameter}, Strength}"}, "Motivations", renderPersonality),
      logic(66, {"{{Aspect, UOSFunc, Parameter}, Strength}"}, "Ethics", renderPersonality),
      logic(67, {"{Opinion, {Aspect, UOSFunc, Parameter}, Strength}"}, "Opinions", renderOpinions),
      logic(68, {"{Title, Type, (Value)}"}, "Conceptual Logic", renderConceptual),
      logic(69, {"{Path, CheckRate, {{Line#, A-Signal, Toggle, Parameters},..n}, Refresh}"}, "Signal Files",
            renderSignalFiles),
      logic(70, {"Word"}, "RecursiveWords", renderWord),
      logic(71, {"{Word, Word}"}, "Associative Logic", renderWordPair),
      logic(72, {"{Title, {{Type, Name},..n}}"}, "Custom Actions", renderCustomActions),
      logic(73, {"(Components 1) <==> (Components 2)"}, "Associative Extension", renderAssociativeExtension),
      logic(74, {"{Title, {Sub-Condition Index(es)}}"}, "Condition Sets", renderConditionSets),
      logic(75, {"{Title, {{Sub-Action Type, Name},..n}}"}, "Effect Sets", renderEffectSets),
      logic(76, {"Title  -  Input"}, "I.L. Extension", renderILExtensions),
      logic(77, {"{ {ESet Title,..n},{CSet Title,..n} }"}, "Omega Logic", renderOmega),
      logic(78, {"Input  -  Int. Func. Title,..n"}, "Inductive Learning", renderInductive),
      logic(79, {"Signal - Toggle State (On,Off)"}, "All Signals", renderActiveSignals),
      logic(80, {"{{Year, Month, Day, Hour, Minute, Second}, {(Inp/Env Log)}}"}, "Short Term Memory", renderMemoryUnit),
      logic(81, {"{{Year, Month, Day, Hour, Minute, Second}, {(Inp/Env Log)}}"}, "Long Term Memory", renderMemoryUnit),
  };
  // The loop takes each row by reference, so the changes land in v itself and not in a copy.
  for (MapView& view : v) {
    if (view.code == 69) {
      view.emptyLineAfterLayout = false;
      view.readsPlanning = true;  // the names of its affected signals
    }
    // Both helpers write false here, so these two codes are the ones for which shownList looks
    // inside the store.
    if (view.code == 80 || view.code == 81) view.countsMemoryUnits = true;
  }
  return v;
}

}  // namespace

const std::vector<MapView>& mapViews() {
  // Built on the first call and kept until the program ends; C++ runs this initialisation once
  // even if several threads arrive together. The vector is const and never grows, so the row
  // pointers that mapViewFor hands out stay valid.
  static const std::vector<MapView> views = buildViews();
  return views;
}

const MapView* mapViewFor(int code) {
  const auto& views = mapViews();
  auto it =
      std::lower_bound(views.begin(), views.end(), code, [](const MapView& view, int c) { return view.code < c; });
  // lower_bound stops at the first row whose code is not below the wanted one, which need not be
  // equal to it. Code 17 finds its own row; code 18 stops at 19, and code 100 runs past 81 to the
  // end, so both give nullptr. The end test comes first because the end iterator must not be
  // dereferenced.
  return it != views.end() && it->code == code ? &*it : nullptr;
}

// Answers a list on every path, so the caller can count the result without checking its kind. The
// list is returned by value while ViewInput holds only a reference to it, so the caller has to
// keep the result alive as long as it renders entries from it.
Value shownList(const Agent& agent, const MapView& view) {
  // The row does not name its table; the map code is the link between the two, and a code without
  // table information shows an empty list.
  const TableInfo* info = tableByMapCode(view.code);
  if (!info) return Value::list();
  const Value& table = agent[info->id];
  // A store is {capacity percent, units}; a damaged one shows no units.
  if (view.countsMemoryUnits) {
    Value units = table[1];
    // With three units in the store this gives a list of 3, where the store itself would count as
    // 2 elements.
    return units.isList() ? units : Value::list();
  }
  return table.isList() ? table : Value::list();
}

}  // namespace quenlor::ui::mapview
