// Texts, items, indices, checks and enable state; bad calls; the events that
// user input raises on each kind of control.

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;

using ControlState = ToolkitTest;

// Items, indices and tab pages count from 1, so an index of 0 means nothing is chosen. The list
// with two items serves as the witness: after the calls on ids without a control it must still
// have its count and its choice.
TEST_F(ControlState, BadCallsDoNothingAndAnswerTheEmptyValue) {
  Id w = window("Bad calls");
  Id list = createEx(Kind::List, "", w, 10, 10, 100, 100);
  Id track = createEx(Kind::TrackBar, "", w, 120, 10, 100, 20);
  Id button = createEx(Kind::PushButton, "&Ok", w, 120, 40, 80, 25);
  addListItem(list, "a");
  addListItem(list, "b");
  // A choice other than 0 is needed here, or the range checks further down could not tell an
  // ignored setIndex from one that cleared the choice.
  setIndex(list, 2);
  const Id unknown = 987654321;
  // Id(0) matters most, because createEx answers 0 when it fails: a caller that did not check
  // passes that 0 on to the next call. The casts give the braced list one element type, which the
  // loop needs.
  for (Id id : {unknown, Id(0), Id(-5)}) {
    EXPECT_EQ(getText(id), "");
    EXPECT_EQ(getIndex(id), 0);
    EXPECT_EQ(getItem(id, 1), "");
    EXPECT_EQ(getCount(id), 0);
    // Calls without an expectation are here for their silence: the test fails if one of them
    // crashes or throws.
    addListItem(id, "x");
    EXPECT_FALSE(removeListItem(id, 1));
    EXPECT_FALSE(getCheckState(id));
    EXPECT_FALSE(isControlEnabled(id));
    EXPECT_FALSE(isVisible(id));
    EXPECT_EQ(getScrollPosition(id), 0);
    EXPECT_EQ(streamOutRichText(id, RichText), "");
    setText(id, "x");
    setIndex(id, 1);
    clearListItems(id);
    setCheckState(id, true);
    enableControl(id, false);
    setFocus(id);
    showControl(id, true);
    setRect(id, 1, 2, 3, 4);
    setFont(id, "Arial", 8, 1);
    setTooltipText(id, "tip");
    startTimer(id, 1, 10);
    popupMenuAt(id, 1, 1);
    streamInRichText(id, "x", PlainText);
    cutText(id);
    pasteText(id);
    drawRectangle(id, true, 0, 0, 5, 5);
    plotPixel(id, 1, 1, 0);
    repaintWindow(id);
    blitBitmap(id, 0, 0, 1);
    setBitmap(id, "nothing.bmp");
    // A parent that does not exist yields no control, and the 0 returned is itself an id that the
    // other calls ignore.
    EXPECT_EQ(createEx(Kind::PushButton, "orphan", id, 0, 0, 10, 10), 0);
  }
  // Positions out of range.
  for (int index : {-1, 3, 100}) {
    // With two items, 3 is the first position past the end. 0 is left out of this loop because
    // setIndex takes it as a request to clear the choice, which would break the expected 2.
    setIndex(list, index);
    EXPECT_EQ(getIndex(list), 2) << index;
    EXPECT_FALSE(removeListItem(list, index)) << index;
    EXPECT_EQ(getItem(list, index), "") << index;
  }
  // 0 clears a choice in setIndex but names no item, so reading or removing at 0 fails and the
  // count stays 2.
  EXPECT_FALSE(removeListItem(list, 0));
  EXPECT_EQ(getItem(list, 0), "");
  EXPECT_EQ(getCount(list), 2);
  // Texts and items asked of controls that have none.
  EXPECT_EQ(getText(track), "");
  // A list's text is its chosen item, so setting a text that matches no item must not add one.
  setText(list, "not an item");
  EXPECT_EQ(getCount(list), 2);
  // Items and checks sent to a push button are dropped, not stored: each getter still gives its
  // empty value afterwards.
  addListItem(button, "x");
  EXPECT_EQ(getIndex(button), 0);
  EXPECT_EQ(getCount(button), 0);
  setCheckState(button, true);
  EXPECT_FALSE(getCheckState(button));
  // Parents that cannot hold the kind.
  EXPECT_EQ(createEx(Kind::PushButton, "in a button", button, 0, 0, 10, 10), 0);
  EXPECT_EQ(createEx(Kind::MenuItem, "no menu", w, 0, 0, 0, 0), 0);
  EXPECT_EQ(createEx(Kind::TabItem, "no tabs", w, 0, 0, 0, 0), 0);
  EXPECT_EQ(createEx(Kind::Window, "owned by a button", button, 0, 0, 10, 10), 0);
}

