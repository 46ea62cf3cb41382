#pragma once
// The Aspectual panel's model operations: titles, parts and their aspects,
// found by the texts the panel's sorted lists show. A handler resolves which
// item it acts on (the selection, or the remembered one) and passes its text;
// std::nullopt means no item. Each operation answers the message to show when
// a check fails (nothing changed then) and the texts to put back into the
// panel's fields when it loads an aspect.
//
// Removing a title or a part goes through the agent-wide removal, which
// renumbers the environment's references to titles and parts.

#include <optional>
#include <string>

#include "core/agent.hpp"

namespace quenlor {

struct PanelMessage {
  std::string text;
  std::string title;
};

struct AspectualResult {
  std::optional<PanelMessage> message;
  bool changed = false;
  // Load: the aspect word and its degree for the panel's two fields.
  std::optional<std::string> aspectField;
  std::optional<std::string> degreeField;
};

using Item = std::optional<std::string>;

AspectualResult addAspectualTitle(Agent& agent, const std::string& titleField);
AspectualResult removeAspectualTitleItem(Agent& agent, const Item& title);
AspectualResult addAspectualPart(Agent& agent, const Item& title, const std::string& partField);
AspectualResult removeAspectualPartItem(Agent& agent, const Item& title, const Item& part);
AspectualResult addTitleAspectFields(Agent& agent, const std::string& aspectField, const std::string& degreeField,
                                     const Item& title);
AspectualResult addPartAspectFields(Agent& agent, const Item& title, const Item& part, const std::string& aspectField,
                                    const std::string& degreeField);
AspectualResult removeTitleAspectItem(Agent& agent, const Item& title, const Item& aspect);
AspectualResult removePartAspectItem(Agent& agent, const Item& title, const Item& part, const Item& aspect);
// Takes the aspect out of its list and hands its word and degree back.
AspectualResult loadTitleAspect(Agent& agent, const Item& title, const Item& aspect);
AspectualResult loadPartAspect(Agent& agent, const Item& title, const Item& part, const Item& aspect);

// The texts the panel's lists show: titles, the parts of a title, the aspect
// words of a title or of one of its parts (unsorted; the lists sort them).
std::vector<std::string> aspectualTitles(const Agent& agent);
std::vector<std::string> aspectualParts(const Agent& agent, const Item& title);
std::vector<std::string> aspectualAspectWords(const Agent& agent, const Item& title, const Item& part);

}  // namespace quenlor
