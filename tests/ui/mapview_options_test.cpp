// The Map Viewer's options on the shown map: removing the selected link,
// sorting by weight and the map descriptions, driven through the menu items.

#include <gtest/gtest.h>

#include "core/print_notation.hpp"
#include "core/weighted.hpp"
#include "toolkit/prompter.hpp"
#include "ui/mapview/map_operations.hpp"
#include "ui/mapview_fixture.hpp"
#include "value_support.hpp"

namespace quenlor::ui::mapview {
namespace {

using namespace testing;
namespace ms = toolkit::message_style;
using toolkit::MessageRequest;

// Builds a record in the shape the link tables hold, with the weight given in steps: link(3, 3, 1)
// is {{3, 3}, kWeightStep} and is shown as {{3, 3}, 1e-250}.
Value link(int a, int b, double steps) { return L({L({a, b}), steps * kWeightStep}); }

class MapViewerOptions : public MapViewerWindow {
 protected:
  // Clears the log and the prompter last, because the compose logs a line of its own that would
  // otherwise add one to the counts taken after a pick.
  void show(int code) {
    viewer->state.focusCode = code;
    viewer->compose();
    app.workbench.log.clear();
    prompter.clear();
  }
  void pick(std::string_view handler, int line = 0) {
    if (line > 0) td::selectItem(list, line);
    toolkit::getHandler(item(handler), toolkit::Event::Click)(toolkit::EventInfo{item(handler)});
  }
  Value& table(TableId id) { return app.workbench.agent[id]; }
};

TEST_F(MapViewerOptions, RemovingTheSelectedLinkOrRefusing) {
  const Value e1 = link(1, 2, 1), e2 = link(2, 3, 2), e3 = link(3, 1, 3);
  const std::string logic =
      "Cannot remove Logics or Components from the Map Window.\nPlease remove from the appropriate form in the "
      "Logic or\nEnvironment Window.";
  struct Case {
    int code;
    int line;  // 0: nothing selected
    Value expectedVocSyn;
    std::string text, title;
    bool recomposed;
  };
  const Case cases[] = {
      {37, 5, L({e1, e3}), "", "", true},
      {37, 4, L({e2, e3}), "", "", true},
      {37, 6, L({e1, e2}), "", "", true},
      {37, 2, L({e1, e2, e3}), "", "", true},  // a header line: nothing, silently
      {37, 0, L({e1, e2, e3}), "You must select a Field to remove.", "Can't Remove Link", false},
      {9, 4, L({e1, e2, e3}), "Cannot remove from an Initial or empty Lists.", "Can't Remove Field", true},
      {43, 3, L({e1, e2, e3}), "Cannot remove from an Initial or empty Lists.", "Can't Remove Field", true},
      {44, 4, L({e1, e2, e3}), logic, "Can't Remove Logic", true},
      {46, 4, L({e1, e2, e3}), logic, "Can't Remove Logic", true},
      {kLocationListCode, 3, L({e1, e2, e3}), "You must select a Field to remove.", "Can't Remove Link", true},
      {kNoMapCode, 1, L({e1, e2, e3}), "You must select a Field to remove.", "Can't Remove Link", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " line " + std::to_string(c.line));
    table(TableId::VocSyn) = L({e1, e2, e3});
    // Holds the same links as VocSyn, so a removal that went to the wrong table would show up in
    // the check on IOSameSent below.
    table(TableId::IOSameSent) = L({e1, e2, e3});
    viewer->state.locationList = L({1, 2});
    show(c.code);
    pick("removeopt", c.line);
    EXPECT_VALUE(table(TableId::VocSyn), c.expectedVocSyn);
    EXPECT_VALUE(table(TableId::IOSameSent), L({e1, e2, e3}));
    EXPECT_EQ(logCount("Compose Map Viewer Display"), c.recomposed ? 1 : 0);
    if (c.text.empty()) {
      EXPECT_EQ(prompter.messageCount(), 0u);
    } else {
      ASSERT_EQ(prompter.messageCount(), 1u);
      EXPECT_EQ(prompter.lastMessage().text, c.text);
      EXPECT_EQ(prompter.lastMessage().title, c.title);
      EXPECT_EQ(logCount("Message Box"), 1);
    }
  }
  // The last entry, then the only one: the table empties.
  table(TableId::VocSyn) = L({e1});
  show(37);
  pick("removeopt", 4);
  EXPECT_VALUE(table(TableId::VocSyn), Value::list());
  EXPECT_EQ(shown(), (Lines{"Layout:", "{{Voc[x], Syn[x]}, Weight}", ""}));
}

TEST_F(MapViewerOptions, ALineLeftFromALongerTableRemovesNothing) {
  table(TableId::VocSyn) = L({link(1, 1, 1), link(2, 2, 1), link(3, 3, 1)});
  show(37);
  td::selectItem(list, 6);
  table(TableId::VocSyn) = L({link(1, 1, 1)});  // shrunk behind the viewer's back
  pick("removeopt");
  EXPECT_VALUE(table(TableId::VocSyn), L({link(1, 1, 1)}));
  EXPECT_EQ(prompter.lastMessage().text, "You must select a Field to remove.");
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 1);
  // With "&Messages On" off a refusal is only logged.
  app.workbench.messages.messagesOn = 0;
  prompter.clear();
  show(9);
  pick("removeopt", 4);
  EXPECT_EQ(prompter.messageCount(), 0u);
  EXPECT_EQ(logCount("Message Box"), 1);
}

// Sorting rewrites the agent's table and then composes the view. Weights 2, 2, 1, 5 for a, b, c, d
// come out ascending as c, b, a, d: the two equal weights change places, so the expected order
// also rests on how ties fall.
TEST_F(MapViewerOptions, SortingTheShownLinksByWeight) {
  const Value a = link(1, 1, 2), b = link(2, 2, 2), c = link(3, 3, 1), d = link(4, 4, 5);
  table(TableId::VocSyn) = L({a, b, c, d});
  show(37);
  pick("sortAscend");
  EXPECT_VALUE(table(TableId::VocSyn), L({c, b, a, d}));
  EXPECT_EQ(shown()[3], "{{3, 3}, 1e-250}");
  pick("sortDescend");
  // The expected value comes from the core sort with order 2, applied to the table as the first
  // sort left it and not to a, b, c, d.
  EXPECT_VALUE(table(TableId::VocSyn), sortByWeight(L({c, b, a, d}), Value(2)));
  EXPECT_EQ(viewer->sortOrder, 2);
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 2);