// List and combo box run through the same steps, since both must keep the same index rules. Each
// step starts from the state the one before it left, so their order matters.
TEST_F(ControlState, IndexEdgesFollowTheItems) {
  Id w = window("Index");
  Id list = createEx(Kind::List, "", w, 10, 10, 100, 100);
  Id combo = createEx(Kind::Combo, "", w, 120, 10, 100, 100);
  for (Id id : {list, combo}) {
    SCOPED_TRACE(id == list ? "list" : "combo");
    EXPECT_EQ(getIndex(id), 0);
    for (const char* item : {"a", "b", "c", "d"}) addListItem(id, item);
    EXPECT_EQ(getIndex(id), 0);
    setIndex(id, 4);
    EXPECT_EQ(getIndex(id), 4);
    setIndex(id, 5);  // beyond the end: unchanged
    EXPECT_EQ(getIndex(id), 4);
    // Removing "b" from a, b, c, d leaves a, c, d, so the chosen "d" goes from position 4 to 3 and
    // the text stays the same.
    removeListItem(id, 2);  // an item before the choice: the choice moves up
    EXPECT_EQ(getIndex(id), 3);
    EXPECT_EQ(getText(id), "d");
    // No neighbour takes over the choice: a and c remain, yet the index is 0 and the text is
    // empty.
    removeListItem(id, 3);  // the chosen item itself: nothing is chosen
    EXPECT_EQ(getIndex(id), 0);
    EXPECT_EQ(getText(id), "");
    setIndex(id, 1);
    setIndex(id, 0);  // 0 clears
    EXPECT_EQ(getIndex(id), 0);
    // Two items are left, so 2 is a valid choice and clearing has both items and a selection to
    // drop.
    setIndex(id, 2);
    clearListItems(id);
    EXPECT_EQ(getIndex(id), 0);
    EXPECT_EQ(getCount(id), 0);
    // The driver's answers are checked beside the getters, so that what is shown and what the
    // program reads cannot drift apart.
    EXPECT_EQ(td::shownSelection(id), 0);
    EXPECT_TRUE(td::shownItems(id).empty());
  }
}

// A refill that hands its texts over: the list shows them, drops its
// selection, and the caller holds the former items; a sorted list still
// puts the texts in its order.
TEST_F(ControlState, ExchangedItemsReplaceTheListsItems) {
  Id w = window("Exchange");
  const struct {
    const char* what;
    unsigned style;
    std::vector<std::string> shown;     // after the exchange of {"c", "a", "b"}
    std::vector<std::string> returned;  // what the caller holds then
  } cases[] = {
      {"plain", 0, {"c", "a", "b"}, {"x", "y"}},
      {"extended", style::kExtendedSelection, {"c", "a", "b"}, {"x", "y"}},
      {"sorted", style::kSorted, {"a", "b", "c"}, {"c", "a", "b"}},
  };
  // In the plain and extended lists the vector comes back with the former x and y. In the sorted
  // one it comes back as it went in, c, a, b, so a caller can count on getting the old items only
  // from an unsorted list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Id list = createEx(Kind::List, "", w, 10, 10, 150, 120, c.style);
    for (const char* item : {"x", "y"}) addListItem(list, item);
    // There has to be a selection before the exchange. Without the assertion below, the later
    // check for index 0 could pass on a list that never had one.
    td::selectItem(list, 2);
    ASSERT_EQ(getIndex(list), 2);
    std::vector<std::string> texts = {"c", "a", "b"};
    exchangeListItems(list, texts);
    EXPECT_EQ(texts, c.returned);
    EXPECT_EQ(getCount(list), 3);
    // Position 1 in the list is element 0 of the vector; the same shift by one pairs position 3
    // with shown[2] below.
    EXPECT_EQ(getItem(list, 1), c.shown[0]);
    EXPECT_EQ(getIndex(list), 0);
    EXPECT_EQ(td::shownItems(list), c.shown);
    EXPECT_EQ(td::shownSelection(list), 0);
    // Choosing works on the new items at once.
    td::selectItem(list, 3);
    // Positions follow the order shown, not the order handed over: item 3 is "b" in the plain list
    // and "c" in the sorted one.
    EXPECT_EQ(getText(list), c.shown[2]);
  }
}

