// The last seven panels of the Logic Window, Quantum to Omega.

#include "ui/logic/logic_panels.hpp"
#include "ui/logic/panel_rows.hpp"
#include "ui/startup/carried_pictures.hpp"

namespace quenlor::ui::logic {

using namespace rows;

namespace {

// Lays out one sentence with its blanks. The fields at y 35 overlap: a lone Title spans x 90 to
// 145, while Part spans 60 to 115 and a second Title 135 to 190, with the word "of" between them.
// The two arrangements cannot be read together. The list after "in" has TogQVis as its change
// handler.
const std::vector<ControlRow>& quantumRows() {
  // Two fields start as <Title> and four as #, so the initial text does not identify a field. The
  // lone Title comes before the Part and Title pair here; in the planning table it comes after
  // them.
  static const std::vector<ControlRow> table = {
      label("The degree of", 10, 17, 75, 20),
      edit("<Aspect>", 85, 10, 55, 20),
      label("in", 145, 17, 15, 20),
      sorted(160, 12, 60, 23).named("logicWindow.quantum.in").onChange("TogQVis"),
      edit("<Title>", 90, 35, 55, 20),
      edit("<Part>", 60, 35, 55, 20),
      label("of", 120, 42, 15, 20),
      edit("<Title>", 135, 35, 55, 20),
      label("Has a(n)", 10, 67, 50, 20),
      list(60, 62, 50, 33).named("logicWindow.quantum.percent"),
      label("chance of", 115, 67, 60, 20),
      sorted(175, 62, 75, 23).named("logicWindow.quantum.direction"),
      label("By", 40, 92, 15, 20),
      edit("#", 65, 85, 40, 20),
      centred("Every", 110, 92, 40, 20),
      edit("#", 150, 85, 30, 20),
      label("Ticks", 185, 92, 40, 20),
      right("Until it reaches", 65, 117, 80, 20),
      edit("#", 150, 110, 30, 20),
      right("Then it resets to", 70, 142, 80, 20),
      edit("#", 155, 135, 30, 20),
      button("&Send", 50, 210, 50, 25, "SendQuantum"),
      button("&Remove", 100, 210, 50, 25, "RemoveQuantum"),
      button("&Clear", 150, 210, 50, 25, "clearQuantum"),
  };
  return table;
}

// Two sets of buttons act here: Add and Remove beside the wildcard fields, and Send, Remove and
// Clear at the bottom. The upper Remove runs sRemoveResponsive and the lower one RemoveResponsive,
// a difference of one leading letter. The list under Matches is not placed in that group; its y of
// 84 is a panel coordinate inside a frame that starts at 66.
const std::vector<ControlRow>& responsiveRows() {
  static const std::vector<ControlRow> table = {
      label("Input", 20, 27, 35, 20),
      edit("", 55, 20, 180, 20),
      label("Output", 20, 47, 35, 20),
      edit("", 55, 40, 180, 20),
      group("Matches", 40, 66, 170, 60),
      list(45, 84, 155, 48),
      label("Input Wildcards", 20, 137, 90, 20),
      label("Output Wildcards", 20, 157, 90, 20),
      edit("", 110, 130, 60, 20),
      edit("", 110, 150, 60, 20),
      button("A&dd", 175, 130, 45, 20, "AddResponsive"),
      button("Remo&ve", 175, 150, 45, 20, "sRemoveResponsive"),
      button("&Send", 50, 210, 50, 25, "SendResponsive"),
      button("&Remove", 100, 210, 50, 25, "RemoveResponsive"),
      button("&Clear", 150, 210, 50, 25, "ClearResponsive"),
  };
  return table;
}

// Rows marked in(Void) count from that group's corner, so the first label at 10, 17 lands at 20,
// 27. The Exists rows carry no such mark and use panel coordinates: their first label, at y 137,
// already lies inside the frame from y 110 to 196. Moving Exists therefore means changing each of
// its rows too.
const std::vector<ControlRow>& abstractRows() {
  using abstract::Void;
  // Both halves use the initial texts <Aspect>, # and <Trait> in the same order, so only the place
  // in the table tells a Void field from an Exists one.
  static const std::vector<ControlRow> table = {
      group("Void", 10, 10, 225, 76),
      label("When object is void of", 10, 17, 120, 20).in(Void),
      edit("<Aspect>", 130, 10, 55, 20).in(Void),
      label("or its degree is lower than", 10, 37, 130, 20).in(Void),
      edit("#", 143, 30, 55, 20).in(Void),
      label("it is", 10, 57, 20, 15).in(Void),
      edit("<Trait>", 30, 50, 55, 20).in(Void),
      label("and/or", 100, 93, 40, 20),
      group("Exists", 10, 110, 225, 86),
      label("When object contains the aspect", 15, 137, 160, 20),
      edit("<Aspect>", 175, 130, 55, 20),
      label("or its degree is higher than", 15, 157, 130, 20),
      edit("#", 145, 150, 55, 20),
      label("it is", 15, 177, 20, 15),
      edit("<Trait>", 35, 170, 55, 20),
      button("&Send", 50, 210, 50, 25, "SendAbstract"),
      button("&Remove", 100, 210, 50, 25, "RemoveAbstract"),
      button("&Clear", 150, 210, 50, 25, "ClearAbstract"),
  };
  return table;
}

// RemoveILA belongs to the button under the Matching Functions list and RemoveIL to the one in the
// bottom row. Only the category list has a change handler, fTypeSel.
const std::vector<ControlRow>& inductiveRows() {
  static const std::vector<ControlRow> table = {
      label("When input is", 10, 17, 70, 20),
      edit("", 80, 10, 160, 20),
      label("Perform Internal", 10, 37, 85, 20),
      sorted(92, 32, 105, 23).named("logicWindow.inductive.category").onChange("fTypeSel"),
      label("function.", 200, 37, 75, 20),
      label("Matching Functions:", 10, 53, 100, 20),
      list(10, 70, 230, 123),
      button("Remove &Match", 10, 190, 230, 20, "RemoveILA"),
      button("&Send", 50, 215, 50, 25, "SendIL"),
      button("&Remove", 100, 215, 50, 25, "RemoveIL"),
      button("&Clear", 150, 215, 50, 25, "ClearIL"),
  };
  return table;
}

// Holds six pages in one table, after the six picture buttons. The pages share the same area; the
// Ethics and Motivations lists, for example, have the identical rectangle 10, 147, 230, 73.
// pageKeys() describes a page by its first and last key, so a page's rows have to stay together,
// and a row added at either end changes that range.
const std::vector<ControlRow>& personalityRows() {
  // The Likes page has its list and Remove button before its entry fields and ends with Send,
  // while the other five end with Remove. The personality handlers read the likeKind and degree
  // choices as positions: likeKind is unsorted, so its positions follow the filling order, while
  // those of the degree lists follow the sorted order.
  static const std::vector<ControlRow> table = {
      picture("Ethics", 1, 0, 62, 31, "TogEthics").named(picture_controls::kEthicsTab),
      picture("Fears", 63, 0, 62, 31, "TogFears").named(picture_controls::kFearsTab),
      picture("Likes", 125, 0, 62, 31, "togLikes").named(picture_controls::kLikesTab),
      picture("Opinions", 187, 0, 62, 31, "TogOpinions").named(picture_controls::kOpinionsTab),
      picture("Humor", 189, 31, 60, 29, "toggle_Humor").named(picture_controls::kHumorButton),
      picture("Motivations", 0, 31, 100, 30, "toggle_EM").named(picture_controls::kMotivationsButton),
      // Ethics
      label("Agent is Agains't", 10, 62, 95, 20),
      edit("<Aspect>", 105, 55, 55, 20),
      label("as a consequence", 160, 62, 100, 20),
      label("when its degree is", 10, 82, 100, 20),
      sorted(110, 79, 75, 23).named("logicWindow.personality.ethics.degree"),
      edit("#", 190, 77, 30, 20),
      label("Ethic Strength:", 10, 112, 75, 20),
      edit("#", 85, 105, 30, 20),
      button("&Send", 120, 105, 40, 20, "AddEthic"),
      label("Ethics:", 10, 130, 100, 20),
      list(10, 147, 230, 73),
      button("&Remove", 10, 230, 230, 20, "RemoveEthic"),
      // Motivations
      label("Agent is Modivated by", 10, 62, 120, 20),
      edit("<Aspect>", 130, 55, 55, 20),
      label("When", 190, 62, 40, 20),
      label("its degree is", 10, 82, 75, 20),
      sorted(75, 79, 75, 23).named("logicWindow.personality.motivations.degree"),
      edit("#", 155, 77, 30, 20),
      label("Motivation Strength:", 10, 112, 100, 20),
      edit("#", 110, 105, 30, 20),
      button("&Send", 145, 105, 40, 20, "AddMotivation"),
      label("Motivations:", 10, 130, 100, 20),
      list(10, 147, 230, 73),
      button("&Remove", 10, 230, 230, 20, "RemoveMotivation"),
      // Fears
      label("Agent Fears", 10, 49, 60, 20),
      edit("<Aspect>", 70, 42, 55, 20),
      label("When", 130, 49, 40, 20),
      label("its degree is", 10, 72, 75, 20),
      sorted(75, 69, 75, 23).named("logicWindow.personality.fears.degree"),
      edit("#", 155, 67, 30, 20),
      label("Fear Strength:", 10, 92, 75, 20),
      edit("#", 90, 87, 30, 20),
      button("&Send", 125, 87, 40, 20, "AddFear"),
      label("Fears:", 10, 112, 50, 20),
      list(10, 137, 230, 93),
      button("&Remove", 10, 230, 230, 20, "RemoveFear"),
      // Likes
      label("Likes:", 10, 35, 45, 20),
      list(10, 55, 230, 73),
      button("&Remove", 10, 130, 230, 20, "RemoveLike"),
      label("Agent", 10, 162, 45, 20),
      list(55, 157, 75, 23).named("logicWindow.personality.likes.likeKind"),
      edit("<Aspect>", 135, 155, 55, 20),
      label("when", 195, 162, 40, 20),
      label("its degree is", 10, 187, 75, 20),
      sorted(75, 182, 100, 23).named("logicWindow.personality.likes.degree"),
      edit("#", 180, 180, 30, 20),
      label("Like Strength:", 40, 212, 100, 20),
      edit("#", 120, 205, 30, 20),
      button("&Send", 10, 225, 230, 20, "AddLike"),
      // Opinions
      label("Agent thinks", 10, 65, 65, 20),
      edit("<Aspect>", 75, 62, 55, 20),
      label("is", 135, 69, 20, 20),
      edit("<Opinion>", 155, 62, 60, 20),
      label("when its degree is", 10, 89, 100, 20),
      sorted(110, 86, 75, 23).named("logicWindow.personality.opinions.degree"),
      edit("#", 190, 84, 30, 20),
      label("Opinion Strength:", 10, 113, 85, 20),
      edit("#", 95, 106, 30, 20),
      button("&Send", 130, 105, 40, 20, "AddOpinion"),
      label("Opinions:", 10, 130, 100, 20),
      list(10, 147, 230, 73),
      button("&Remove", 10, 230, 230, 20, "RemoveOpinion"),
      // Humor
      label("Agent finds", 10, 49, 60, 20),
      edit("<Aspect>", 70, 42, 55, 20),
      label("Humorous", 130, 49, 59, 20),
      label("When its degree is", 10, 72, 90, 20),
      sorted(100, 69, 75, 23).named("logicWindow.personality.humor.degree"),
      edit("#", 180, 67, 30, 20),
      label("Humor Strength:", 10, 92, 80, 20),
      edit("#", 95, 87, 30, 20),
      button("&Send", 130, 87, 40, 20, "AddHumor"),
      label("Humors:", 10, 112, 50, 20),
      list(10, 137, 230, 93),
      button("&Remove", 10, 230, 230, 20, "RemoveHumor"),
  };
  return table;
}

// The line at y 155 holds two overlapping arrangements, as in the quantum table: Part and Title
// span x 50 to 100 and 125 to 180, and a lone Title spans 90 to 145. The activatedBy list runs
// TogglePL3 when it changes, and the Signals list runs refreshPlan_List2.
const std::vector<ControlRow>& planningRows() {
  // The three arrow buttons stand between the lists, from x 95 to 145, and each caption points at
  // the list its button is for: <Remove at Signals, Load> and Remove> at Consequences.
  static const std::vector<ControlRow> table = {
      label("Signals:", 10, 10, 60, 20),
      label("Consequences:", 150, 10, 100, 20),
      list(10, 30, 80, 73).onChange("refreshPlan_List2"),
      list(150, 30, 95, 73),
      button("<&Remove", 95, 30, 50, 20, "RemoveSignal"),
      button("Loa&d>", 95, 55, 50, 20, "LoadConsequence"),
      button("Re&move>", 95, 79, 50, 20, "RemoveConsequence"),
      label("When", 40, 112, 35, 20),
      edit("<Signal>", 75, 105, 55, 20),
      label("is activated", 135, 112, 70, 20),
      edit("<Aspect>", 40, 130, 55, 20),
      label("of", 100, 137, 20, 20),
      list(120, 135, 73, 23).named("logicWindow.planning.activatedBy").onChange("TogglePL3"),
      edit("<Part>", 50, 155, 50, 20),
      label("of", 105, 162, 20, 20),
      edit("<Title>", 125, 155, 55, 20),
      edit("<Title>", 90, 155, 55, 20),
      list(50, 180, 75, 23).named("logicWindow.planning.direction"),
      label("by", 130, 184, 20, 20),
      edit("#", 150, 177, 30, 20),
      button("&Send", 65, 220, 50, 25, "SendPlanning"),
      button("Cle&ar", 115, 220, 50, 25, "ClearPlan"),
  };
  return table;
}

// Effects and conditions stand side by side, and their handler names differ by one letter: Removee
// and eAdd against Removec and cAdd. Rows marked in(Sets) count from the group's corner at 20,
// 157, so Add Effect at 4, 35 lands at 24, 192. Without the mark it would fall over the Effects
// heading.
const std::vector<ControlRow>& omegaRows() {
  using omega::Sets;
  // Inside the Sets group the lists stand above their buttons, at y 15 against 35, although the
  // buttons come first in the table.
  static const std::vector<ControlRow> table = {
      label("Logic Extensions", 20, 10, 90, 20),
      sorted(110, 5, 120, 23).named("logicWindow.omega.logicExtensions").onChange("RunExtensions"),
      label("Effects:", 20, 25, 75, 20),
      list(20, 42, 100, 103),
      label("Conditions:", 130, 25, 100, 20),
      list(130, 42, 100, 103),
      button("Remo&ve", 20, 137, 100, 20, "Removee"),
      button("Re&move", 130, 137, 100, 20, "Removec"),
      group("Sets", 20, 157, 210, 65),
      button("Add &Effect", 4, 35, 100, 20, "eAdd").in(Sets),
      button("Add &Condition", 104, 35, 100, 20, "cAdd").in(Sets),
      sorted(4, 15, 100, 23).in(Sets),
      sorted(104, 15, 100, 23).in(Sets),
      button("&Send", 50, 227, 50, 20, "SendOMEGA"),
      button("&Remove", 100, 227, 50, 20, "RemoveOmega"),
      button("C&lear", 150, 227, 50, 20, "CoM"),
  };
  return table;
}

}  // namespace

// Counterpart of firstPanelRows() for the remaining panels, with null for a panel that is not one
// of them. A new panel needs a case in one of the two switches and an entry in panelInfos().
const std::vector<ControlRow>* lastPanelRows(Panel panel) {
  switch (panel) {
    case Panel::Quantum: return &quantumRows();
    case Panel::Responsive: return &responsiveRows();
    case Panel::Abstract: return &abstractRows();
    case Panel::Inductive: return &inductiveRows();
    case Panel::Personality: return &personalityRows();
    case Panel::Planning: return &planningRows();
    case Panel::Omega: return &omegaRows();
    default: return nullptr;
  }
}

namespace personality {

// Both ends of the returned range belong to the page.
KeyRange pageKeys(Page page) {
  switch (page) {
    case Page::Ethics: return {EthicsFirst, EthicsRemove};
    case Page::Motivations: return {MotivationsFirst, MotivationsRemove};
    case Page::Fears: return {FearsFirst, FearsRemove};
    // Send is the last row of the Likes page, so the range ends there and not at Remove.
    case Page::Likes: return {LikesFirst, LikesSend};
    case Page::Opinions: return {OpinionsFirst, OpinionsRemove};
    case Page::Humor: return {HumorFirst, HumorRemove};
  }
  // From 0 to -1 inclusive is an empty range, so a loop over it runs zero times. None of the pages
  // above reaches this line.
  return {0, -1};
}

}  // namespace personality

// The entries must stand in the order of the Panel values, because panelInfo() uses the value as
// an index and does not look at the panel stored in the entry. The third text repeats the second
// with an &, which in Windows captions marks the next letter as the keyboard shortcut.
const std::vector<PanelInfo>& panelInfos() {
  static const std::vector<PanelInfo> infos = {
      {Panel::Direct, "Direct Logic", "&Direct Logic", "toggleDirLog"},
      {Panel::Conceptual, "Conceptual Logic", "Co&nceptual Logic", "toggleConceptual"},
      {Panel::Associative, "Associative Logic", "&Associative Logic", "toggleAssLog"},
      {Panel::Fuzzy, "Fuzzy Logic", "&Fuzzy Logic", "toggleFuzzLog"},
      {Panel::Classifications, "Classifications", "Clas&sifications", "toggleClass"},
      {Panel::Actions, "Actions", "&Ac&tions", "toggleActions"},
      {Panel::Comparative, "Comparative Logic", "&Comparative Logic", "toggleComparative"},
      {Panel::Aspectual, "Aspectual Logic", "&Aspectual Logic", "toggleAspectual"},
      {Panel::Relational, "Relational Logic", "&Relational Logic", "toggleRelational"},
      {Panel::Conversional, "Conversional Logic", "Con&versional Logic", "toggleConversional"},
      {Panel::Quantum, "Quantum Logic", "&Quantum Logic", "toggleQuantum"},
      {Panel::Responsive, "Responsive Logic", "Responsi&ve Logic", "toggleResponsive"},
      {Panel::Abstract, "Abstract Logic", "A&bstract Logic", "toggleAbstract"},
      {Panel::Inductive, "Inductive Learning", "&Inductive Learning", "toggleInductive"},
      {Panel::Personality, "Personality", "Pe&rsonality", "togglePersonality"},
      {Panel::Planning, "Planning", "&Planning", "togglePlanning"},
      {Panel::Omega, "Omega Logic", "&Omega Logic", "toggleOmega"},
  };
  return infos;
}

// Direct has to have the value 0, as the first entry, and so on down the table. The index is not
// checked, so the argument must be one of the listed panels.
const PanelInfo& panelInfo(Panel panel) { return panelInfos()[static_cast<std::size_t>(panel)]; }

// Defined in panels_first.cpp, outside the unnamed namespace so that it can be linked from here.
// The parameter list must match the one there, or the link fails.
const std::vector<ControlRow>* firstPanelRows(Panel panel);

// Tries the first ten panels, then the others: Direct is answered by firstPanelRows(), while Omega
// gets null there and goes on to lastPanelRows(). The second pointer is dereferenced directly, so
// each Panel value needs a case in one of the two switches.
const std::vector<ControlRow>& panelControls(Panel panel) {
  if (const auto* rows = firstPanelRows(panel)) return *rows;
  return *lastPanelRows(panel);
}

}  // namespace quenlor::ui::logic
