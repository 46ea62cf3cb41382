/*
 * Builds the Conversional Logic window, which stores two kinds of record in the agent's
 * ConversionalLogic table: a conversion between two descriptions and a description that equals a
 * number. conversionalTables lays out the controls and names the handlers, and
 * addConversionalRoutines registers them under the same names. Each add handler reads its fields,
 * checks that they are filled, passes a record to addConversion together with the vocabulary, and
 * then empties its text fields whether or not a record was made.
 */
#include "companion/description/self_description.hpp"
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/logic_records.hpp"

namespace quenlor::companion {

using rows::button;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kConversional = "Conversional Logic";

}  // namespace

// The labels and fields of the upper part read as one sentence, for example "Feet is 12 times More
// Plus 0 Than Inches". The number 18 passed to .in() is the zero-based position of the "Equality"
// group in this list, so a control added before the group means changing it.
std::vector<WizardWindow> conversionalTables() {
  // clang-format off
  WizardWindow w{
      39, kConversional, kConversional, 385, 364,
      {
          {Kind::LText, "Conversional Logic requires conditions", 184, 228, 192, 20},
          button("Condition &Wizard", 260, 296, 104, 28, "PushButton504", "PushButton504_onClick"),
          {Kind::LText, "to make it run.  Click below to make", 184, 248, 180, 20},
          button("&Cancel", 12, 296, 88, 28, "PushButton502", "PushButton502_onClick"),
          {Kind::LText, "your Condition Sets.   ", 184, 268, 148, 20},
          button("&Back", 100, 296, 88, 28, "PushButton503", "PushButton503_onClick"),
          {Kind::LText, "The Environment Description", 20, 24, 144, 20},
          ControlRow{Kind::EditText, "(Feet)", 164, 20, 76, 20}.named(n::kX),
          {Kind::LText, "is", 240, 24, 20, 20},
          ControlRow{Kind::EditText, "12", 260, 20, 48, 20}.named(n::kMultiplier),
          {Kind::LText, "times", 20, 52, 36, 20},
          ControlRow{Kind::List, "", 56, 48, 80, 24}.named(n::kMoreLess),
          ControlRow{Kind::List, "", 140, 48, 84, 24}.named(n::kPlusMinus),
          ControlRow{Kind::EditText, "0", 224, 48, 48, 20}.named(n::kAddend),
          {Kind::LText, "Than", 276, 52, 44, 24},
          ControlRow{Kind::EditText, "(Inches)", 168, 80, 48, 20}.named(n::kY),
          {Kind::LText, "the Environment Description", 20, 84, 148, 20},
          button("&Add Conversion", 256, 96, 104, 28, "PushButton520", "PushButton520_onClick"),
          {Kind::Group, "Equality", 16, 124, 164, 164},
          button("Add &Equality", 40, 120, 88, 28, "PushButton522", "PushButton522_onClick").in(18),
          ControlRow{Kind::LText, "The Environment Description:", 8, 16, 148, 20}.in(18),
          ControlRow{Kind::EditText, "Description", 40, 36, 88, 20}.named(n::kEqualityWord).in(18),
          ControlRow{Kind::LText, "Numerically Equals:", 32, 64, 100, 20}.in(18),
          ControlRow{Kind::EditText, "#", 64, 92, 48, 20}.named(n::kEqualityNumber).in(18),
      }};
  w.windowHandlers = {{Event::Open, "Window42_onOpen"}};
  return {w};
  // clang-format on
}

void addConversionalRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window42_onOpen", [cp] {
    Id moreLess = cp->id(n::kMoreLess);
    Id plusMinus = cp->id(n::kPlusMinus);
    toolkit::clearListItems(moreLess);
    // The order is part of the stored data, because the add handler saves the index: Less is 1 and
    // More is 2, and below Minus is 1 and Plus is 2.
    addItemsToList(moreLess, {"Less", "More"});
    toolkit::clearListItems(plusMinus);
    addItemsToList(plusMinus, {"Minus", "Plus"});
  });
  c.addHandler("PushButton520_onClick", [cp] {
    Id fields[] = {cp->id(n::kX), cp->id(n::kMultiplier), cp->id(n::kAddend), cp->id(n::kY)};
    std::string x = lowerText(toolkit::getText(fields[0]));
    std::string times = toolkit::getText(fields[1]);
    std::string plus = toolkit::getText(fields[2]);
    std::string y = lowerText(toolkit::getText(fields[3]));
    int moreLess = toolkit::getIndex(cp->id(n::kMoreLess));
    int plusMinus = toolkit::getIndex(cp->id(n::kPlusMinus));
    // An index above 0 means that an item is selected. The addend has to be filled in as well; "0"
    // counts as filled.
    if (!x.empty() && !y.empty() && moreLess > 0 && plusMinus > 0 && !times.empty() && !plus.empty()) {
      // The sentence "Feet is 12 times More Plus 0 Than Inches" becomes {{"feet", "inches"}, {2,
      // "12"}, {2, "0"}}. The descriptions are lower-cased, and the two numbers are passed on as
      // text.
      Value record = Value::list({Value::list({Value::text(x), Value::text(y)}),
                                  Value::list({Value(moreLess), Value::text(times)}),
                                  Value::list({Value(plusMinus), Value::text(plus)})});
      Value& table = cp->agent[TableId::ConversionalLogic];
      table = addConversion(cp->agent[TableId::Vocabulary], std::move(table), record);
    }
    // The two lists are not in this array, so their selections remain after the click.
    for (Id f : fields) toolkit::setText(f, "");
  });
  c.addHandler("PushButton522_onClick", [cp] {
    Id word = cp->id(n::kEqualityWord);
    Id number = cp->id(n::kEqualityNumber);
    std::string w = lowerText(toolkit::getText(word));
    std::string v = toolkit::getText(number);
    if (!w.empty() && !v.empty()) {
      Value& table = cp->agent[TableId::ConversionalLogic];
      // An equality is a flat pair: "Dozen" and "12" give {"dozen", "12"}. It shares the table
      // with the conversions, whose first element is a list instead of a text, so code that walks
      // the table has to expect both shapes.
      table = addConversion(cp->agent[TableId::Vocabulary], std::move(table),
                            Value::list({Value::text(w), Value::text(v)}));
    }
    toolkit::setText(word, "");
    toolkit::setText(number, "");
  });
  c.addHandler("PushButton502_onClick", [cp] { closeAndShowMain(*cp, kConversional); });
  c.addHandler("PushButton503_onClick",
               [cp] { closeAndOpen(*cp, kConversional, "Logics that are based on Environment Objects"); });
  c.addHandler("PushButton504_onClick", [cp] { closeAndOpen(*cp, kConversional, "Condition Wizard"); });
}

}  // namespace quenlor::companion