// The three lists built here are carried through the whole test, so a change to an early batch
// alters the counts and positions expected later.
TEST_F(ControlState, SmallHelpersAddItemsClearTextsAndMoveThePen) {
  Id w = window("Helpers");
  Id plain = createEx(Kind::List, "", w, 10, 10, 100, 100);
  Id sorted = createEx(Kind::List, "", w, 120, 10, 100, 100, style::kSorted);
  const std::vector<std::string> items = {"pear", "Apple", "fig", "apple"};
  addItemsToList(plain, items);
  addItemsToList(sorted, items);
  EXPECT_EQ(td::shownItems(plain), items);
  EXPECT_EQ(td::shownItems(sorted), (std::vector<std::string>{"Apple", "apple", "fig", "pear"}));
  // An empty batch is allowed and leaves the four items as they are.
  addItemsToList(plain, {});
  EXPECT_EQ(getCount(plain), 4);
  // A later batch (handed over whole) goes after the items there, or sorts
  // in among them, equal texts after the ones already in the list.
  addItemsToList(plain, std::vector<std::string>{"kiwi", "Fig"});
  // This batch shows that sorting ignores case. By bytes, "APPLE" would come before "Apple"; here
  // the three count as equal and keep the order in which they arrived, so "APPLE" is third.
  addItemsToList(sorted, std::vector<std::string>{"banana", "APPLE"});
  EXPECT_EQ(td::shownItems(plain), (std::vector<std::string>{"pear", "Apple", "fig", "apple", "kiwi", "Fig"}));
  EXPECT_EQ(td::shownItems(sorted), (std::vector<std::string>{"Apple", "apple", "APPLE", "banana", "fig", "pear"}));
  // A batch into an extended list: every line can be chosen.
  Id extendedList = createEx(Kind::List, "", w, 230, 10, 100, 100, style::kExtendedSelection);
  addItemsToList(extendedList, items);
  addItemsToList(extendedList, std::vector<std::string>{"plum"});
  td::selectItem(extendedList, 5);
  td::selectItem(extendedList, 2, kControlMask);
  EXPECT_EQ(getIndex(extendedList), 2);
  EXPECT_EQ(getText(extendedList), "Apple");
  removeListItem(extendedList, 2);
  EXPECT_EQ(getIndex(extendedList), 4);
  EXPECT_EQ(getItem(extendedList, 4), "plum");

  // A refill written over the items there: the same as emptying the list
  // and adding the batch, for fewer, as many and more items than before,
  // with a selection made by the user before it.
  for (Id list : {plain, sorted, extendedList}) {
    // Each refill lands on what the previous one left. The plain list goes from 6 items to 2, then
    // 7, 7 and 0, which covers shrinking, growing, equal size and emptying. Reordering the batches
    // would lose some of these cases.
    for (const std::vector<std::string>& refill :
         {std::vector<std::string>{"kiwi", "Fig"}, std::vector<std::string>{"b", "a", "", "c", "a", "d", "e"},
          std::vector<std::string>{"x", "y", "z", "w", "v", "u", "t"}, std::vector<std::string>{}}) {
      // The peer is a fresh list filled by addItemsToList and gives the expected result. It has to
      // be sorted when the list is; the extended style is left out because only the items shown
      // are compared.
      Id peer = createEx(Kind::List, "", w, 10, 120, 100, 100, list == sorted ? style::kSorted : 0);
      addItemsToList(peer, refill);
      // The selection is made again before each refill, since the refill before it dropped the
      // last one.
      if (getCount(list) > 0) td::selectItem(list, 1);
      setListItems(list, refill);
      EXPECT_EQ(td::shownItems(list), td::shownItems(peer)) << list;
      EXPECT_EQ(getCount(list), static_cast<int>(refill.size()));
      EXPECT_EQ(getIndex(list), 0);
      EXPECT_EQ(td::shownSelection(list), 0);
      // Peers share one rectangle in the window, so each goes before the next is made.
      destroy(peer);
    }
    // The last refill was empty, so these four items enter a list that has just been emptied;
    // choosing the second shows that it still works as a normal list.
    addItemsToList(list, items);
    td::selectItem(list, 2);
    EXPECT_EQ(getIndex(list), 2) << "every refilled item can be chosen";
  }

  Id edit = createEx(Kind::EditText, "<Word>", w, 10, 120, 60, 20);
  clearText(edit);
  EXPECT_EQ(getText(edit), "");

  // Starting from -1 proves that penPosition really writes 0,0 for a window whose pen has not
  // moved.
  int x = -1, y = -1;
  penPosition(w, x, y);
  EXPECT_EQ((std::pair{x, y}), (std::pair{0, 0}));
  movePenTo(w, 12, 34);
  penPosition(w, x, y);
  EXPECT_EQ((std::pair{x, y}), (std::pair{12, 34}));
  movePenTo(0, 5, 5);  // no such control: nothing
  // x and y still hold 12 and 34 from the real window, so an unknown id must overwrite them with
  // zeros and not leave them alone.
  penPosition(0, x, y);
  EXPECT_EQ((std::pair{x, y}), (std::pair{0, 0}));
}

// The index of an extended list is the lowest chosen position, not the line clicked last.
TEST_F(ControlState, ExtendedListsAnswerTheirFirstChosenLine) {
  Id w = window("Extended");
  Id list = createEx(Kind::List, "", w, 10, 10, 150, 120, style::kExtendedSelection);
  for (const char* item : {"Layout:", "layout", "", "e1", "e2"}) addListItem(list, item);
  td::selectItem(list, 5);
  td::selectItem(list, 4, kShiftMask);  // shift-click extends the selection
  EXPECT_EQ(getIndex(list), 4);
  td::selectItem(list, 2, kControlMask);
  EXPECT_EQ(getIndex(list), 2);
  td::selectItem(list, 2, kControlMask);  // control-click takes it out again
  EXPECT_EQ(getIndex(list), 4);
  setIndex(list, 2);
  EXPECT_EQ(getIndex(list), 2);
  EXPECT_EQ(td::shownSelection(list), 2);
  // The chosen "layout" stood at 2, and removing the line above it moves it to 1.
  removeListItem(list, 1);
  EXPECT_EQ(getIndex(list), 1);
}

