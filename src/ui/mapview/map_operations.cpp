/*
 * Removes entries from, sorts and describes the map in focus, without reading or filling the
 * window itself. The view predicates split the map codes into groups, by which removal and sorting
 * choose between acting and refusing; tableOfView then leads from a code to the agent's own table,
 * which is changed directly. The results tell the caller what to show and whether to compose
 * again, since no message is displayed here. Sorting a location list changes the view state
 * instead of a table and depends on the source pair stored at its extraction.
 */
#include "ui/mapview/map_operations.hpp"

#include <optional>
#include <utility>

#include "core/weighted.hpp"
#include "toolkit/busy_cursor.hpp"

namespace quenlor::ui::mapview {

namespace {

// The pointer leads into the agent itself, so writing through it changes the live table; a code
// without a table gives nullptr, which callers have to test.
Value* tableOfView(Agent& agent, int code) {
  const TableInfo* info = tableByMapCode(code);
  return info ? &agent[info->id] : nullptr;
}

// Used for three cases: nothing selected, a location list in focus, and a line past the end of the
// table.
const Refusal kSelectField{"You must select a Field to remove.", "Can't Remove Link"};

// From this many entries a sort can take longer than a moment (weights that
// are not plain numbers are sorted by the exchange loop itself), so the wait
// cursor shows while it runs.
constexpr std::size_t kLongSortEntries = 5000;

}  // namespace

bool hasPosTag(const Agent& agent, std::int64_t i, const Value& n) {
  const Value& preSyntax = agent[TableId::preSyntax];
  // The test for i below 1 has to come first: a negative i cast to unsigned would turn into a huge
  // number, and i - 1 below would wrap for 0.
  if (i < 1 || static_cast<std::uint64_t>(i) > preSyntax.size()) return false;
  // Reads record, then key pair, then tag: for a record {{12, 3}, 5} the value compared with n is
  // 3.
  return preSyntax[static_cast<std::size_t>(i - 1)][0][1] == n;
}

// Code 5 lies inside the range but is not counted as an Initial List, while 43 lies far outside it
// and is.
bool isInitialListView(int code) { return (code >= 1 && code <= 9 && code != 5) || code == 43; }

// The range 10 to 42 spans 33 codes, and leaving out 18 and 34 gives 31.
bool isRemovableLinkView(int code) { return code >= 10 && code <= 42 && code != 18 && code != 34; }

bool isSortableView(int code) { return isRemovableLinkView(code) || code == 44; }

// The tests run from the general to the particular, and the first that applies decides the
// message. Only a missing selection or a missing map skips the recomposition; the other refusals
// still ask for one, which brings the list up to date.
RemoveResult removeSelectedField(Agent& agent, int focusCode, int selectedLine) {
  if (selectedLine == 0 || focusCode == kNoMapCode) return {kSelectField, false};
  if (isInitialListView(focusCode)) {
    return {{"Cannot remove from an Initial or empty Lists.", "Can't Remove Field"}, true};
  }
  // Positions in a location list are search results and not links of a table, so there is no entry
  // to take out.
  if (focusCode == kLocationListCode) return {kSelectField, true};
  if (!isRemovableLinkView(focusCode)) {
    return {{"Cannot remove Logics or Components from the Map Window."
             "\nPlease remove from the appropriate form in the Logic or\nEnvironment Window.",
             "Can't Remove Logic"},
            true};
  }
  Value* table = tableOfView(agent, focusCode);
  const int entry = selectedLine - 3;  // below "Layout:", the layout and the empty line
  if (!table || entry < 1) return {{}, true};
  // Past this test the table has at least one entry, so size() - 1 below cannot wrap around.
  if (!table->isList() || static_cast<std::size_t>(entry) > table->size()) return {kSelectField, true};
  std::vector<Value> kept;
  kept.reserve(table->size() - 1);
  for (std::size_t i = 0; i < table->size(); ++i) {
    // The entry is left out by its position and not by its value, so an equal entry elsewhere
    // stays and the others keep their order.
    if (i + 1 != static_cast<std::size_t>(entry)) kept.push_back((*table)[i]);
  }
  *table = Value::list(std::move(kept));
  return {{}, true};
}

// Works on the focused map and reports what the caller has to do next. Only the location list and
// the sortable tables are reordered.
SortOutcome sortShownMap(Agent& agent, MapViewState& state, int order) {
  const int code = state.focusCode;
  if (code == kNoMapCode) return SortOutcome::Nothing;
  // Takes in code 5 as well, although isInitialListView does not. The test for no map stands
  // before this one so that it gives Nothing whatever number its code has.
  if (code < 10 || code == 43) return SortOutcome::InitialRefused;
  if (code == kLocationListCode) {
    // Always from the positions as extracted, weighed by the table as it
    // was at the extraction.
    const Value& source = state.locationListSource;
    // Left empty for short lists. When filled, the cursor object lives until the block ends, so it
    // covers the whole sort and goes away even if the sort throws.
    std::optional<toolkit::BusyCursor> busy;
    if (source[1].size() >= kLongSortEntries) busy.emplace();
    // Only the displayed list is replaced. The source pair stays as it was, so sorting ascending
    // and then descending gives the same result as sorting descending at once.
    state.locationList = sortIndicesByWeight(source[0], source[1], Value(order));
    return SortOutcome::Recompose;
  }
  // Views that are not sortable, such as 18, 34 or 45, fall through to the recomposition with
  // their table unchanged.
  if (isSortableView(code)) {
    if (Value* table = tableOfView(agent, code)) {
      std::optional<toolkit::BusyCursor> busy;
      if (table->size() >= kLongSortEntries) busy.emplace();
      *table = sortByWeight(std::move(*table), Value(order));
    }
  }
  return SortOutcome::Recompose;
}

namespace {

// Fragments the descriptions share.
constexpr std::string_view kInitialList = "This is an Initial List, and is used in\n";
constexpr std::string_view kLogics = "the Logics of the Quenlor.";
constexpr std::string_view kExpected = "is expected.  ";
// Has the same words as kAidsAnd but breaks the line before "and" instead of after it; which one a
// description takes decides how its lines fall in the message box.
constexpr std::string_view kAids = "This aids in the logic engine's propability\nand recognition functions.";
constexpr std::string_view kAidsAnd = "This aids in the logic engine's propability and\nrecognition functions.";
// Starts with a blank because the table name is put directly in front, and ends the line so that
// the next fragment starts a new one.
constexpr std::string_view kRecords = " records the corrilations between\n";

// The views are copied into the result before the call returns, so passing parts of temporaries is
// fine here. No separator is added: each part brings its own blanks and line breaks.
std::string join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view p : parts) text += p;
  return text;
}