  // IOSameSent sorts; a logic view does not, but is recomposed.
  table(TableId::IOSameSent) = L({a, c});
  show(44);
  pick("sortAscend");
  EXPECT_VALUE(table(TableId::IOSameSent), L({c, a}));
  // These records hold one number and no weight. They stand in descending order, so an ascending
  // sort that took them in would swap them.
  table(TableId::Statements) = L({L({3}), L({1})});
  show(57);
  pick("sortAscend");
  EXPECT_VALUE(table(TableId::Statements), L({L({3}), L({1})}));
  EXPECT_EQ(logCount("Compose Map Viewer Display"), 1);

  // No map: nothing at all.
  show(kNoMapCode);
  pick("sortAscend");
  EXPECT_EQ(app.workbench.log.text(), "");
}

// The view is composed again although the sort is refused. The box leaves no "Message Box" line
// here, whereas a refused removal logs one.
TEST_F(MapViewerOptions, InitialListsAreNotSortedAndTheRefusalIsNotLogged) {
  for (int code : {9, 43, 1}) {
    SCOPED_TRACE(code);
    Value before = table(TableId::Vocabulary);
    show(code);
    pick("sortDescend");
    EXPECT_VALUE(table(TableId::Vocabulary), before);
    ASSERT_EQ(prompter.messageCount(), 1u);
    EXPECT_EQ(prompter.lastMessage().text, "Cannot Sort an Initial List.");
    EXPECT_EQ(prompter.lastMessage().title, "Can't Sort List");
    EXPECT_EQ(prompter.lastMessage().style & ms::kIconMask, ms::kIconStop);
    EXPECT_EQ(logCount("Message Box"), 0);
    EXPECT_EQ(logCount("Compose Map Viewer Display"), 1);
  }
  app.workbench.messages.messagesOn = 0;
  show(9);
  pick("sortAscend");
  EXPECT_EQ(prompter.messageCount(), 0u);
}

// The sort starts from the links and positions saved at the extraction, not from the list on show.
// With weights 1, 1, 0, ascending gives {3, 2, 1}, the tied 1 and 2 reversed. A second ascending
// sort gives the same; had it started from {3, 2, 1}, the tie would have turned again to {3, 1,
// 2}.
TEST_F(MapViewerOptions, TheLocationListSortsFromItsExtractedPositions) {
  // Positions 1, 2, 3 weighing 1, 1 and 0 at the extraction.
  const Value extracted = L({link(1, 1, 1), link(2, 2, 1), link(3, 3, 0)});
  viewer->state.locationListSource = L({extracted, L({1, 2, 3})});
  viewer->state.locationList = L({1, 2, 3});
  table(TableId::VocSyn) = Value::list();  // later changes do not reach the sort
  show(kLocationListCode);
  pick("sortAscend");
  EXPECT_VALUE(viewer->state.locationList, L({3, 2, 1}));
  pick("sortAscend");
  EXPECT_VALUE(viewer->state.locationList, L({3, 2, 1}));
  pick("sortDescend");
  EXPECT_VALUE(viewer->state.locationList, L({2, 1, 3}));
  EXPECT_EQ(shown(), (Lines{"Layout:", "Link Location(s):", "2", "1", "3"}));
}

