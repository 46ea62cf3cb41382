/*
 * Connects two windows to the agent's Self record: one edits parts and their aspects, the other
 * traits. An edit reads the controls, calls the matching function on the agent and then refills
 * the lists from the agent, so what is shown comes from the stored data. The aspect list depends
 * on the selected part, so refreshing the parts also refreshes the aspects. Handler names in the
 * tables have to equal those registered in addDescriptionRoutines.
 */
#include "companion/description/description_windows.hpp"

#include "companion/description/self_description.hpp"
#include "companion/framework/row_builders.hpp"
#include "core/print_notation.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

using rows::button;
using toolkit::ControlRow;
using toolkit::Event;
using toolkit::Kind;
namespace n = description_names;

namespace {

constexpr std::string_view kPartWindow = "Describing a Part of Your Agent";
constexpr std::string_view kTraitWindow = "Creating Your Agent's Traits and Characteristics";

}  // namespace

void fillDegreeList(Id list) {
  toolkit::clearListItems(list);
  // Row n holds the text n, so a degree can be read from the row number or from its text: row 250
  // is "250".
  for (int i = 1; i <= 1000; ++i) toolkit::addListItem(list, std::to_string(i));
}

// Lists and their remove buttons are lined up by hand: the part list starts at 28 and is 120 high,
// so its button starts at 148; for the trait list 24 and 104 give 128.
std::vector<WizardWindow> descriptionWindowTables() {
  std::vector<WizardWindow> windows;
  {
    // clang-format off
    WizardWindow w{24, kPartWindow, kPartWindow, 400, 300,
                   {
                       ControlRow{Kind::EditText, "Part Title", 8, 196, 72, 20}.named(n::kPartField),
                       button("&Cancel", 8, 240, 88, 28, "PushButton253", "PushButton253_onClick"),
                       button("&Add Part to Self", 80, 196, 100, 20, "PushButton254", "PushButton254_onClick"),
                       ControlRow{Kind::List, "", 8, 28, 172, 120}.named(n::kPartList).onChange("List255_onChange"),
                       {Kind::LText, "Parts of Self:", 8, 8, 148, 20},
                       ControlRow{Kind::List, "", 196, 28, 188, 120}.named(n::kAspectList),
                       {Kind::LText, "Aspects of Part:", 196, 8, 148, 20},
                       ControlRow{Kind::EditText, "Aspect Title", 196, 196, 132, 20}.named(n::kAspectField),
                       ControlRow{Kind::List, "", 336, 192, 48, 60}.named(n::kDegreeList),
                       {Kind::LText, "Degree:", 336, 172, 48, 20},
                       button("Add Aspect to &Part", 196, 216, 132, 28, "PushButton262", "PushButton262_onClick"),
                       button("&Remove Part", 8, 148, 172, 20, "PushButton263", "PushButton263_onClick"),
                       button("Remo&ve Part Aspect", 196, 148, 188, 20, "PushButton264", "PushButton264_onClick"),
                       button("&Back", 96, 240, 88, 28, "PushButton265", "PushButton265_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window26_onOpen"}};
    windows.push_back(std::move(w));
  }
  {
    WizardWindow w{25, kTraitWindow, kTraitWindow, 287, 300,
                   {
                       button("&Cancel", 8, 240, 88, 28, "PushButton267", "PushButton267_onClick"),
                       button("&Add Trait", 36, 184, 148, 44, "PushButton268", "PushButton268_onClick"),
                       button("&Back", 152, 240, 88, 28, "PushButton269", "PushButton269_onClick"),
                       ControlRow{Kind::EditText, "Trait Title", 8, 156, 188, 20}.named(n::kTraitField),
                       ControlRow{Kind::List, "", 204, 176, 68, 52}.named(n::kTraitDegreeList),
                       {Kind::LText, "Trait Degree:", 204, 156, 72, 20},
                       ControlRow{Kind::List, "", 8, 24, 264, 104}.named(n::kTraitList),
                       {Kind::LText, "Self-Traits:", 8, 4, 148, 20},
                       button("&Remove", 8, 128, 264, 20, "PushButton275", "PushButton275_onClick"),
                   }};
    w.windowHandlers = {{Event::Open, "Window27_onOpen"}};
    windows.push_back(std::move(w));
    // clang-format on
  }
  return windows;
}

namespace {

void refreshSelfPartAspects(Companion& c) {
  Id list = c.id(n::kAspectList);
  toolkit::clearListItems(list);
  std::string part = selectedItemText(c.id(n::kPartList));
  // With no part selected the list stays empty, so aspects of an earlier part cannot remain on
  // show.
  if (!part.empty()) addItemsToList(list, selfPartAspects(c.agent, part));
}

void refreshSelfParts(Companion& c) {
  Id list = c.id(n::kPartList);
  toolkit::clearListItems(list);
  std::vector<std::string> parts = selfParts(c.agent);
  addItemsToList(list, parts);
  // Selects the first part, so the aspect list has something to show; a part just added is not
  // selected unless it comes first.
  if (!parts.empty()) toolkit::setIndex(list, 1);
  // Called directly, so the aspects are right even if setIndex raises no change event.
  refreshSelfPartAspects(c);
}

void refreshSelfTraits(Companion& c) {
  Id list = c.id(n::kTraitList);
  toolkit::clearListItems(list);
  addItemsToList(list, selfTraits(c.agent));
}

}  // namespace

void addDescriptionRoutines(Companion& c) {
  Companion* cp = &c;
  c.addHandler("Window26_onOpen", [cp] {
    fillDegreeList(cp->id(n::kDegreeList));
    refreshSelfParts(*cp);
  });
  c.addHandler("List255_onChange", [cp] { refreshSelfPartAspects(*cp); });
  c.addHandler("PushButton263_onClick", [cp] {
    std::string part = selectedItemText(cp->id(n::kPartList));
    // The row check keeps an empty name from reaching removeSelfPart when nothing is selected.
    if (toolkit::getIndex(cp->id(n::kPartList)) > 0) removeSelfPart(cp->agent, part);
    // The aspects on show may have belonged to the removed part, so both lists are refilled.
    refreshSelfParts(*cp);
  });
  c.addHandler("PushButton264_onClick", [cp] {
    std::string part = selectedItemText(cp->id(n::kPartList));
    std::string aspect = selectedItemText(cp->id(n::kAspectList));
    if (toolkit::getIndex(cp->id(n::kPartList)) > 0 && toolkit::getIndex(cp->id(n::kAspectList)) > 0) {
      removeSelfPartAspect(cp->agent, part, aspect);
    }
    // Refreshing the aspects alone leaves the part selection untouched for further edits.
    refreshSelfPartAspects(*cp);
  });
  c.addHandler("PushButton254_onClick", [cp] {
    Id field = cp->id(n::kPartField);
    if (!addSelfPart(cp->agent, toolkit::getText(field))) return;
    refreshSelfParts(*cp);
    toolkit::setText(field, "");
  });
  c.addHandler("PushButton262_onClick", [cp] {
    Id field = cp->id(n::kAspectField);
    std::string word = toolkit::getText(field);
    Id degrees = cp->id(n::kDegreeList);
    // addSelfPartAspect itself checks neither the word nor the degree, so both are checked here
    // before anything is learned.
    if (toolkit::getIndex(cp->id(n::kPartList)) < 1 || word.empty() || toolkit::getIndex(degrees) < 1) return;
    // The row's text becomes a number, equal to the row number since the list runs from 1.
    Value degree = toNumber(Value::text(selectedItemText(degrees)));
    // The word stays in the field when the part is not found.
    if (!addSelfPartAspect(cp->agent, selectedItemText(cp->id(n::kPartList)), word, degree)) return;
    toolkit::setText(field, "");
    refreshSelfPartAspects(*cp);
  });
  c.addHandler("PushButton253_onClick", [cp] { closeAndShowMain(*cp, kPartWindow); });
  c.addHandler("PushButton265_onClick", [cp] { closeAndOpen(*cp, kPartWindow, "Describing Your Agent"); });

  c.addHandler("Window27_onOpen", [cp] {
    refreshSelfTraits(*cp);
    fillDegreeList(cp->id(n::kTraitDegreeList));
  });
  c.addHandler("PushButton275_onClick", [cp] {
    // The row is the trait's position, since selfTraits gives a line for every trait. With nothing
    // selected it is below 1, which removeSelfTrait ignores.
    removeSelfTrait(cp->agent, toolkit::getIndex(cp->id(n::kTraitList)));
    refreshSelfTraits(*cp);
  });
  c.addHandler("PushButton268_onClick", [cp] {
    Id field = cp->id(n::kTraitField);
    if (addSelfTrait(cp->agent, toolkit::getText(field), toolkit::getIndex(cp->id(n::kTraitDegreeList)))) {
      refreshSelfTraits(*cp);
    }
    // addSelfTrait refuses nothing but an empty word, so clearing the field after a refusal loses
    // nothing.
    toolkit::setText(field, "");
  });
  c.addHandler("PushButton267_onClick", [cp] { closeAndShowMain(*cp, kTraitWindow); });
  c.addHandler("PushButton269_onClick", [cp] { closeAndOpen(*cp, kTraitWindow, "Describing Your Agent"); });
}

}  // namespace quenlor::companion
