/*
 * Lays out two wizard windows and turns what the user types in them into agent records. One window
 * adds sentences to the AbstractLogic table, the other adds concepts to the ConceptualLogic table
 * and lists those stored. The layout tables name each handler as text and
 * addAbstractConceptualRoutines enters a routine under the same text, so the two spellings must
 * agree or the control stays unbound. Nothing is cached between clicks: the concept list is
 * rebuilt from the table in c.agent.
 */
#include "companion/description/self_description.hpp"
#include "companion/framework/row_builders.hpp"
#include "companion/logics/logic_windows.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using rows::button;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = logic_names;

namespace {

constexpr std::string_view kAbstract = "Abstract Logic";
constexpr std::string_view kConceptual = "Conceptual Logic";
constexpr std::string_view kEnvironmentLogics = "Logics that are based on Environment Objects";

}  // namespace

std::vector<WizardWindow> abstractConceptualTables() {
  std::vector<WizardWindow> windows;
  windows.push_back(WizardWindow{
      // clang-format off
      37, kAbstract, kAbstract, 385, 332,
      {
          {Kind::LText, "When an Environment Object does not have the aspect", 8, 8, 276, 20},
          button("&Add This Logic", 148, 92, 88, 28, "PushButton472", "PushButton472_onClick"),
          ControlRow{Kind::EditText, "(Water)", 284, 4, 72, 20}.named(n::kAspect1),
          button("Add This &Logic", 148, 220, 88, 28, "PushButton473", "PushButton473_onClick"),
          {Kind::LText, "or the aspect does exist in the object, but its degree is lower than", 8, 36, 312, 20},
          {Kind::LText, "When an Environment Object has the aspect", 8, 132, 224, 20},
          ControlRow{Kind::EditText, "1", 320, 32, 48, 20}.named(n::kDegree1),
          ControlRow{Kind::EditText, "(Water)", 232, 128, 48, 20}.named(n::kAspect2),
          {Kind::LText, "the the object containing the aspect is considered to be", 8, 64, 272, 20},
          {Kind::LText, "And the aspect exists at a degree higher than", 8, 156, 224, 20},
          ControlRow{Kind::EditText, "(Dry)", 280, 60, 68, 20}.named(n::kTrait1),
          ControlRow{Kind::EditText, "1", 232, 152, 56, 20}.named(n::kDegree2),
          {Kind::LText, "the object containing the aspect is considered to be", 8, 180, 252, 20},
          ControlRow{Kind::EditText, "(Wet)", 260, 176, 48, 20}.named(n::kTrait2),
          button("&Cancel", 8, 268, 88, 28, "PushButton480", "PushButton480_onClick"),
          button("&Back", 96, 268, 88, 28, "PushButton481", "PushButton481_onClick"),
      }});
  {
    WizardWindow w{
        38, kConceptual, kConceptual, 413, 416,
        {
            {Kind::LText, "This concept can then assign its information to everything else in the system.", 8, 48, 384, 20},
            button("&Add Concept", 8, 268, 88, 28, "PushButton501", "PushButton501_onClick"),
            button("&Cancel", 8, 352, 88, 28, "PushButton483", "PushButton483_onClick"),
            {Kind::LText, "A concept can represent a number or a word - this is crucial to remember because", 8, 68, 392, 20},
            button("&Back", 96, 352, 88, 28, "PushButton484", "PushButton484_onClick"),
            {Kind::LText, "Conceptual Logic works as a relay between objects.  This is what is used when", 8, 8, 384, 20},
            {Kind::LText, "an error may occur if you try to  assign a number concept to a word unit in the", 8, 88, 384, 20},
            {Kind::LText, "reading from files.  To do this, the file is read and a line is assigned to a concept.", 8, 28, 384, 20},
            {Kind::LText, "system.  With that said, if you would like to create any initial concepts to use", 8, 108, 380, 20},
            {Kind::LText, "in file interaction, you may do so below.", 8, 128, 260, 20},
            button("&Set up Automation", 296, 352, 100, 28, "PushButton487", "PushButton487_onClick"),
            ControlRow{Kind::List, "", 212, 184, 184, 120}.named(n::kConcepts),
            {Kind::LText, "Existing Concepts:", 212, 164, 148, 20},
            {Kind::LText, "Concept Name:", 8, 180, 84, 20},
            ControlRow{Kind::EditText, "Enter Title", 92, 176, 64, 20}.named(n::kConceptName),
            {Kind::LText, "Concept Type:", 8, 208, 80, 20},
            ControlRow{Kind::List, "", 88, 200, 72, 28}.named(n::kConceptType),
            {Kind::LText, "Concept Value:", 8, 236, 80, 20},
            ControlRow{Kind::EditText, "Enter Representation", 88, 236, 120, 20}.named(n::kConceptValue),
        }};
    // clang-format on
    w.windowHandlers = {{Event::Open, "Window41_onOpen"}};
    windows.push_back(std::move(w));
  }
  return windows;
}