// Each description is asked for twice, through the two controls bound to "whatsthis". No map and a
// location list have texts of their own, and codes 44, 46 and 81 share one.
TEST_F(MapViewerOptions, DescriptionsExplainTheShownMap) {
  const std::string logics =
      "To view information on the Environment, Logics,\nand their components, refer to the readme\nfile (under "
      "the 'Help' Menu in the Automap Window).";
  struct Case {
    int code;
    std::string text, title;
  };
  const Case cases[] = {
      {kNoMapCode,
       "No map is currently being displayed.\nTo view information on a map,\nfirst select it in the 'Maps' Menu.",
       "No Map Selected"},
      {kLocationListCode, "A Location List holds all of the results\nfor searches performed on Link Lists.",
       "Location Lists"},
      {9,
       "Vocabulary records all inputs introduced\nto the Quenlor.  This is an Initial List,\nand is used in the Logics "
       "of the Quenlor.",
       "Vocabulary"},
      {8,
       "Syntax records all corrilations between\nSyntax Types and Inputs.\nThis is an Initial List, and is used "
       "in\nthe Logics of the Quenlor.",
       "Syntax"},
      {1,
       "InputPositions records the input positions\nintroduced to the Quenlor in any given instance.\nThis is an "
       "Initial List, and is used in\nthe Logics of the Quenlor.",
       "InputPositions"},
      {20,
       "SemResp records the corrilations between\nSemantics and whether or not a response is\nis expected.  This "
       "aids in the logic engine's propability\nand recognition functions.",
       "SemResp"},
      {14,
       "IQuanResp records the corrilations between\nInput Quantities and whether or not a response\nis expected.  "
       "This aids in the logic engine's propability\nandrecognition functions.",
       "IQuanResp"},
      {30,
       "SynSem records the corrilations between\nthe Syntax and the Semantics.  This \naids in the logic engine's "
       "propability and\nrecognition functions.",
       "SynSem"},
      {42,
       "IOSem records the corrilations between\nthe Input and Output Semantics.  This\naids in the logic engine's "
       "propability and\nrecognition functions.",
       "IOSemantics"},
      {29,
       "SynResp records the corrilations between\nthe Syntax and whether or not a response\nis expected.  This "
       "aids in the logic engine's\npropability and recognition functions.",
       "SynResp"},
      {44, logics, "Logics and Components"},
      {46, logics, "Logics and Components"},
      {81, logics, "Logics and Components"},
  };
  app.workbench.messages.messagesOn = 0;  // descriptions show all the same
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    show(c.code);
    // The menu item and its pop-up twin give the same box.
    std::vector<Id> twins;
    for (const Binding& b : viewer->bindings)
      if (b.kind == toolkit::Event::Click && b.handler == "whatsthis") twins.push_back(b.control);
    ASSERT_EQ(twins.size(), 2u);
    toolkit::getHandler(twins[1], toolkit::Event::Click)(toolkit::EventInfo{twins[1]});
    // Kept in an object of its own, since the pick that follows makes another message the last
    // one.
    MessageRequest fromPopup = prompter.lastMessage();
    pick("whatsthis");
    ASSERT_EQ(prompter.messageCount(), 2u);
    EXPECT_EQ(fromPopup.text, prompter.lastMessage().text);
    EXPECT_EQ(prompter.lastMessage().text, c.text);
    EXPECT_EQ(prompter.lastMessage().title, c.title);
    EXPECT_EQ(prompter.lastMessage().style & ms::kIconMask, ms::kIconQuestion);
    EXPECT_EQ(logActions().front(), "Display Map Information");
    EXPECT_EQ(logCount("Message Box"), 0);
    EXPECT_EQ(logCount("Display Map Information"), 2);
  }
  // Every table with a description is titled with its own name but IOSem.
  for (int code = 1; code <= 43; ++code) {
    // 42 has its row above: its title is "IOSemantics" while its text begins with "IOSem records".
    if (code == 5 || code == 18 || code == 34 || code == 42) continue;
    EXPECT_EQ(mapDescription(code).title, tableByMapCode(code)->name) << code;
    EXPECT_TRUE(mapDescription(code).text.starts_with(std::string(tableByMapCode(code)->name) + " records")) << code;
  }
}

TEST(MapViewerServices, TheShownMapAndPreSyntaxTags) {
  MapViewState state;
  state.focusCode = 37;
  EXPECT_TRUE(isMapShown(state, 37));
  EXPECT_FALSE(isMapShown(state, 9));
  Agent agent;
  // hasPosTag counts records from 1 and looks at the second number of the pair: record 1 is {2,
  // 15}, so position 1 has tag 15 although its pair begins with 2. Tag 5 matches the stored 5.0,
  // so numbers compare by value.
  agent[TableId::preSyntax] = L({L({L({2, 15}), kWeightStep}), L({L({1, 5.0}), kWeightStep})});
  EXPECT_TRUE(hasPosTag(agent, 1, Value(15)));
  EXPECT_TRUE(hasPosTag(agent, 2, Value(5)));
  EXPECT_FALSE(hasPosTag(agent, 2, Value(15)));
  // With two records, 0, 3 and -1 lie outside on either side and must give false.
  for (std::int64_t outside : {0, 3, -1}) EXPECT_FALSE(hasPosTag(agent, outside, Value(15))) << outside;
}

}  // namespace
}  // namespace quenlor::ui::mapview
