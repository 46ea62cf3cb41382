#pragma once
// The agent's six personality tables as the personality pages see them: the
// entry each page's form builds, the sentence each entry reads as, and the
// titles and messages of each page's handlers.
//
// Entries: Likes {flag, {aspect, UOSFunc, degree}, strength}; Opinions
// {opinion, {aspect, UOSFunc, degree}, strength}; the other four
// {{aspect, UOSFunc, degree}, strength}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"

namespace quenlor::ui::logic {

enum class Trait { Likes, Humor, Fears, Motivations, Ethics, Opinions };

struct TraitInfo {
  Trait trait;
  TableId table;
  std::string_view key;  // the trait's name in control names ("likes", ...)
  std::string_view addHandler, removeHandler;
  std::string_view addLog, removeLog;
  std::string_view addRefusalTitle;
  std::string_view removeMessage, removeTitle;
  std::string_view renderer;     // the Logic Window page's list
  std::string_view ilfRenderer;  // the ILF window group's list
};

const std::vector<TraitInfo>& traitTable();
const TraitInfo& traitInfo(Trait trait);

inline constexpr std::string_view kTraitRefusal = "Not all of the nessisary fields were filled out or selected.";

// The sentence of one entry. Damaged entries (missing fields) read as empty
// pieces rather than failing.
std::string traitSentence(Trait trait, const Value& entry);
std::vector<std::string> traitSentences(Trait trait, const Value& table);

// What a page's form holds: texts as typed, pick lists as chosen positions
// (0: nothing chosen).
struct TraitForm {
  int likeChoice = 0;   // Likes: 1 "Likes", 2 "Dislikes"
  std::string opinion;  // Opinions only
  std::string aspect;
  int uosPosition = 0;  // "Over", "The Same As", "Under" in that order
  std::string degree;
  std::string strength;
};

// The entry the form builds, or nothing when a needed field is empty (a text
// of blanks is not empty).
std::optional<Value> traitEntry(Trait trait, const TraitForm& form);

// Appends the entry unless an equal one is there.
void addTraitEntry(Agent& agent, Trait trait, const Value& entry);

// Removes entry `position` (1-based) when the line the user chose still
// shows that entry; answers whether it removed one.
bool removeTraitEntry(Agent& agent, Trait trait, int position, std::string_view chosenLine);

}  // namespace quenlor::ui::logic
