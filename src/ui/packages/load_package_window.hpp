#pragma once
// The Load Package File window: a package file name, how to load it (read as
// the agent, or combined with what the agent holds) and "&Begin".

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::packages {

inline constexpr std::string_view kLoadPackageName = "loadPackageFileWindow.filename";
inline constexpr std::string_view kLoadPackageAbsolute = "loadPackageFileWindow.absoluteLoad";
inline constexpr std::string_view kLoadPackageCombine = "loadPackageFileWindow.combine";

const std::vector<ControlRow>& loadPackageFileControls();

// The combining load with the package combiner: the chosen package merged
// with the whole agent, the result read as the agent; on success the windows
// learn that the agent's tables were replaced. An empty path does nothing.
bool loadPackageCombining(App& app, const std::string& path);

class LoadPackageFileWindow {
 public:
  explicit LoadPackageFileWindow(App& app) : app_(app) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;
  std::vector<Id> ids;  // controls in table order
  Id window = 0;

 private:
  App& app_;
};

void buildLoadPackageFileWindow(App& app);
void bindLoadPackageFileWindow(App& app);
LoadPackageFileWindow* findLoadPackageFileWindow(App& app);

}  // namespace quenlor::ui::packages
