/*
 * Turns a list of selected block names into one text report on an agent, either as a string or as
 * a file. Each name is looked up in a fixed table that gives the agent table to read and the
 * function that renders it; link tables have no function of their own and are rendered by name.
 * One builder serves both results: it appends to a buffer, and with a file it hands that buffer
 * over whenever it has grown large and once more at the end. A failed write stops the build, and
 * the outermost function turns it into a logged message.
 */
#include "reports/output_report.hpp"

#include <array>

#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "reports/output/blocks.hpp"

namespace quenlor {

namespace {

using report::BlockFn;
using T = TableId;

// Ties a selectable name to the agent table behind it and to its renderer. The views point at
// string literals, so copies of them stay valid for the whole run.
struct BlockRow {
  std::string_view selection;
  std::string_view printed;  // "" when the same as the selection name
  // Need not share the selection's name: EffectSets reads ESets and ConditionSets reads CSets.
  TableId table;
  BlockFn render;  // nullptr: an I/O or link table, rendered by name
};

// The blocks in the order the writer tests the names.
constexpr std::array<BlockRow, 78> kBlocks = {{
    {"Vocabulary", "", T::Vocabulary, report::vocabularyBlock},
    {"IOVocabulary", "", T::IOVocabulary, nullptr},
    {"IOQuan", "", T::IOQuan, nullptr},
    {"IOSyntax", "", T::IOSyntax, nullptr},
    {"IOSentenceForms", "", T::IOSentenceForms, nullptr},
    {"IOIPos", "", T::IOIPos, nullptr},
    {"IOSem", "", T::IOSem, nullptr},
    {"IOSameSent", "", T::IOSameSent, nullptr},
    {"VocSyn", "", T::VocSyn, nullptr},
    {"VocSentForm", "", T::VocSentForm, nullptr},
    {"VocIQuan", "", T::VocIQuan, nullptr},
    {"VocOQuan", "", T::VocOQuan, nullptr},
    {"VocResp", "", T::VocResp, nullptr},
    {"SynSentForm", "", T::SynSentForm, nullptr},
    {"SynIQuan", "", T::SynIQuan, nullptr},
    {"SynOQuan", "", T::SynOQuan, nullptr},
    {"SynIPos", "", T::SynIPos, nullptr},
    {"SynSem", "", T::SynSem, nullptr},
    {"SynResp", "", T::SynResp, nullptr},
    {"SentFormIQuan", "", T::SentFormIQuan, nullptr},
    {"SentFormOQuan", "", T::SentFormOQuan, nullptr},
    {"SentFormIPos", "", T::SentFormIPos, nullptr},
    {"SentFormSem", "", T::SentFormSem, nullptr},
    {"SentFormResp", "", T::SentFormResp, nullptr},
    {"IQuanIPos", "", T::IQuanIPos, nullptr},
    {"IQuanSem", "", T::IQuanSem, nullptr},
    {"IQuanResp", "", T::IQuanResp, nullptr},
    {"OQuanIPos", "", T::OQuanIPos, nullptr},
    {"OQuanSem", "", T::OQuanSem, nullptr},
    {"OQuanResp", "", T::OQuanResp, nullptr},
    {"IPosSem", "", T::IPosSem, nullptr},
    {"IPosResp", "", T::IPosResp, nullptr},
    {"SemResp", "", T::SemResp, nullptr},
    {"SameSent", "", T::SameSent, report::sameSentBlock},
    {"InputPositions", "", T::InputPositions, report::inputPositionsBlock},
    {"IQuantities", "", T::IQuantities, report::iQuantitiesBlock},
    {"OQuantities", "", T::OQuantities, report::oQuantitiesBlock},
    {"preSyntax", "", T::preSyntax, report::preSyntaxBlock},
    {"Syntax", "", T::Syntax, report::syntaxBlock},
    {"Semantics", "", T::Semantics, report::semanticsBlock},
    {"SentenceForms", "", T::SentenceForms, report::sentenceFormsBlock},
    {"Classifications", "", T::Classifications, report::classificationsBlock},
    {"FuzzyLogic", "", T::FuzzyLogic, report::fuzzyLogicBlock},
    {"Statements", "", T::Statements, report::statementsBlock},
    {"Actions", "", T::Actions, report::actionsBlock},
    {"ConceptualLogic", "", T::ConceptualLogic, report::conceptualLogicBlock},
    {"Matches", "", T::Matches, report::matchesBlock},
    {"RecursiveWords", "", T::RecursiveWords, report::recursiveWordsBlock},
    {"EffectSets", "", T::ESets, report::effectSetsBlock},
    {"OmegaLogic", "", T::OmegaLogic, report::omegaLogicBlock},
    {"Ethics", "", T::Ethics, report::personalityBlock},
    {"Fears", "", T::Fears, report::personalityBlock},
    {"Humor", "", T::Humor, report::personalityBlock},
    {"Motivations", "", T::Motivations, report::personalityBlock},
    {"Likes", "", T::Likes, report::likesBlock},
    {"Opinions", "", T::Opinions, report::opinionsBlock},
    {"TickRate", "", T::TickRate, report::tickRateBlock},
    {"TimedActions", "", T::TimedActions, report::timedActionsBlock},
    {"ConditionSets", "", T::CSets, report::conditionSetsBlock},
    {"LongTermMemory", "", T::LongTermMemory, report::memoryBlock},
    {"ShortTermMemory", "", T::ShortTermMemory, report::memoryBlock},
    {"Environment", "", T::Environment, report::environmentBlock},
    {"AbstractLogic", "", T::AbstractLogic, report::abstractLogicBlock},
    {"AssociationList", "", T::AssociationList, report::associationListBlock},
    {"AssociativeLogic", "", T::AssociativeLogic, report::associativeLogicBlock},
    {"ResponsiveLogic", "", T::ResponsiveLogic, report::responsiveLogicBlock},
    {"AspectualLogic", "", T::AspectualLogic, report::aspectualLogicBlock},
    {"ConversionalLogic", "", T::ConversionalLogic, report::conversionalLogicBlock},
    {"QuantumLogic", "", T::QuantumLogic, report::quantumLogicBlock},
    {"RelationalLogic", "", T::RelationalLogic, report::relationalLogicBlock},
    {"Planning", "", T::Planning, report::planningBlock},
    {"SignalFiles", "", T::SignalFiles, report::signalFilesBlock},
    {"DirectLogic", "", T::DirectLogic, report::directLogicBlock},
    {"ComparativeLogic", "", T::ComparativeLogic, report::comparativeLogicBlock},
    {"AExt", "AExtension", T::AExt, report::aExtBlock},
    {"CustomActions", "CActions", T::CActions, report::customActionsBlock},
    {"InductiveLearning", "", T::InductiveLearning, report::inductiveLearningBlock},
    {"ILExtension", "ILExtensions", T::ILExtensions, report::ilExtensionsBlock},
}};

// The match is exact, including case, and a name that is not in the table gives nullptr. The
// result points into the constant table, so nobody has to free it.
const BlockRow* blockOf(std::string_view name) {
  for (const BlockRow& row : kBlocks)
    if (row.selection == name) return &row;
  return nullptr;
}

constexpr std::string_view kDashes37 = "-------------------------------------";
// Written after each rendered block, the last one included, and not just between two blocks.
constexpr std::string_view kSeparator =
    "\n---------------------------------------------------\n---------------------------------------------------\n";

}  // namespace

// The names come in table order. They are views of literals and outlive the returned vector.
std::vector<std::string_view> outputBlockNames() {
  std::vector<std::string_view> out;
  for (const BlockRow& row : kBlocks) out.push_back(row.selection);
  return out;
}

namespace {

// The report into out; with a file, handed to it piece by piece. False when
// writing the file failed (the rest is not built then).
bool buildReport(const Agent& agent, std::string_view fileName, const std::vector<std::string>& names, std::string& out,
                 SafeFileWriter* file) {
  // With nothing selected not even the title line is written, and the empty result counts as
  // success.
  if (names.empty()) return true;
  out.append(kDashes37).append(fileName).append(kDashes37).append("\n\n\n");
  // The writer appends to this same string, so the title above and the separators added directly
  // below fall in the right order with the blocks.
  report::Writer w(agent, out, file);
  // Blocks follow the order of the caller's list, not that of the table, and a name given twice is
  // rendered twice.
  for (const std::string& name : names) {
    const BlockRow* row = blockOf(name);
    // An unknown name is passed over without output or separator, and the rest of the report still
    // gets built.
    if (!row) continue;
    const std::string_view printed = row->printed.empty() ? row->selection : row->printed;
    // A row without a renderer goes to linkTableBlock, which knows its tables by the selection
    // name and not by the printed one. If it does not find the name it has written nothing, so the
    // separator is skipped as well.
    if (row->render)
      row->render(w, printed, agent[row->table]);
    else if (!report::linkTableBlock(w, row->selection, agent[row->table]))
      continue;
    out += kSeparator;
    // Hands the buffer to the file only once it has reached the spill size. The result also
    // reveals a write that failed earlier, inside the block, where fieldLine spills without
    // looking at the outcome.
    if (!w.spill()) return false;
  }
  // The forced spill carries the remainder, which is usually below the spill size and would
  // otherwise never reach the file.
  return w.spill(true);
}

}  // namespace

std::string outputReportText(const Agent& agent, std::string_view fileName, const std::vector<std::string>& names) {
  std::string out;
  // The result can be ignored: without a file spill returns true every time, so the build has no
  // way to fail.
  buildReport(agent, fileName, names, out, nullptr);
  return out;
}

// Path is where the file goes and fileName is only the title inside the report. The builder's
// result is passed back to writeFileSafely, so a spill that failed is reported as a failure of the
// whole write.
bool writeOutputReport(const Agent& agent, const std::string& path, std::string_view fileName,
                       const std::vector<std::string>& names, std::string* reason) {
  return writeFileSafely(
      path,
      [&](SafeFileWriter& file) {
        std::string buffer;
        // Room for 1 MiB plus 256 KiB, 1310720 bytes. Spilling starts at 1 MiB but is tested only
        // between records, so the extra quarter takes the record that crosses the mark without the
        // buffer having to grow.
        buffer.reserve((1 << 20) + (1 << 18));
        return buildReport(agent, fileName, names, buffer, &file);
      },
      reason);
}

bool writeOutputFile(Workbench& wb, const std::string& fileName, const std::vector<std::string>& names) {
  std::string reason;
  // The file name serves as both the path and the title in the report's first line.
  if (writeOutputReport(wb.agent, fileName, fileName, names, &reason)) return true;
  // Reached only on failure, when the reason goes into the message for the user; the caller still
  // gets false and can react itself.
  wb.logMessageBox("Could not write the output file \"" + fileName + "\": " + reason + ".", "Can't Create File");
  return false;
}

}  // namespace quenlor
