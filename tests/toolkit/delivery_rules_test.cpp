// Where Qt's own behaviour differs from what the program expects, the toolkit
// mends it. One row per rule: each builds its controls in a fresh window,
// acts as the user (or the program) would, and checks what the handlers saw.

#include <functional>

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

// Runs a table of named lambdas as one parameterised GoogleTest suite about which events the
// toolkit raises and what state its controls keep. For each Rule, Hold makes the window and hands
// its id to the rule's run, and the instantiation at the end names the test after the rule. The
// rules change controls in two ways, by toolkit calls such as setIndex and by testdriver input
// such as td::click, because several of them turn on the difference: a change by code raises no
// event, the same change by input does.
struct Rule {
  // Ends up as the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Returns void because the ASSERT_ macros leave the function they stand in without a value.
  std::function<void(Id window)> run;
};

class DeliveryRules : public ToolkitTest, public ::testing::WithParamInterface<Rule> {};

TEST_P(DeliveryRules, Hold) {
  Id w = window("Rules", 60, 60, 400, 300);
  // A failed ASSERT_ inside a rule leaves only the rule's lambda, so code added after this call
  // would still run.
  GetParam().run(w);
}

const Rule kRules[] = {
    {"MenuCheckItemKeepsTheHandlersOwnToggle",
     [](Id w) {
       Id menu = createEx(Kind::Menu, "&Options", w, 0, 0, 0, 0);
       Id item = createEx(Kind::MenuItem, "&Power Performance Mode", menu, 0, 0, 0, 0);
       std::vector<bool> seen;
       setHandler(item, Event::Click, [&](const EventInfo&) {
         // Read before the flip, to show whether the click itself moved the mark. The first click
         // sees false and sets true, the second sees true and sets false. A toggle made ahead of
         // the handler, as Qt makes for checkable actions, would put true first and the handler
         // would then undo it.
         seen.push_back(getCheckState(item));
         setCheckState(item, !getCheckState(item));  // the program flips it itself
       });
       td::click(item);
       td::click(item);
       EXPECT_EQ(seen, (std::vector<bool>{false, true}));
       EXPECT_FALSE(getCheckState(item));
     }},
    {"ComboStaysUnchosenWhenItemsAreAdded",
     [](Id w) {
       Id combo = createEx(Kind::Combo, "", w, 10, 10, 120, 100);
       EventLog log;
       log.watch(combo, Event::Change);
       addListItem(combo, "Second");
       addListItem(combo, "Minute");
       // Positions count from 1, and 0 means nothing is chosen. Qt's combo box by itself selects
       // the first item added to an empty one.
       EXPECT_EQ(getIndex(combo), 0);
       EXPECT_EQ(td::shownSelection(combo), 0);
       EXPECT_EQ(getText(combo), "");
       td::selectItem(combo, 2);
       EXPECT_EQ(getIndex(combo), 2);
       // The log was watching before the items were added, so a total of one also shows that
       // adding them raised no Change.
       EXPECT_EQ(log.count(combo, Event::Change), 1);
     }},
    {"CheckedRadioCanBeUncheckedByCode",
     [](Id w) {
       Id a = createEx(Kind::Radio, "&On", w, 10, 10, 80, 20);
       Id b = createEx(Kind::Radio, "O&ff", w, 10, 30, 80, 20);
       EventLog log;
       log.watch(a, Event::Click);
       log.watch(b, Event::Click);
       setCheckState(a, true);
       // Qt ignores an attempt to uncheck the checked button of an exclusive group, so leaving
       // both radios off needs the toolkit's help.
       setCheckState(a, false);
       EXPECT_FALSE(getCheckState(a));
       EXPECT_FALSE(getCheckState(b));
       setCheckState(b, true);
       EXPECT_TRUE(getCheckState(b));
       EXPECT_TRUE(log.events.empty());
     }},
    {"ListChangesByCodeRaiseNothing",
     [](Id w) {
       Id list = createEx(Kind::List, "", w, 10, 10, 150, 100);
       EventLog log;
       log.watch(list, Event::Change);
       log.watch(list, Event::Click);
       for (const char* item : {"one", "two", "three"}) addListItem(list, item);
       setIndex(list, 2);
       // "two" is chosen, so this removes an item before the choice and shifts its position. The
       // list is then "two", "three", and with "four" added position 3 is valid below.
       removeListItem(list, 1);
       addListItem(list, "four");
       setIndex(list, 0);
       setIndex(list, 3);
       // Lets anything queued by the calls above arrive, so that a late event is caught too.
       td::processEvents();
       EXPECT_TRUE(log.events.empty());
       td::selectItem(list, 1);
       EXPECT_EQ(log.count(list, Event::Change), 1);
       EXPECT_EQ(log.count(list, Event::Click), 1);
       EXPECT_EQ(getIndex(list), 1);
     }},
    {"RadioClicksOnlyWhenItBecomesChecked",
     [](Id w) {
       Id a = createEx(Kind::Radio, "&A", w, 10, 10, 80, 20);
       Id b = createEx(Kind::Radio, "&B", w, 10, 30, 80, 20);
       EventLog log;
       log.watch(a, Event::Click);
       log.watch(b, Event::Click);
       td::click(a);
       // Clicking a radio that is already checked changes nothing and must not add a second Click.
       td::click(a);
       EXPECT_EQ(log.count(a, Event::Click), 1);
       td::click(b);
       EXPECT_EQ(log.count(b, Event::Click), 1);
       // Checking b unchecks a, and that loss of the mark must not count as a click on a.
       EXPECT_EQ(log.count(a, Event::Click), 1);
       EXPECT_TRUE(getCheckState(b));
       EXPECT_FALSE(getCheckState(a));
     }},
    {"MouseAndKeysReachOnlyTheirOwnControl",
     [](Id w) {
       Id group = createEx(Kind::Group, "Group", w, 10, 10, 200, 120);
       Id label = createEx(Kind::LText, "Label", group, 10, 20, 80, 20);
       Id button = createEx(Kind::PushButton, "&Go", w, 220, 10, 80, 25);
       Id edit = createEx(Kind::EditText, "text", w, 220, 50, 100, 22);
       EventLog log;
       // The parents are watched as well, since an event passed up from the label or the edit
       // would show in their logs.
       for (Id id : {w, group, label, button, edit}) {
         log.watch(id, Event::Mouse);
         log.watch(id, Event::KeyDown);
       }
       td::mouse(label, kLeftDown, 5, 5);
       td::mouse(label, kLeftUp, 5, 5);
       td::mouse(button, kRightDown, 3, 3);
       td::keyDown(edit, kKeyEnter);  // Qt's line edit passes Enter on to its parents
       // The pointer moves onto a control before its button goes down; the
       // moves reach the same control.
       std::vector<EventInfo> presses;
       for (const EventInfo& e : log.events) {
         if (e.code != kMouseMove) presses.push_back(e);
         if (e.kind == Event::Mouse) {
           EXPECT_TRUE(e.id == label || e.id == button) << e.id;
         }
       }
       // Two for the label, one for the button and one for Enter: key events are in presses too,
       // as only moves are left out. A copy delivered to a parent would raise the number.
       ASSERT_EQ(presses.size(), 4u);
       EXPECT_EQ(presses[0].id, label);
       EXPECT_EQ(presses[0].code, kLeftDown);
       EXPECT_EQ(presses[1].code, kLeftUp);
       EXPECT_EQ(presses[2].id, button);
       EXPECT_EQ(presses[2].code, kRightDown);
       EXPECT_EQ(log.count(edit, Event::KeyDown), 1);
       EXPECT_EQ(log.last(Event::KeyDown)->code, kKeyEnter);
     }},
    {"RightClickOnListOnlyRaisesTheMouseEvent",
     [](Id w) {
       Id list = createEx(Kind::List, "", w, 10, 10, 150, 120);
       for (const char* item : {"one", "two", "three"}) addListItem(list, item);
       // Chosen before the log starts, so the right click has a choice it could disturb and this
       // call cannot be mistaken for its effect.
       setIndex(list, 1);
       EventLog log;
       log.watch(list, Event::Mouse);
       log.watch(list, Event::Change);
       td::mouse(list, kRightDown, 20, 40);  // over "three"
       td::mouse(list, kRightUp, 20, 40);
       // Points into log.events, so it is looked up only after the last input; a growing log could
       // move its elements.
       const EventInfo* down = nullptr;
       for (const EventInfo& e : log.events) {
         if (e.code == kRightDown) down = &e;
       }
       ASSERT_NE(down, nullptr);
       EXPECT_EQ(down->x, 20);
       EXPECT_EQ(down->y, 40);
       EXPECT_EQ(log.last(Event::Mouse)->code, kRightUp);
       EXPECT_EQ(log.count(list, Event::Change), 0);
       EXPECT_EQ(getIndex(list), 1);
       EXPECT_EQ(td::shownSelection(list), 1);
     }},
    {"MovesWithoutAButtonReachABoundMouseHandler",
     [](Id w) {
       Id label = createEx(Kind::CText, "Hover", w, 10, 10, 100, 30);
       EventLog log;
       log.watch(label, Event::Mouse);
       log.watch(w, Event::Mouse);
       td::mouse(label, kMouseMove, 7, 9);
       td::mouse(w, kMouseMove, 200, 150);
       // Qt reports moves without a button only to widgets that track the mouse. Exactly two also
       // means that the label's move did not reach the window as well. Positions are the receiving
       // control's own, so 7, 9 arrives without the label's offset of 10, 10.
       ASSERT_EQ(log.events.size(), 2u);
       EXPECT_EQ(log.events[0].id, label);
       EXPECT_EQ(log.events[0].code, kMouseMove);
       EXPECT_EQ(log.events[0].x, 7);
       EXPECT_EQ(log.events[0].y, 9);
       EXPECT_EQ(log.events[1].id, w);
       EXPECT_EQ(log.events[1].x, 200);
     }},
    {"SetFocusActivatesTheControlsWindow",
     [](Id w) {
       Id other = createEx(Kind::Window, "Other", 0, 450, 60, 200, 150, style::kFrameDialog);
       Id edit = createEx(Kind::EditText, "", other, 10, 10, 100, 22);
       openWindow(other, Normal);
       Id here = createEx(Kind::EditText, "", w, 10, 10, 100, 22);
       // Puts the focus in w first, so that the next call has to cross from one window to the
       // other. In Qt, focus set in an inactive window waits until that window becomes active.
       setFocus(here);
       ASSERT_EQ(getFocus(), here);
       setFocus(edit);
       EXPECT_EQ(getFocus(), edit);
       td::typeText(edit, "ok");
       EXPECT_EQ(getText(edit), "ok");
       // Created with parent 0, this window is not a child of w, so the rule takes it down itself.
       destroy(other);
     }},
    {"GrabShowsTheChangeJustMade",
     [](Id w) {
       Id list = createEx(Kind::List, "", w, 10, 10, 200, 100);
       td::processEvents();
       std::int64_t paper = td::pixelAt(w, 15, 15);  // an empty list's background
       // Counted while the list is still empty, so whatever already differs from the background is
       // not taken for the new item's text.
       int before = td::countPixelsUnlike(w, Rect{14, 13, 100, 14}, paper);
       addListItem(list, "WWWWWWWW");
       std::string png = scratchFolder() + "grab-after-change.png";
       // No processEvents comes between adding the item and this grab, because Qt normally paints
       // later from the event loop and pumping events here would hide a stale picture.
       ASSERT_TRUE(td::grab(w, png));
       EXPECT_GT(td::countPixelsUnlike(w, Rect{14, 13, 100, 14}, paper), before + 20);
     }},
    {"SortedListsFollowTheProgramsOrderNotTheLocale",
     [](Id w) {
       Id list = createEx(Kind::List, "", w, 10, 10, 150, 150, style::kSorted);
       for (const char* item : {"beta", "Alpha", "10 items", "alpha", "<None>", "2nd", "Zulu", " lead"})
         addListItem(list, item);
       // Blanks and punctuation come first by code, then digits, then letters without regard to
       // case. "10 items" precedes "2nd" because characters are compared, not values, and "Alpha"
       // precedes "alpha" only because it was added first.
       std::vector<std::string> expected{" lead", "<None>", "10 items", "2nd", "Alpha", "alpha", "beta", "Zulu"};
       EXPECT_EQ(td::shownItems(list), expected);
       for (int i = 1; i <= 8; ++i) EXPECT_EQ(getItem(list, i), expected[static_cast<std::size_t>(i - 1)]);
     }},
};

INSTANTIATE_TEST_SUITE_P(Toolkit, DeliveryRules, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rule>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quenlor::toolkit::testing
