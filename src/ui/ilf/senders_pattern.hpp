#pragma once
// The statement senders of the ILF window's groups share one pattern: log
// the sender's line, read its group, refuse when a needed field is empty,
// build {opcode, payload}, add it to the temporary functions (unless an
// equal statement is there), show the Temporary Functions window, clear the
// group's fields. A sender whose steps fit that pattern is one SenderRow; a
// sender whose steps differ is a plain function using the same pieces.
// Senders only compose statements: no agent table changes until the
// statement runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "ui/ilf/ilf_window.hpp"

namespace quenlor::ui::ilf {

// The fields of one form group, read and cleared by key.
class GroupForm {
 public:
  GroupForm(const IlfWindow& ilf, std::string_view group) : ilf_(ilf), group_(group) {}
  Id control(std::string_view key) const { return ilf_.control(group_, key); }
  std::string text(std::string_view key) const;
  // The chosen position of a list (its sorted position for a sorted list);
  // 0 when nothing is chosen.
  int position(std::string_view key) const;
  // The chosen item's text; "" when nothing is chosen.
  std::string chosen(std::string_view key) const;
  bool checked(std::string_view key) const;
  void clear(const std::vector<std::string_view>& keys) const;

 private:
  const IlfWindow& ilf_;
  std::string_view group_;
};

// One element of a payload and where the sender reads it.
struct Slot {
  enum class Kind {
    Text,          // the field's text as typed
    Lower,         // the text lower-cased
    Position,      // the list's chosen position
    Coded,         // the position turned into a code
    ChosenText,    // the chosen item's text
    Number,        // the text read as a number (0 when it reads as none)
    Checked,       // 1 when checked, else 0
    TextOrChosen,  // the text; when empty, the item chosen in another list
    Radios,        // the code of the first checked of several radios
    Empty,         // the empty text
    List,          // a list of slots
  };
  Kind kind = Kind::Text;
  std::string_view key{};
  std::string_view list{};  // TextOrChosen: the list
  std::int64_t (*code)(int position) = nullptr;
  std::vector<std::pair<std::string_view, std::int64_t>> radios{};
  std::int64_t otherwise = 0;  // Radios: none checked
  bool needed = false;         // an empty text or no choice refuses the send
  std::vector<Slot> items{};
};

namespace slot {
Slot text(std::string_view key, bool needed = false);
Slot lower(std::string_view key, bool needed = false);
Slot position(std::string_view key, bool needed = false);
Slot coded(std::string_view key, std::int64_t (*code)(int), bool needed = false);
Slot chosenText(std::string_view key, bool needed = false);
Slot number(std::string_view key);
Slot checked(std::string_view key);
Slot textOrChosen(std::string_view key, std::string_view list, bool needed = false);
Slot radios(std::vector<std::pair<std::string_view, std::int64_t>> radios, std::int64_t otherwise);
Slot empty();
Slot list(std::vector<Slot> items);
// The same slot marked needed.
Slot needed(Slot s);
}  // namespace slot

struct SenderRefusal {
  std::string_view message;
  std::string_view title = "Can't Add Temorary Function";
};

// The opcode by the chosen form; 0 adds nothing. keep: the fields stay.
struct FormOpcode {
  int form;
  double opcode;
  bool keep = false;
};
struct OpcodeChoice {
  double otherwise;
  std::vector<FormOpcode> forms = {};
  bool otherwiseKeeps = false;
  const FormOpcode* chosen(int ilfForm) const;
  double opcodeFor(int ilfForm) const;
  bool keepsFor(int ilfForm) const;
};

struct SenderRow {
  std::string_view handler;
  std::string_view logLine;
  std::string_view group;
  OpcodeChoice opcode;
  Slot payload;
  SenderRefusal refusal = {};
  std::vector<std::string_view> cleared = {};
  // A handler that clears the group (run instead of emptying `cleared`).
  std::string_view clearWith = {};
  // Lists set to a position and check boxes unchecked after clearing.
  std::vector<std::pair<std::string_view, int>> resetLists = {};
  std::vector<std::string_view> unchecked = {};
  // After a refusal the ILF window takes the focus.
  bool focusAfterRefusal = false;
};

// The statement {opcode, payload}; whole opcodes stay whole numbers.
Value statement(double opcode, Value payload);
// Reads a payload; nothing when a needed slot is empty.
std::optional<Value> readPayload(const Slot& payload, const GroupForm& form);

// The pattern's steps, for plain senders too.
void logSender(App& app, std::string_view logLine);
void refuse(App& app, const SenderRefusal& refusal);
void addStatement(App& app, const Value& statement);
void openTempFunctions(App& app);

// Runs one row's sender.
void runSender(App& app, const IlfWindow& ilf, const SenderRow& row);
// Registers each row's handler.
void registerSenderRows(App& app, const IlfWindow& ilf, const std::vector<SenderRow>& rows);

// The rows and plain senders of each family of groups.
const std::vector<SenderRow>& wordSenderRows();         // classes, fuzzy, recursive words
const std::vector<SenderRow>& environmentSenderRows();  // timer, signals, planning, environment
const std::vector<SenderRow>& replySenderRows();        // conversions, quantum, replies, files
void registerWordSenders(App& app, IlfWindow& ilf);
void registerPersonalitySenders(App& app, IlfWindow& ilf);
void registerEnvironmentSenders(App& app, IlfWindow& ilf);
void registerReplySenders(App& app, IlfWindow& ilf);

// Every sender of the groups above.
void registerSenders(App& app, IlfWindow& ilf);

}  // namespace quenlor::ui::ilf