// A control must give back exactly the bytes it was given, whatever it does to display them.
TEST_F(ControlState, TextsOfEveryKindRoundTripAsBytes) {
  Id w = window("Texts");
  Id menu = createEx(Kind::Menu, "&File", w, 0, 0, 0, 0);
  Id item = createEx(Kind::MenuItem, "&Open", menu, 0, 0, 0, 0);
  Id separator = createEx(Kind::MenuItem, "-", menu, 0, 0, 0, 0);
  Id tabs = createEx(Kind::TabControl, "", w, 150, 100, 150, 80);
  Id page = createEx(Kind::TabItem, "Current", tabs, 0, 0, 0, 0);
  // The byte E9 followed by a space is not valid UTF-8, so a conversion that assumed UTF-8 would
  // damage it. The ampersand and the tags would suffer if the text were read as an access key or
  // as markup. Keep a character that is no hex digit after the escape, or it becomes part of it.
  const std::string latin = "Caf\xE9 & \"quotes\" <b>not bold</b>";
  // The checks on elements 11, 12 and 13 below count rows in this list: the plain edit field, the
  // password field and the multi-line field. A row put in before them shifts those numbers.
  const std::vector<Id> withText = {
      w,
      menu,
      item,
      page,
      createEx(Kind::PushButton, "&Send", w, 10, 10, 60, 25),
      createEx(Kind::CheckBox, "&Tooltips On", w, 10, 40, 100, 20),
      createEx(Kind::Radio, "&On", w, 10, 60, 100, 20),
      createEx(Kind::LText, "Label:", w, 10, 80, 100, 20),
      createEx(Kind::RText, "Right", w, 10, 100, 100, 20),
      createEx(Kind::CText, "Centre", w, 10, 120, 100, 20),
      createEx(Kind::Group, "Group", w, 10, 140, 100, 40),
      createEx(Kind::EditText, "Type input here.", w, 150, 10, 150, 22),
      createEx(Kind::EditText, "secret", w, 150, 35, 150, 22, style::kPassword),
      createEx(Kind::MleText, "line 1\nline 2", w, 150, 60, 150, 35),
      createEx(Kind::RichEdit, "", w, 10, 190, 100, 20),
      createEx(Kind::StatusBar, "Ready", w, 0, 0, 0, 0),
      createEx(Kind::PictureButton, "Ethics", w, 10, 190, 60, 30),
  };
  EXPECT_EQ(getText(item), "&Open");
  EXPECT_EQ(getText(page), "Current");
  EXPECT_EQ(getText(withText[11]), "Type input here.");
  // The password style does not change what the program reads: the text comes back in clear.
  EXPECT_EQ(getText(withText[12]), "secret");
  EXPECT_EQ(getText(withText[13]), "line 1\nline 2");
  // Latin text goes in first so that setting the empty string afterwards is a real change.
  for (Id id : withText) {
    setText(id, latin);
    EXPECT_EQ(getText(id), latin) << id;
    setText(id, "");
    EXPECT_EQ(getText(id), "") << id;
  }
  // The caption "-" makes a menu item a separator when it is created. It has no text from then on,
  // and setText cannot turn it into an ordinary item, which is why it is not in the list above.
  EXPECT_EQ(getText(separator), "");
  setText(separator, "not a separator any more");
  EXPECT_EQ(getText(separator), "");
}