// Renders a stored {title, type, value} record, where a nonzero type marks a number: {Tide, 1, 5}
// reads "{Tide, Value, 5}" and {Sky, 0, Blue} reads "{Sky, Letters, Blue}".
std::string conceptLine(const Value& entry) {
  // A damaged entry gives an empty line instead of being dropped, so the rows of the list keep the
  // positions of the table.
  if (!entry.isList() || entry.size() < 3 || !entry[0].isList() || !entry[1].isNumber()) return {};
  bool number = entry[1].asDouble() != 0;
  std::string value = number ? numberText(entry[2]) : (entry[2].isList() ? toString(entry[2]) : std::string());
  return "{" + toString(entry[0]) + ", " + (number ? "Value, " : "Letters, ") + value + "}";
}

namespace {

// Stores {trait, aspect, kind, degree}, which is not the order of the sentence on screen. With
// Dry, Water, degree 1 and kind 24 the record is {Dry, Water, 24, 1}.
void addSentence(Companion& c, std::string_view trait, std::string_view aspect, std::string_view degree, int kind) {
  Id fields[] = {c.id(trait), c.id(aspect), c.id(degree)};
  std::string t = toolkit::getText(fields[0]);
  std::string a = toolkit::getText(fields[1]);
  std::string d = toolkit::getText(fields[2]);
  if (!t.empty() && !a.empty() && !d.empty()) {
    Value& table = c.agent[TableId::AbstractLogic];
    // The table is moved into addUnique, so the result must be assigned back at once; until then
    // the agent's own table may be emptied.
    table = addUnique(std::move(table),
                      Value::list({Value::text(t), Value::text(a), Value(kind), toNumber(Value::text(d))}));
  }
  // The fields are emptied even when one was blank and nothing was stored, unlike the concept
  // form, which keeps an incomplete entry.
  for (Id f : fields) toolkit::setText(f, "");
}

void refreshExistingConcepts(Companion& c) {
  Id list = c.id(n::kConcepts);
  toolkit::clearListItems(list);
  const Value& table = c.agent[TableId::ConceptualLogic];
  for (std::size_t i = 0; i < table.size(); ++i) toolkit::addListItem(list, conceptLine(table[i]));
}

}  // namespace

// The routines capture the Companion's address, which stays valid because the Companion cannot be
// copied and holds the routine table itself.
void addAbstractConceptualRoutines(Companion& c) {
  Companion* cp = &c;
  // Kind 24 belongs to the lower-degree sentence and 23 to the higher-degree one; the number is
  // the only thing in the record that tells the two sentences apart.
  c.addHandler("PushButton472_onClick", [cp] { addSentence(*cp, n::kTrait1, n::kAspect1, n::kDegree1, 24); });
  c.addHandler("PushButton473_onClick", [cp] { addSentence(*cp, n::kTrait2, n::kAspect2, n::kDegree2, 23); });
  c.addHandler("PushButton480_onClick", [cp] { closeAndShowMain(*cp, kAbstract); });
  c.addHandler("PushButton481_onClick", [cp] { closeAndOpen(*cp, kAbstract, kEnvironmentLogics); });

  // The name is only a binding key: it matches the handler text in the table of window 38, not
  // that window's order number.
  c.addHandler("Window41_onOpen", [cp] {
    refreshExistingConcepts(*cp);
    Id types = cp->id(n::kConceptType);
    toolkit::clearListItems(types);
    // The order of these items decides the stored type: row 1, Text, becomes 0 and row 2, Value,
    // becomes 1.
    addItemsToList(types, {"Text", "Value"});
    toolkit::setIndex(types, 1);
  });
  c.addHandler("PushButton501_onClick", [cp] {
    Id name = cp->id(n::kConceptName);
    Id value = cp->id(n::kConceptValue);
    std::string title = toolkit::getText(name);
    std::string text = toolkit::getText(value);
    int type = toolkit::getIndex(cp->id(n::kConceptType));
    // Without a selected type the index is below 1; type - 1 would then be negative and count as a
    // number, so nothing is stored.
    if (title.empty() || text.empty() || type < 1) return;
    // With Value selected the index is 2, so type - 1 is 1 and the text 7 is stored as a number;
    // with Text selected it stays letters.
    Value stored = type - 1 != 0 ? toNumber(Value::text(text)) : Value::text(text);
    Value& table = cp->agent[TableId::ConceptualLogic];
    table = addUnique(std::move(table), Value::list({Value::text(title), Value(type - 1), stored}));
    toolkit::setText(name, "");
    toolkit::setText(value, "");
    refreshExistingConcepts(*cp);
  });
  c.addHandler("PushButton483_onClick", [cp] { closeAndShowMain(*cp, kConceptual); });
  c.addHandler("PushButton484_onClick", [cp] { closeAndOpen(*cp, kConceptual, kEnvironmentLogics); });
  c.addHandler("PushButton487_onClick", [cp] { closeAndOpen(*cp, kConceptual, "Timer-Based: File Interaction"); });
}

}  // namespace quenlor::companion
