#pragma once
// The Combine Package Files window: the list of package files to combine
// (its model is `combinationList`, which the list box mirrors), the name of
// the package to write, and "&Begin", which combines them.

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::packages {

inline constexpr std::string_view kCombineList = "combinePackageFilesWindow.list";
inline constexpr std::string_view kCombineOutput = "combinePackageFilesWindow.output";

const std::vector<ControlRow>& combinePackageFilesControls();

class CombinePackageFilesWindow {
 public:
  explicit CombinePackageFilesWindow(App& app) : app_(app) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;
  std::vector<Id> ids;  // controls in table order
  Id window = 0;
  // The chosen files in the order added, each once.
  std::vector<std::string> combinationList;

 private:
  App& app_;
};

// The combining driver of both callers ("&Begin" here and the "&Combine
// with Fields" load): logs "Combine Package Files", combines the files into
// output and empties this window's combinationList, whoever called it.
// false when the output could not be written: with error, the reason goes
// there (the caller reports it); without, into a logged message box.
[[nodiscard]] bool combinePackages(App& app, const std::vector<std::string>& files, const std::string& output,
                                   std::string* error = nullptr);

void buildCombinePackageFilesWindow(App& app);
void bindCombinePackageFilesWindow(App& app);
CombinePackageFilesWindow* findCombinePackageFilesWindow(App& app);

}  // namespace quenlor::ui::packages