TEST_F(ControlState, ChecksAndEnableStateBelongToEachControl) {
  Id w = window("Checks");
  Id menu = createEx(Kind::Menu, "&Filters", w, 0, 0, 0, 0);
  Id item = createEx(Kind::MenuItem, "&Mimic", menu, 0, 0, 0, 0);
  Id box = createEx(Kind::CheckBox, "&Messages On", w, 10, 10, 120, 20);
  Id group = createEx(Kind::Group, "Group", w, 10, 40, 200, 80);
  Id inGroup = createEx(Kind::PushButton, "&Inside", group, 10, 20, 80, 25);
  EventLog log;
  log.watch(item, Event::Click);
  log.watch(box, Event::Click);
  log.watch(inGroup, Event::Click);

  // Setting checks from code raises no Click. The count of 1 after the user's click on the box
  // proves it, as an event from here would make it 2.
  setCheckState(item, true);
  setCheckState(box, true);
  EXPECT_TRUE(getCheckState(item));
  EXPECT_TRUE(getCheckState(box));
  td::click(box);  // the user's click flips a check box and reports it
  EXPECT_FALSE(getCheckState(box));
  EXPECT_EQ(log.count(box, Event::Click), 1);

  enableControl(item, false);
  enableControl(box, false);
  EXPECT_FALSE(isControlEnabled(item));
  // Clicks on disabled controls are lost: the item stays at 0 and the box at the 1 it had before.
  td::click(item);
  td::click(box);
  EXPECT_EQ(log.count(item, Event::Click), 0);
  EXPECT_EQ(log.count(box, Event::Click), 1);

  // A disabled group box stops its controls but leaves their own flag alone.
  enableControl(group, false);
  EXPECT_TRUE(isControlEnabled(inGroup));
  td::click(inGroup);
  EXPECT_EQ(log.count(inGroup, Event::Click), 0);
  // Enabling the group is enough to make the button inside work again, because the button's own
  // flag was never cleared.
  enableControl(group, true);
  td::click(inGroup);
  EXPECT_EQ(log.count(inGroup, Event::Click), 1);
  // One click from the box and one from the button make 2; anything more would be an event raised
  // by code or by a disabled control.
  EXPECT_TRUE(log.events.size() == 2u);
}

TEST_F(ControlState, TrackBarsRunFromOneToAHundred) {
  Id w = window("Sliders");
  Id slider = createEx(Kind::TrackBar, "", w, 100, 105, 100, 15);
  EventLog log;
  log.watch(slider, Event::Click);
  log.watch(slider, Event::Mouse);
  // Values outside 1 to 100 go to the nearest end instead of being refused: 150 gives 100, and 0
  // gives 1. The slider stands at 100 before 0 is set, so the move to the lower end is visible.
  for (auto [set, got] : std::vector<std::pair<int, int>>{{7, 7}, {100, 100}, {150, 100}, {0, 1}, {-3, 1}}) {
    setScrollPosition(slider, set);
    EXPECT_EQ(getScrollPosition(slider), got) << set;
  }
  EXPECT_TRUE(log.events.empty());
  // Back to the lowest position, so that the user's click has room to raise it and the final check
  // can ask for more than 1.
  setScrollPosition(slider, 1);
  td::click(slider);  // the user's click moves it and reports it
  EXPECT_EQ(log.count(slider, Event::Click), 1);
  EXPECT_GT(log.count(slider, Event::Mouse), 0);
  EXPECT_GT(getScrollPosition(slider), 1);
}

TEST_F(ControlState, KeysReportTheirCodesAndTypedCharactersTheirBytes) {
  Id w = window("Keys");
  Id edit = createEx(Kind::EditText, "", w, 10, 10, 200, 22);
  EventLog log;
  log.watch(edit, Event::KeyDown);
  log.watch(edit, Event::KeyPress);
  log.watch(edit, Event::Change);
  // Key codes name the key and character codes the typed byte: "a" goes down as 'A' but is pressed
  // as 'a'. The last byte must arrive as 0xE9, a positive number, and not as a sign-extended
  // negative char.
  td::typeText(edit, "aZ1\xE9");
  td::keyDown(edit, kKeyEnter);
  // An arrow key held with Shift adds two KeyDown events, Shift and then Left, and no KeyPress,
  // since it types no character.
  td::keyDown(edit, kKeyLeft, kShiftMask);
  std::vector<int> downs, presses;
  for (const EventInfo& e : log.events) {
    if (e.kind == Event::KeyDown) downs.push_back(e.code);
    if (e.kind == Event::KeyPress) presses.push_back(e.code);
  }
  // Shift goes down before a capital; a letter outside A-Z has no key code.
  EXPECT_EQ(downs, (std::vector<int>{'A', kKeyShift, 'Z', '1', 0, kKeyEnter, kKeyShift, kKeyLeft}));
  EXPECT_EQ(presses, (std::vector<int>{'a', 'Z', '1', 0xE9, '\r'}));
  EXPECT_EQ(log.count(Event::Change), 4);  // each typed character, not Enter
  EXPECT_EQ(log.last(Event::KeyDown)->shift, kShiftMask);
  EXPECT_EQ(getText(edit), "aZ1\xE9");
  // Writing the text from code raises no Change, so the count stays at the four typed characters.
  setText(edit, "by code");
  EXPECT_EQ(log.count(Event::Change), 4);
}

