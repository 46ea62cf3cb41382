/*
 * Connects the buttons and opening events of the response windows to the functions that build and
 * store responses. A handler typically reads its fields, lets the builder or a table update do the
 * work, and empties the fields only once the input was accepted, so incomplete entries stay for
 * correction. The pending wildcard matches and the counter for generated names live in the
 * Companion, which lets them last from one event to the next.
 */
#include "companion/conditions/condition_builder.hpp"
#include "companion/framework/chosen_list.hpp"
#include "companion/responses/response_builder.hpp"
#include "companion/responses/response_windows.hpp"
#include "core/record_list.hpp"

namespace quenlor::companion {

namespace n = response_names;

namespace {

// Window names as the closing and opening calls expect them; some are captions and some are
// handler names, so they are not interchangeable with the text a user sees.
constexpr std::string_view kStandard = "Define Your Response Match";
constexpr std::string_view kWildcard = "Wildcard Responses";
constexpr std::string_view kQuestion = "customResponseQuestionWindow";
constexpr std::string_view kCustom = "Window18";
constexpr std::string_view kAssociative = "Associative Logic";
constexpr std::string_view kChooser = "Choose the Type of Response";

// Rows are rebuilt in the order of pendingMatches, which is what lets the remove button use a row
// number as a position.
void refreshMatchList(Companion& c) {
  Id list = c.id(n::kMatchList);
  toolkit::clearListItems(list);
  addItemsToList(list, wildcardMatchLines(c.agent, c.pendingMatches));
}

// Appends entry to table unless an equal entry is there.
void addOnce(Agent& agent, TableId table, Value entry) {
  // The table is moved out, extended and assigned back through the same reference, so the agent
  // holds a valid table again when the statement ends.
  Value& t = agent[table];
  t = addUnique(std::move(t), entry);
}

void addStandardAndWildcard(Companion& c) {
  // The handlers run after this function has returned, so they copy a pointer to the Companion
  // instead of referring to the local parameter.
  Companion* cp = &c;
  c.addHandler("PushButton42_onClick", [cp] {
    Id input = cp->id(n::kInputSentence);
    Id reply = cp->id(n::kReplySentence);
    std::string in = toolkit::getText(input);
    std::string out = toolkit::getText(reply);
    // Checked here, before the fields are emptied, so a lone sentence is not lost. It also means
    // that teachStandardResponse cannot refuse the pair below, and its result needs no test.
    if (in.empty() || out.empty()) return;
    toolkit::setText(input, "");
    toolkit::setText(reply, "");
    teachStandardResponse(cp->agent, in, out);
  });
  c.addHandler("PushButton43_onClick", [cp] {
    closeAndOpen(*cp, kStandard, kChooser);
    toolkit::setFocus(cp->id(kChooser));
  });
  c.addHandler("PushButton44_onClick", [cp] { closeAndShowMain(*cp, kStandard); });

  // Leaving this window by its back or cancel button does not empty pendingMatches, so matches
  // from an earlier visit are listed again on opening.
  c.addHandler("Window10_onOpen", [cp] { refreshMatchList(*cp); });
  c.addHandler("PushButton89_onClick", [cp] {
    Id input = cp->id(n::kInputWildcards);
    Id output = cp->id(n::kOutputWildcards);
    // On refusal both texts stay in the fields and the list is unchanged.
    if (!addWildcardMatch(cp->agent, cp->pendingMatches, toolkit::getText(input), toolkit::getText(output))) return;
    toolkit::setText(input, "");
    toolkit::setText(output, "");
    refreshMatchList(*cp);
  });
  c.addHandler("PushButton92_onClick", [cp] {
    int row = toolkit::getIndex(cp->id(n::kMatchList));
    // Row 0 means nothing is chosen. Otherwise the row is the position in the pending list:
    // choosing row 2 of three matches leaves the first and the third.
    if (row > 0) cp->pendingMatches = clearSeq(std::move(cp->pendingMatches), Value(row));
    refreshMatchList(*cp);
  });
  c.addHandler("PushButton93_onClick", [cp] {
    Id inputForm = cp->id(n::kInputForm);
    Id outputForm = cp->id(n::kOutputForm);
    if (!storeWildcardResponse(cp->agent, cp->pendingMatches, toolkit::getText(inputForm),
                               toolkit::getText(outputForm))) {
      return;
    }
    // Storing has emptied pendingMatches, so this refresh clears the rows on screen and the next
    // response starts with no matches.
    refreshMatchList(*cp);
    toolkit::setText(inputForm, "");
    toolkit::setText(outputForm, "");
  });
  c.addHandler("PushButton95_onClick", [cp] { closeAndOpen(*cp, kWildcard, kChooser); });
  c.addHandler("PushButton94_onClick", [cp] { closeAndShowMain(*cp, kWildcard); });
}

void addCustomResponse(Companion& c) {
  Companion* cp = &c;
  c.addHandler("PushButton168_onClick", [cp] {
    // Only a checked Yes leads to the custom response window. Any other state, including no button
    // checked, shows the message and goes on to the Condition Wizard.
    if (toolkit::getCheckState(cp->radio(kQuestion, "Yes"))) {
      closeAndOpen(*cp, kQuestion, kCustom);
      return;
    }
    showMessageBox("Custom Responses are based on conditions.  \nClick OK to continue to the Condition Wizard.",
                   "Switching Wizards");
    closeAndOpen(*cp, kQuestion, "Condition Wizard");
  });
  c.addHandler("PushButton163_onClick", [cp] { closeAndShowMain(*cp, kQuestion); });

  c.addHandler("Window18_onOpen", [cp] {
    Id existing = cp->id(n::kExistingSets);
    toolkit::clearListItems(existing);
    // Choices from an earlier visit are dropped, while the existing sets are read afresh from the
    // agent, so sets created in the meantime appear.
    toolkit::clearListItems(cp->id(n::kChosenSets));
    addItemsToList(existing, conditionSetTitles(cp->agent));
  });
  c.addHandler("PushButton174_onClick", [cp] { copySelected(*cp, n::kExistingSets, n::kChosenSets); });
  c.addHandler("PushButton175_onClick", [cp] { removeSelected(*cp, n::kChosenSets); });
  c.addHandler("PushButton182_onClick", [cp] {
    Id reply = cp->id(n::kCustomReply);
    // The titles come from the chosen list as it stands, not from its selected rows. The counter
    // is passed by reference and grows on success, so two responses added in a row get different
    // generated names.
    if (!storeCustomResponse(cp->agent, cp->wizardNameCounter, listItemTexts(cp->id(n::kChosenSets)),
                             toolkit::getText(reply))) {
      return;
    }
    // Only the reply is emptied. The chosen sets remain, so another reply can be added for the
    // same conditions.
    toolkit::setText(reply, "");
    showMessageBox("Response Added Successfully", "Custom Response");
  });
  c.addHandler("PushButton181_onClick", [cp] { closeAndOpen(*cp, kCustom, "Condition Wizard"); });
  c.addHandler("PushButton176_onClick", [cp] { closeAndShowMain(*cp, kCustom); });
}

void addAssociative(Companion& c) {
  Companion* cp = &c;
  c.addHandler("PushButton918_onClick", [cp] {
    Id correct = cp->id(n::kCorrectWord);
    Id replaced = cp->id(n::kReplacedWord);
    std::string first = toolkit::getText(correct);
    std::string second = toolkit::getText(replaced);
    if (first.empty() || second.empty()) return;
    // The order within the pair carries meaning: the correct word comes first and the replaced
    // word second. Swapping them would also defeat the duplicate test against pairs stored
    // earlier.
    addOnce(cp->agent, TableId::AssociativeLogic, Value::list({Value::text(first), Value::text(second)}));
    toolkit::setText(correct, "");
    toolkit::setText(replaced, "");
  });
  c.addHandler("PushButton907_onClick", [cp] {
    Id field = cp->id(n::kRecursiveWord);
    std::string word = toolkit::getText(field);
    if (word.empty()) return;
    // This table holds bare words, not one-element lists; a different shape would not equal the
    // entries already there and would be added again.
    addOnce(cp->agent, TableId::RecursiveWords, Value::text(word));
    toolkit::setText(field, "");
  });
  c.addHandler("PushButton906_onClick", [cp] { closeAndOpen(*cp, kAssociative, kChooser); });
  c.addHandler("PushButton905_onClick", [cp] { closeAndOpen(*cp, kAssociative, "Logics That Require Conditions"); });
  c.addHandler("PushButton904_onClick", [cp] { closeAndShowMain(*cp, kAssociative); });
}

}  // namespace

// The three groups register different event names, so their order does not matter. A new handler
// needs a name that none of them uses.
void addResponseRoutines(Companion& c) {
  addStandardAndWildcard(c);
  addCustomResponse(c);
  addAssociative(c);
}

}  // namespace quenlor::companion
