/*
 * Connects the personality panel's add and remove buttons to the agent's trait tables.
 * Registration walks traitTable() and gives each trait two button handlers that differ only in the
 * trait they pass on. Adding reads the page into a form, turns it into an entry and stores it;
 * removing goes by the selected line. The agent holds the data, and the lists are refilled from it
 * afterwards.
 */
#include "ui/logic/personality_handlers.hpp"

#include <string>

#include "core/workbench.hpp"
#include "ui/logic/personality_model.hpp"

namespace quenlor::ui::logic {

namespace {

namespace pk = personality;

// The page's controls, by the personality panel's keys (-1: the page has none).
struct PageKeys {
  // Filled by position with plain ints, so the order matters: uos takes the page's Degree key, a
  // pick list, and degree its Number key, a text field.
  int likeChoice, opinion, aspect, uos, degree, strength, list;
};

PageKeys pageKeys(Trait trait) {
  switch (trait) {
    case Trait::Likes:
      return {pk::LikesKind, -1, pk::LikesAspect, pk::LikesDegree, pk::LikesNumber, pk::LikesStrength, pk::LikesList};
    case Trait::Humor:
      return {-1, -1, pk::HumorAspect, pk::HumorDegree, pk::HumorNumber, pk::HumorStrength, pk::HumorList};
    case Trait::Fears:
      return {-1, -1, pk::FearsAspect, pk::FearsDegree, pk::FearsNumber, pk::FearsStrength, pk::FearsList};
    case Trait::Motivations:
      // clang-format off
      return {-1, -1, pk::MotivationsAspect, pk::MotivationsDegree, pk::MotivationsNumber, pk::MotivationsStrength,
              pk::MotivationsList};
    case Trait::Ethics:
      return {-1, -1, pk::EthicsAspect, pk::EthicsDegree, pk::EthicsNumber, pk::EthicsStrength, pk::EthicsList};
    case Trait::Opinions:
      return {-1, pk::OpinionsOpinion, pk::OpinionsAspect, pk::OpinionsDegree, pk::OpinionsNumber,
              pk::OpinionsStrength, pk::OpinionsList};
      // clang-format on
  }
  // A new trait needs its own case: this fallback sets each key to 0, which the >= 0 tests below
  // accept as a real key.
  return {};
}

void fill(const Agent& agent, Trait trait, Id list) {
  // An id of 0 stands for no list, so there is nothing to fill.
  if (list == 0) return;
  toolkit::clearListItems(list);
  toolkit::addItemsToList(list, traitSentences(trait, agent[traitInfo(trait).table]));
}

// The handlers keep copies of this struct, but the copies refer to the same App and LogicWindow,
// which must outlive them.
struct Pages {
  App& app;
  LogicWindow& logic;

  Id key(int k) const { return logic.control(Panel::Personality, k); }
  Id pageList(Trait trait) const { return key(pageKeys(trait).list); }
  Id ilfList(Trait trait) const { return app.id("ilfWindow." + std::string(traitInfo(trait).key) + ".entries"); }
  // The page's own list, through the renderer the other windows call too.
  void redrawPage(Trait trait) const {
    // Likes passes its list's id to the routine, which then fills that list alone; the other
    // traits' renderers already know their page list.
    if (trait == Trait::Likes) {
      app.workbench.routines.callByName("refresh_Likes_List",
                                        Value::list({Value(static_cast<std::int64_t>(pageList(trait)))}));
    } else {
      app.runRenderer(traitInfo(trait).renderer);
    }
  }
  void compose() const { app.workbench.routines.callByName("composeMapWindow"); }

  TraitForm read(Trait trait) const {
    const PageKeys k = pageKeys(trait);
    TraitForm f;
    if (k.likeChoice >= 0) f.likeChoice = toolkit::getIndex(key(k.likeChoice));
    if (k.opinion >= 0) f.opinion = toolkit::getText(key(k.opinion));
    f.aspect = toolkit::getText(key(k.aspect));
    f.uosPosition = toolkit::getIndex(key(k.uos));
    f.degree = toolkit::getText(key(k.degree));
    f.strength = toolkit::getText(key(k.strength));
    return f;
  }
  // Empties the texts a successful add used; the pick lists keep their choice.
  void clearForm(Trait trait) const {
    const PageKeys k = pageKeys(trait);
    for (int field : {k.opinion, k.aspect, k.degree, k.strength}) {
      if (field >= 0) toolkit::setText(key(field), "");
    }
  }

  void add(Trait trait) const {
    const TraitInfo& info = traitInfo(trait);
    Workbench& wb = app.workbench;
    // Logged before the form is checked, so refused attempts are logged as well.
    wb.logAction(info.addLog);
    std::optional<Value> entry = traitEntry(trait, read(trait));
    if (!entry) {
      // The form keeps its texts on a refusal, so they can be corrected.
      wb.logMessageBox(kTraitRefusal, info.addRefusalTitle);
      return;
    }
    // Stored before the redraw, because fill() reads the agent's table.
    addTraitEntry(wb.agent, trait, *entry);
    clearForm(trait);
    redrawPage(trait);
    compose();
  }

  void remove(Trait trait) const {
    const TraitInfo& info = traitInfo(trait);
    Workbench& wb = app.workbench;
    wb.logAction(info.removeLog);
    const Id list = pageList(trait);
    const int position = toolkit::getIndex(list);
    if (position > 0) {
      // A line that no longer shows the entry at its place removes nothing.
      removeTraitEntry(wb.agent, trait, position, toolkit::getItem(list, position));
    } else {
      wb.logMessageBox(info.removeMessage, info.removeTitle);
    }
    // Runs even when nothing was removed, which brings an outdated list back in line with the
    // agent.
    redrawPage(trait);
    compose();
  }
};

}  // namespace

void registerPersonalityHandlers(App& app, LogicWindow& logic) {
  Pages pages{app, logic};
  for (const TraitInfo& info : traitTable()) {
    const Trait trait = info.trait;
    app.addHandler(info.addHandler, [pages, trait] { pages.add(trait); });
    app.addHandler(info.removeHandler, [pages, trait] { pages.remove(trait); });
    // Likes has no renderer pair; the routine added after the loop serves both windows.
    if (trait == Trait::Likes) continue;
    app.setRenderer(info.renderer, [pages, trait] { fill(pages.app.workbench.agent, trait, pages.pageList(trait)); });
    app.setRenderer(info.ilfRenderer, [pages, trait] { fill(pages.app.workbench.agent, trait, pages.ilfList(trait)); });
  }
  // Given a list, fills it; without one (the global refresh), fills both
  // windows' Likes lists.
  app.workbench.routines.add("refresh_Likes_List", [pages](const Value& args) {
    const Agent& agent = pages.app.workbench.agent;
    // redrawPage() arrives here with an id. Arguments that do not start with an integer take the
    // other branch.
    if (args.isList() && args.size() > 0 && args[0].isInt()) {
      fill(agent, Trait::Likes, static_cast<Id>(args[0].rawInt()));
    } else {
      fill(agent, Trait::Likes, pages.pageList(Trait::Likes));
      fill(agent, Trait::Likes, pages.ilfList(Trait::Likes));
    }
    return Value(0);
  });
}

}  // namespace quenlor::ui::logic