TEST_F(ControlState, EditKindsTakeWhatTheyShould) {
  Id w = window("Edits");
  Id readOnly = createEx(Kind::EditText, "fixed", w, 10, 10, 150, 22, style::kReadOnly);
  Id password = createEx(Kind::EditText, "", w, 10, 40, 150, 22, style::kPassword);
  Id memo = createEx(Kind::MleText, "", w, 10, 70, 150, 60);
  Id record = createEx(Kind::RichEdit, "", w, 170, 10, 140, 120, style::kReadOnly);
  EventLog log;
  // The same two events are watched on each field, so a Change that must not come is caught as
  // well as one that must.
  for (Id id : {readOnly, password, memo, record}) {
    log.watch(id, Event::Change);
    log.watch(id, Event::KeyDown);
  }
  td::typeText(readOnly, "x");
  EXPECT_EQ(getText(readOnly), "fixed");
  EXPECT_EQ(log.count(readOnly, Event::Change), 0);
  EXPECT_EQ(log.count(readOnly, Event::KeyDown), 1);  // the key still goes down
  td::typeText(password, "pw");
  EXPECT_EQ(getText(password), "pw");
  EXPECT_EQ(log.count(password, Event::Change), 2);
  td::typeText(memo, "one");
  // In a multi-line field Enter breaks the line, and the program reads the break back as a single
  // newline.
  td::keyDown(memo, kKeyEnter);
  td::typeText(memo, "two");
  EXPECT_EQ(getText(memo), "one\ntwo");
  td::typeText(record, "typed");
  EXPECT_EQ(getText(record), "");
  // Read-only stops the user, not the program. Neither the typing nor this setText may raise a
  // Change, which the last check covers.
  setText(record, "written by the program");
  EXPECT_EQ(getText(record), "written by the program");
  EXPECT_EQ(log.count(record, Event::Change), 0);
}

TEST_F(ControlState, ListsReportEnterAndDoubleClicksAsMessages) {
  Id w = window("Pick list");
  Id list = createEx(Kind::List, "", w, 10, 10, 120, 80, style::kSorted);
  for (const char* item : {"Infers", "Equals", "Doesn't Equal"}) addListItem(list, item);
  EventLog log;
  log.watch(list, Event::Message);
  // Sorting puts the items as "Doesn't Equal", "Equals", "Infers", so Enter is pressed with
  // "Equals" chosen.
  td::selectItem(list, 2);
  td::keyDown(list, kKeyEnter);
  // The point 10,5 lies on the first line, so the double click also moves the choice there; the
  // text read at the end is "Doesn't Equal".
  td::doubleClick(list, 10, 5);
  std::vector<std::pair<int, std::int64_t>> messages;
  for (const EventInfo& e : log.events) messages.emplace_back(e.code, e.wParam);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], (std::pair<int, std::int64_t>{kMessageKeyDown, kKeyEnter}));
  EXPECT_EQ(messages[1].first, kMessageDoubleClick);
  // The point is packed into one number, y above the low 16 bits and x in them: 5 * 65536 + 10 =
  // 327690.
  EXPECT_EQ(log.events[1].lParam, (5 << 16) | 10);
  EXPECT_EQ(getText(list), "Doesn't Equal");
}

TEST_F(ControlState, FocusEventsComeFromTheUserNotFromCode) {
  Id w = window("Focus", 60, 60, 320, 240, style::kFrameDialog, false);
  Id first = createEx(Kind::EditText, "", w, 10, 10, 100, 22);
  Id second = createEx(Kind::EditText, "", w, 10, 40, 100, 22);
  EventLog log;
  // Watches and handlers have to be in place before openWindow, because the window's Focus event
  // follows from opening it.
  log.watch(w, Event::Focus);
  log.watch(first, Event::Focus);
  log.watch(second, Event::Focus);
  // Moving the keyboard focus on when the window gets it, as the Direct
  // Interaction window does with its input box.
  setHandler(w, Event::Focus, [&](const EventInfo& e) {
    // The handler logs the event itself. The count of exactly 1 below also requires that the
    // earlier watch on the window does not log it a second time.
    log.events.push_back(e);
    setFocus(second);
  });
  openWindow(w, Normal);
  td::processEvents();
  td::waitUntil([&] { return log.count(w, Event::Focus) > 0; });  // a desktop activates it a moment later
  EXPECT_EQ(log.count(w, Event::Focus), 1);
  EXPECT_EQ(getFocus(), second);
  // The handler moved the focus here from code, so the field has it without having raised an
  // event.
  EXPECT_EQ(log.count(second, Event::Focus), 0);
  setFocus(first);
  EXPECT_EQ(getFocus(), first);
  EXPECT_EQ(log.count(first, Event::Focus), 0);
  // The focus is on the first field at this point, so the click really moves it, and only now does
  // the second field report it.
  td::click(second);  // the user clicks into it
  EXPECT_EQ(log.count(second, Event::Focus), 1);
  EXPECT_EQ(getFocus(), second);
}