// Puts the ending shared by the Initial Lists after the two given parts, so the second part has to
// end its own line.
std::string initial(std::string_view name, std::string_view first, std::string_view second) {
  return join({name, first, second, kInitialList, kLogics});
}

}  // namespace

Description mapDescription(int code) {
  // Computed for every code before the switch. A code without a table gives an empty name, which
  // is why the special cases and the default write out their titles.
  const std::string n = [code] {
    const TableInfo* info = tableByMapCode(code);
    return info ? std::string(info->name) : std::string();
  }();
  const std::string r = n + std::string(kRecords);
  switch (code) {
    // clang-format off
    case kNoMapCode:
      return {"No map is currently being displayed.\nTo view information on a map,\nfirst select it in the 'Maps' Menu.",
              "No Map Selected"};
    case kLocationListCode:
      return {"A Location List holds all of the results\nfor searches performed on Link Lists.", "Location Lists"};
    case 1: return {initial(n, " records the input positions\n", "introduced to the Quenlor in any given instance.\n"), n};
    case 2: return {initial(n, " records the quantity of inputs\n", "introduced to the Quenlor in any given instance.\n"), n};
    case 3: return {initial(n, " records the quantity of inputs\n", "introduced to the Quenlor in any given response.\n"), n};
    case 4: return {initial(n, " records the usage of Syntax types\n", "introduced to the Quenlor in any given instance.\n"), n};
    case 6: return {initial(n, " records the Semantics of inputs\n", "introduced to the Quenlor in any given instance.\n"), n};
    case 7: return {initial(n, " records all Sentence Forms\n", "introduced to the Quenlor in any given instance.\n"), n};
    case 8: return {initial(n, " records all corrilations between\n", "Syntax Types and Inputs.\n"), n};
    case 9:
      // Does not use initial(), because the shared sentence starts in the middle of a line here
      // and needs its break at another place.
      return {join({n, " records all inputs introduced\n", "to the Quenlor.  ", "This is an Initial List,\nand is used in ",
                    kLogics}),
              n};
    case 43: return {initial(n, " records all inputs introduced\n", "to the Quenlor in any given instance.\n"), n};
    case 10: return {join({r, "Input Positions and whether or not a response\n", kExpected, kAids}), n};
    case 11: return {join({r, "Input Positions and the Semantics of the\n", "inputs.  ", kAids}), n};
    case 12: return {join({r, "Input Quantities and the Positions of the\n", "inputs.  ", kAids}), n};
    case 13:
      return {join({r, "Input and the Output Quantities.  ",
                    "This aids\nin the logic engine's propability and\nrecognition functions."}),
              n};
    case 14:
      return {join({r, "Input Quantities and whether or not a response\n", kExpected,
                    "This aids in the logic engine's propability\nandrecognition functions."}),
              n};
    case 15: return {join({r, "Input Quantities and the Semantics of the\n", "inputs.  ", kAids}), n};
    case 16: return {join({r, "Output Quantites and their Positions.\n", kAids}), n};
    case 17: return {join({r, "Output Quantities and whether or not a response\n", kExpected, kAids}), n};
    case 19: return {join({r, "Output Quantities and the Semantics of the\n", "inputs.  ", kAids}), n};
    case 20: return {join({r, "Semantics and whether or not a response is\n", kExpected, kAids}), n};
    case 21: return {join({r, "the Sentence Forms and the Input Positions.\n", kAidsAnd}), n};
    case 22: return {join({r, "the Sentence Forms and the Input Quantities.\n", kAidsAnd}), n};
    case 23: return {join({r, "the Sentence Forms and the Output Quantities.\n", kAidsAnd}), n};
    case 24: return {join({r, "the Sentence Forms and whether or not a response\n", kExpected, kAids}), n};
    case 25: return {join({r, "the Sentence Forms and the Semantics.\n", kAidsAnd}), n};
    case 26: return {join({r, "the Syntax and the Input Positions.\n", kAidsAnd}), n};
    case 27: return {join({r, "the Syntax and the Input Quantities.\n", kAidsAnd}), n};
    case 28: return {join({r, "the Syntax and the Output Quantities.\n", kAidsAnd}), n};
    case 29:
      return {join({r, "the Syntax and whether or not a response\n", kExpected,
                    "This aids in the logic engine's\npropability and recognition functions."}),
              n};
    case 30:
      return {join({r, "the Syntax and the Semantics.  ",
                    "This \naids in the logic engine's propability and\nrecognition functions."}),
              n};
    case 31:
      return {join({r, "the Syntax and the Sentence Forms.  ",
                    "This\naids in the logic engine's propability and\nrecognition functions."}),
              n};
    case 32:
      return {join({r, "the Inputs and the Input Quantities.  ",
                    "This\naids in the logic engine's propability and\nrecognition functions."}),
              n};
    case 33: return {join({r, "the Inputs and the Output Quantities.\n", kAids}), n};
    case 35: return {join({r, "the Inputs and whether or not a response\n", kExpected, kAidsAnd}), n};
    case 36: return {join({r, "the Inputs and the Sentence Forms.  ", kAidsAnd}), n};
    case 37: return {join({r, "the Inputs and the Syntax.  ", kAidsAnd}), n};
    case 38: return {join({r, "the Input and Output words.  ", kAidsAnd}), n};
    case 39: return {join({r, "the Input and Output Syntax.  ", kAidsAnd}), n};
    case 40: return {join({r, "the Input and Output Sentence Forms.  ", kAidsAnd}), n};
    case 41: return {join({r, "the Input and Output Positions.  ", kAidsAnd}), n};
    case 42:
      // The title below is written out here, while the other link maps take theirs from n.
      return {join({r, "the Input and Output Semantics.  This\n",
                    "aids in the logic engine's propability and\nrecognition functions."}),
              "IOSemantics"};
    // Reached by the codes without a case of their own: 5, 18, 34, 44 and those above.
    default:
      return {join({"To view information on the Environment, Logics,\n", "and their components, refer to the readme\n",
                    "file (under the 'Help' Menu in the Automap Window)."}),
              "Logics and Components"};
      // clang-format on
  }
}

}  // namespace quenlor::ui::mapview
