// The Map Viewer's controls and menus, in creation order.

#include "ui/mapview/map_viewer.hpp"

namespace quenlor::ui::mapview {

using toolkit::Kind;
namespace st = toolkit::style;

// The rows are built at the first call, and later calls hand out the same vector, so a caller may
// keep the reference. The rectangles are starting positions. For the list and the "Total Fields in
// Map:" label, layOutMapViewer replaces them with those of mapViewerLayout once the window is
// open, so a lasting move of either control has to be made there as well. No layout moves the band
// strip or the "Current Map:" label, so for those two the numbers here are final.
const std::vector<ControlRow>& mapViewerControls() {
  // A row reads kind, text, x, y, width and height, then the style and the id where the control
  // has them. The list and the count label need their ids because a layout moves them after
  // creation.
  static const std::vector<ControlRow> rows = {
      {Kind::BandStrip, "", 0, 0, 250, 20},
      {Kind::LText, "Current Map:", 10, 5, 200, 17, 0, kCurrentMapLabel},
      {Kind::List, "", 10, 25, 240, 93, st::kExtendedSelection, names::kMapViewerList, "MW_pop"},
      {Kind::LText, "Total Fields in Map:", 10, 115, 200, 20, 0, names::kMapViewerCountLabel},
  };
  return rows;
}

// Reads no App state: the caller passes the current mapViewerNormalLayout in, and gets a reference
// to one of two constants that stay valid between calls. The list and label rectangles are
// measured inside the window, so moving the window rectangle leaves them unchanged, but resizing
// it means checking that they still fit.
const MapViewerLayout& mapViewerLayout(bool normal) {
  // y -4, not 0: the normal layout sits a little above the screen's top.
  static const MapViewerLayout normalLayout = {{0, -4, 267, 180}, {10, 27, 230, 90}, false, {10, 112, 200, 20}};
  // The rectangles read x, y, width, height and have to agree with one another. The list ends at
  // 10 + 580 = 590, inside the width of 600, and at 30 + 360 = 390 downwards, which leaves 10
  // above the count label at 400. This is the layout that asks for the list to be repainted as it
  // moves.
  static const MapViewerLayout largeLayout = {{25, 25, 600, 485}, {10, 30, 580, 360}, true, {10, 400, 200, 20}};
  // False picks the large layout, so mapViewerLayout(false).list is {10, 30, 580, 360}, against
  // {10, 27, 230, 90} for true.
  return normal ? normalLayout : largeLayout;
}

// The menu tree is written flat, parents before children: the first number is the depth, and a row
// belongs to the nearest row above it that is one level shallower. "&Likes" at depth 4 thus hangs
// under "&Personality" (3), "&Components" (2), "Lo&gics" (1) and "&Maps" (0). Moving a row without
// its children, or changing one depth alone, hangs items under another parent.
const std::vector<MenuRow>& mapViewerMenus() {
  // After the depth and text come the handler name, true for a row that opens a submenu, an id
  // where code must reach the item later, and the focus code of a view toggle. Rows that open a
  // submenu and the "-" separators have an empty handler name. The save item, for instance, has an
  // id because saveMimicInputToggle sets its check mark through it.
  static const std::vector<MenuRow> rows = {
      {0, "&File", "", true},
      {1, "Loa&d Mimic Input", "lqnm"},
      {1, "&Save Mimic Input", "sqnm", false, kSaveMimicInputItem},

      {0, "&Maps", "", true},
      {1, "&Initial Lists", "", true},
      {2, "Input &Positions", "toggleMapIPos", false, {}, 1},
      {2, "&Input Quantities", "toggleMapIQuan", false, {}, 2},
      {2, "&Output Quantities", "toggleMapOQuan", false, {}, 3},
      {2, "preSynta&x", "toggleMappre", false, {}, 4},
      {2, "Sa&meSent", "toggleMapSameSent", false, {}, 43},
      {2, "Sema&ntics", "toggleMapSem", false, {}, 6},
      {2, "&Sentence Forms", "toggleMapSent", false, {}, 7},
      {2, "S&yntax", "toggleMapSyntax", false, {}, 8},
      {2, "&Vocabulary", "toggleMapVocabulary", false, {}, 9},
      {1, "I/&O Comparison", "", true},
      {2, "Input/Output &Input Positions", "toggleIO_IPos", false, {}, 41},
      {2, "Input/Output &Quantities", "toggleMapIOQuan", false, {}, 13},
      {2, "Input/Output &SameSent", "toggleIO_SameSent", false, {}, 44},
      {2, "Input/Output Se&mantics", "toggleIO_Sem", false, {}, 42},
      {2, "Input/Output Se&ntence Forms", "toggleIO_SF", false, {}, 40},
      {2, "Input/Output S&yntax", "toggleIO_Syn", false, {}, 39},
      {2, "Input/Output &Vocabulary", "toggleIO_Voc", false, {}, 38},
      {1, "&Link Lists", "", true},
      {2, "Input &Positions", "", true},
      {3, "&Input Positions/Response Expected", "toggleIPOSRESP", false, {}, 10},
      {3, "I&nput Positions/Semantics", "toggleIPOSSEM", false, {}, 11},
      {2, "&Input Quantities", "", true},
      {3, "&Input Quantities/Input Positions", "toggleMapIQuanIPos", false, {}, 12},
      {3, "I&nput Quantities/Response Expected", "toggleMapIQuanResp", false, {}, 14},
      {3, "In&put Quantities/Semantics", "toggleMapIQuanSem", false, {}, 15},
      {2, "&Output Quantities", "", true},
      {3, "&Output Quantities/Input Positions", "toggleMapOQuanIPos", false, {}, 16},
      {3, "O&utput Quantities/Response Expected", "toggleMapoQuanResp", false, {}, 17},
      {3, "Ou&tput Quantities/Semantics", "toggleMapOQuanSem", false, {}, 19},
      {2, "&Semantics", "", true},
      {3, "&Semantics/Response Expected", "toggleMapSemResp", false, {}, 20},
      {2, "Sentence &Forms", "", true},
      {3, "&Sentence Forms/Input Positions", "toggleMapSentFormIPos", false, {}, 21},
      {3, "S&entence Forms/Input Quantities", "toggleMapSentFormIQuan", false, {}, 22},
      {3, "Se&ntence Forms/Output Quantities", "toggleMapSentFormOQuan", false, {}, 23},
      {3, "Sen&tence Forms/Response Expected", "toggleMapSentFormResp", false, {}, 24},
      {3, "Sent&ence Forms/Semantics", "toggleMapSentFormSem", false, {}, 25},
      {2, "S&yntax", "", true},
      {3, "&Syntax/Input Positions", "toggleMapSynIPos", false, {}, 26},
      {3, "S&yntax/Input Quantities", "toggleMapSynIQuan", false, {}, 27},
      {3, "Sy&ntax/Output Quantities", "toggleMapSynOQuan", false, {}, 28},
      {3, "Syn&tax/Response Expected", "toggleMapSynResp", false, {}, 29},
      {3, "Synt&ax/Semantics", "toggleMapSynSem", false, {}, 30},
      {3, "Synta&x/Sentence Forms", "toggleMapSynSentForm", false, {}, 31},
      {2, "&Vocabulary", "", true},
      {3, "&Vocabulary/Input Quantities", "toggleMapVocIQuan", false, {}, 32},
      {3, "V&ocabulary/Output Quantities", "toggleMapVocOQuan", false, {}, 33},
      {3, "Vo&cabulary/Response Expected", "toggleMapVocResp", false, {}, 35},
      {3, "Voc&abulary/Sentence Forms", "toggleMapVocSentForm", false, {}, 36},
      {3, "Voca&bulary/Syntax", "toggleMapVocSyn", false, {}, 37},
      {1, "-", ""},
      {1, "&Environment", "", true},
      {2, "&Raw Environment Code", "toggleRaw", false, {}, 60},
      {2, "Signal &Files", "toggleSignalFiles", false, {}, 69},
      {2, "&Timed Actions", "toggleTimedActions", false, {}, 59},
      {2, "-", ""},
      {2, "&Long Term Memory", "toggleLTM", false, {}, 81},
      {2, "&Short Term Memory", "toggleSTM", false, {}, 80},
      {1, "Lo&gics", "", true},
      {2, "&Components", "", true},
      {3, "Extensions", "", true},
      {4, "&Actions", "toggleMapActionExt", false, {}, 72},
      {4, "As&sociative", "toggleMapAssocExt", false, {}, 73},
      {4, "&Conditons", "toggleMapConditionsExt", false, {}, 74},
      {4, "&Effects", "toggleMapEffectsExt", false, {}, 75},
      {4, "&Inductive Learning", "toggleMapILExt", false, {}, 76},
      {3, "&Personality", "", true},
      {4, "&Ethics", "toggleMapEthics", false, {}, 66},
      {4, "&Fears", "toggleMapFears", false, {}, 64},
      {4, "&Humor", "toggleMapHumor", false, {}, 63},
      {4, "&Likes", "toggleMapLikes", false, {}, 62},
      {4, "&Motivations", "toggleMapMotivations", false, {}, 65},
      {4, "&Opinions", "toggleMapOpinions", false, {}, 67},
      {3, "-", ""},
      {3, "&All Signals", "toggleMapAllSig", false, {}, 79},
      {3, "Association&List", "toggleMapAList", false, {}, 45},
      {3, "&Matches", "toggleMapMatches", false, {}, 56},
      {3, "&RecursiveWords", "toggleMapRecursive", false, {}, 70},
      {3, "&Statements", "toggleMapStatements", false, {}, 57},
      {2, "&First Order", "", true},
      {3, "Act&ions", "toggleMapActions", false, {}, 49},
      {3, "Aspect&ualLogic", "toggleMapAspectual", false, {}, 51},
      {3, "&Classifications", "toggleMapClass", false, {}, 47},
      {3, "Conv&ersionalLogic", "toggleMapConvert", false, {}, 53},
      {3, "&DirectLogic", "toggleMapDir", false, {}, 46},
      {2, "&Propositional", "", true},
      {3, "A&bstractLogic", "toggleMapAbstract", false, {}, 58},
      {3, "&AssociativeLogic", "toggleMapAssociative", false, {}, 71},
      {3, "Co&mparativeLogic", "toggleMapComparative", false, {}, 50},
      {3, "Co&nceptualLogic", "toggleMapConcept", false, {}, 68},
      {3, "&FuzzyLogic", "toggleMapFuzz", false, {}, 48},
      {3, "&Planning", "toggleMapPlanning", false, {}, 61},
      {3, "&QuantumLogic", "toggleMapQuantum", false, {}, 54},
      {3, "&RelationalLogic", "toggleMapRelational", false, {}, 52},
      {3, "Re&sponsiveLogic", "toggleMapResponsive", false, {}, 55},
      {2, "-", ""},
      {2, "&Inductive Learning", "toggleMapInductive", false, {}, 78},
      {2, "&OmegaLogic", "toggleMapOmega", false, {}, 77},

      {0, "&Options", "", true},
      {1, "&Link Manipulation", "", true},
      {2, "&Add Link", "addopt", false, kAddLinkItem},
      {2, "&Remove (Selected) Link", "removeopt", false, kRemoveSelectedLinkItem},
      {2, "Remove Link By &Parameters", "removeParamopt"},
      {2, "-", ""},
      {2, "Sort By &Weight", "", true},
      {3, "&Ascending", "sortAscend"},
      {3, "&Descending", "sortDescend"},
      {1, "-", ""},
      {1, "Extract Lo&cation List", "viewllist"},
      {1, "-", ""},
      {1, "Large &Viewer", "open_MapWin1", false, names::kMapViewerLargeItem},
      {1, "Vie&w Real-Time", "togglemapViewActiveMap", false, names::kMapViewerRealTimeItem},

      {0, "&Help", "", true},
      {1, "&Map Description", "whatsthis"},
      {1, "&Window Help", "MapWindowhelp"},

      {0, "&Close", "", true},
      {1, "&Close Window", "close_MapWindow"},
  };
  // Items are bound by name, so the spelling in the third column must match the registered name
  // exactly, uneven capitals included, as in "toggleMappre" and "toggleMapoQuanResp". The codes
  // identify views and do not follow the row order: "&Ethics" is 66 while "&Fears" below it is 64.
  // Rows can therefore be reordered within their submenu, but their codes must travel with them.
  return rows;
}

// The popup repeats four items of the menu bar under the same handler names, so choosing an item
// in either place runs the same routine. Renaming a handler means changing both tables.
const std::vector<MenuRow>& mapViewerPopupMenu() {
  // All rows are at depth 0, so the popup has no submenus. They have no ids, so a check mark or
  // state set through a menu bar id does not address them.
  static const std::vector<MenuRow> rows = {
      {0, "Map Description", "whatsthis"}, {0, "-", ""}, {0, "Add Link", "addopt"},
      {0, "Remove Link", "removeopt"},     {0, "-", ""}, {0, "Location List", "viewllist"},
  };
  return rows;
}

}  // namespace quenlor::ui::mapview