TEST_F(ControlState, TabPagesShowTheirOwnControls) {
  Id w = window("Quenlor Settings", 150, 100, 400, 380);
  Id tabs = createEx(Kind::TabControl, "", w, 10, 10, 375, 295);
  Id current = createEx(Kind::TabItem, "Current", tabs, 0, 0, 0, 0);
  Id filters = createEx(Kind::TabItem, "Filters", tabs, 0, 0, 0, 0);
  Id onCurrent = createEx(Kind::CheckBox, "&Automap Window", current, 15, 105, 130, 20);
  Id onFilters = createEx(Kind::CheckBox, "&Mimic", filters, 260, 150, 110, 20);
  EventLog log;
  log.watch(current, Event::Click);
  log.watch(filters, Event::Click);
  EXPECT_EQ(getCount(tabs), 2);
  EXPECT_EQ(getItem(tabs, 2), "Filters");
  // The first page is current without being chosen, and the controls of the other page count as
  // not visible.
  EXPECT_EQ(getIndex(tabs), 1);
  EXPECT_TRUE(isVisible(onCurrent));
  EXPECT_FALSE(isVisible(onFilters));
  // Controls of a page sit where they were placed, counted from the control's corner.
  EXPECT_EQ(td::placeOf(onFilters), (Rect{260, 150, 110, 20}));
  // The user's choice of a page is reported as a Click on the page, not on the tab control.
  td::selectItem(tabs, 2);
  EXPECT_EQ(log.count(filters, Event::Click), 1);
  EXPECT_EQ(getIndex(tabs), 2);
  EXPECT_TRUE(isVisible(onFilters));
  EXPECT_FALSE(isVisible(onCurrent));
  // Going back to page 1 gives the following setFocus something to change. The switch is made from
  // code, so the first page's Click count is still 0 at the end.
  setIndex(tabs, 1);
  setFocus(filters);  // giving a page the focus shows it
  EXPECT_EQ(getIndex(tabs), 2);
  // There are two pages, so 3 is out of range and the second stays current.
  setIndex(tabs, 3);
  EXPECT_EQ(getIndex(tabs), 2);
  EXPECT_EQ(log.count(current, Event::Click), 0);
}

TEST_F(ControlState, PopupMenusShowWhereAskedAndTheirItemsClick) {
  Id w = window("Pop-up");
  Id popup = createEx(Kind::PopupMenu, "", w, 0, 0, 0, 0);
  Id copy = createEx(Kind::MenuItem, "Copy", popup, 0, 0, 0, 0);
  createEx(Kind::MenuItem, "-", popup, 0, 0, 0, 0);
  Id paste = createEx(Kind::MenuItem, "Paste", popup, 0, 0, 0, 0);
  EventLog log;
  log.watch(copy, Event::Click);
  log.watch(paste, Event::Click);
  // The event's point is already counted from the window, so it can go straight to popupMenuAt; a
  // handler on a child control would have to convert it with pointInWindow first.
  setHandler(w, Event::Mouse, [&](const EventInfo& e) {
    if (e.code == kRightDown) popupMenuAt(popup, e.x, e.y);
  });
  // The left button comes first as the counter-example: the window gets the event, but the handler
  // does not open the menu for it.
  td::mouse(w, kLeftDown, 50, 50);
  td::mouse(w, kLeftUp, 50, 50);
  EXPECT_FALSE(td::menuShown(popup));
  td::mouse(w, kRightDown, 50, 50);
  EXPECT_TRUE(td::menuShown(popup));
  // Choosing an item closes the menu and raises a Click on that item alone.
  td::click(paste);
  EXPECT_FALSE(td::menuShown(popup));
  EXPECT_EQ(log.count(paste, Event::Click), 1);
  EXPECT_EQ(log.count(copy, Event::Click), 0);
}

TEST_F(ControlState, AControlsPointIsFoundInItsWindow) {
  // Pop-up handlers get the point in the clicked control and show the menu
  // at a point of the window: the two must meet under the pointer.
  Id w = window("Points");
  Id group = createEx(Kind::Group, "Group", w, 20, 30, 200, 100);
  Id inGroup = createEx(Kind::EditText, "", group, 10, 20, 100, 22);
  Id edit = createEx(Kind::EditText, "", w, 10, 148, 200, 22);
  struct Case {
    Id id;
    int x, y, wx, wy;
  };
  // A control inside a group is placed relative to the group, so the expected point adds both
  // corners to the point in the control. With the places as created, that is 20 + 10 + 3 = 33 and
  // 30 + 20 + 4 = 54.
  Rect g = td::placeOf(inGroup);
  Rect gr = td::placeOf(group);
  for (const Case& c :
       {Case{edit, 5, 5, 15, 153}, Case{w, 40, 60, 40, 60}, Case{inGroup, 3, 4, gr.x + g.x + 3, gr.y + g.y + 4}}) {
    // pointInWindow changes its arguments in place, so it gets copies. For the edit field, 5,5
    // becomes 10 + 5 = 15 and 148 + 5 = 153; for the window itself the point stays as it is.
    int x = c.x, y = c.y;
    pointInWindow(c.id, x, y);
    EXPECT_EQ(x, c.wx);
    EXPECT_EQ(y, c.wy);
  }
}

