/*
 * Registers the debug menu commands as app handlers. Each conflict check logs its action, writes
 * the report for its kind number and then offers it through showConflictFile, which opens it in
 * the Scratch Pad if the user agrees; the corrupt-field command works on the agent directly and
 * offers no report.
 */
#include "ui/reports/debug_commands.hpp"

#include "reports/conflict_check.hpp"
#include "reports/corrupt_fields.hpp"
#include "toolkit/prompter.hpp"
#include "ui/scratchpad/scratch_pad.hpp"

namespace quenlor::ui {

void showConflictFile(App& app) {
  // Asked whatever "&Messages On" says: it is a question, not a report.
  const int answer = toolkit::showMessageBox(kConflictFileText, kConflictFileTitle, toolkit::message_style::kOkCancel);
  if (answer != toolkit::kAnswerOk) return;
  if (scratchpad::ScratchPad* pad = scratchpad::findScratchPad(app))
    pad->showFile(conflictReportPath(app.programFolder));
}

void registerDebugCommands(App& app) {
  const struct {
    std::string_view handler;
    std::string_view action;
    int kind;
  } checks[] = {{"Ccheck1", "Check For Comparative Conflicts\n", 0},
                {"Ccheck2", "Check For Direct Logic Conflicts\n", 1},
                {"Ccheck3", "Cross-Reference Pure-Logics\n", 2}};
  App* a = &app;
  for (const auto& c : checks) {
    // Copied for the lambda, because c refers to a local table that is gone when the command runs.
    // The copied view still points at a string literal, which lasts.
    const std::string_view action = c.action;
    const int kind = c.kind;
    app.addHandler(c.handler, [a, action, kind] {
      a->workbench.logAction(action);
      writeConflictReport(a->workbench, a->programFolder, kind);
      showConflictFile(*a);
    });
  }
  app.addHandler("destroyCorruptFields1", [a] {
    a->workbench.logAction("Destroy Corrupt Fields\n");
    removeCorruptFields(a->workbench.agent);
  });
}

}  // namespace quenlor::ui