TEST_F(ControlState, ShowingAndHidingControlsRaisesNothing) {
  Id w = window("Show");
  Id label = createEx(Kind::LText, "Happy", w, 10, 105, 80, 20);
  Id menu = createEx(Kind::Menu, "&Mode", w, 0, 0, 0, 0);
  Id item = createEx(Kind::MenuItem, "&Normal Mode", menu, 0, 0, 0, 0);
  EXPECT_TRUE(isVisible(label));
  hideControl(label);
  EXPECT_FALSE(isVisible(label));
  showControl(label, true);
  EXPECT_TRUE(isVisible(label));
  // Menu items can be hidden through the same call as controls that have a place in the window.
  showControl(item, false);
  EXPECT_FALSE(isVisible(item));
  // A control of a hidden window is not on screen.
  requestClose(w);
  // Closing hides the window without destroying it: the label can still be asked, and it is
  // visible again once the window is, with no call on the label itself.
  EXPECT_FALSE(isVisible(label));
  showControl(w, true);  // shown again without its open event
  EXPECT_TRUE(isVisible(label));
}

}  // namespace
}  // namespace quenlor::toolkit::testing

namespace quenlor::toolkit::testing {
namespace {

using Presentation = ToolkitTest;

// Removing the marks affects the display alone; the caption is kept as written. A single & goes,
// wherever it stands and however many there are, and && shows as one &.
TEST_F(Presentation, LabelsHideAccessKeyMarks) {
  Id w = window("Labels");
  struct Case {
    const char* caption;
    const char* shown;
  };
  const Case cases[] = {
      {"Logic Sequence:", "Logic Sequence:"},
      {"&Ticks Per", "Ticks Per"},
      {"Fish && Chips", "Fish & Chips"},
      {"Propo&sitional &Logics", "Propositional Logics"},
      {"trailing &", "trailing "},
  };
  for (const Case& c : cases) {
    Id label = createEx(Kind::LText, c.caption, w, 10, 10, 200, 20);
    EXPECT_EQ(td::shownText(label), c.shown);
    EXPECT_EQ(getText(label), c.caption);  // the program reads back what it wrote
    // The text is set a second time because creation and setText are two ways in, and both must
    // treat the marks alike.
    setText(label, c.caption);
    EXPECT_EQ(td::shownText(label), c.shown);
  }
}

TEST_F(Presentation, TooltipsShowTheirTextOnlyWhileSwitchedOn) {
  Id w = window("Tips");
  Id send = createEx(Kind::PushButton, "&Send", w, 10, 10, 80, 25);
  Id plain = createEx(Kind::PushButton, "&Other", w, 10, 40, 80, 25);
  // The line break, the angle brackets and the & must show as typed, not be taken for markup or an
  // access key.
  setTooltipText(send, "Click here to Send Data.\nSecond <line> & more");
  EXPECT_EQ(td::hoverTooltip(send), "Click here to Send Data.\nSecond <line> & more");
  EXPECT_EQ(td::hoverTooltip(plain), "");
  // The switch takes no control id and does not erase the texts: switching on again brings the tip
  // back without another setTooltipText.
  switchTooltips(false);
  EXPECT_EQ(td::hoverTooltip(send), "");
  switchTooltips(true);
  EXPECT_EQ(td::hoverTooltip(send), "Click here to Send Data.\nSecond <line> & more");
}

TEST_F(Presentation, FontFacesMapToTheInstalledOnes) {
  Id w = window("Fonts");
  struct Case {
    const char* face;
    int points;
    int styleBits;
    const char* shown;
  };
  const Case cases[] = {
      {"Arial", 8, 1, "Liberation Sans,8,bold"},
      {"Arial Narrow", 8, 0, "Liberation Sans Narrow,8"},
      {"System", 10, 0, "Liberation Sans,10,bold"},
      {"arial", 12, 2, "Liberation Sans,12,italic"},
  };
  Id list = createEx(Kind::List, "", w, 10, 10, 100, 100);
  // The controls' own font is sized in pixels, to keep with their pixel
  // rectangles; one given in points is the pixels those made on a 96-dot screen.
  EXPECT_EQ(td::fontOf(list), "Liberation Sans,10px");
  // The rows are applied to one list in turn, so nothing may carry over: the last row shows italic
  // without the bold of the row before. "System" is bold although its style bits are 0, and
  // "arial" shows that case in a face name does not matter.
  for (const Case& c : cases) {
    setFont(list, c.face, c.points, c.styleBits);
    EXPECT_EQ(td::fontOf(list), c.shown) << c.face;
  }
  // A window's font is its own; its controls keep theirs.
  Id button = createEx(Kind::PushButton, "&Go", w, 120, 10, 60, 25);
  // The button exists before the window's font is changed, so its unchanged font shows that the
  // new one is not passed down to controls already there.
  setFont(w, "System", 10, 0);
  EXPECT_EQ(td::fontOf(w), "Liberation Sans,10,bold");
  EXPECT_EQ(td::fontOf(button), "Liberation Sans,10px");
}

}  // namespace
}  // namespace quenlor::toolkit::testing
