#pragma once
// The Associate Objects window's editor: the 49 object kinds (list text,
// sub-window layout and captions, item-kind code), the two kind lists that
// open the sub-window for the chosen kind, "&Done" that builds one
// association block from the sub-window's boxes, "&Add" that stores the pair
// in AExt or records statement 1079, and the window's close handler.

#include <array>
#include <string_view>
#include <vector>

#include "core/value.hpp"
#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::extensions {

// The sub-window's layouts: F one box and "&Browse", O one labelled box, T
// two labelled boxes, L two labelled boxes and "&Browse", C two lists and two
// labelled boxes, P three boxes; None opens no sub-window.
enum class AssocLayout { None, F, O, T, L, C, P };

struct AssociationKind {
  int code;               // 1..49, the position in the sorted kind list
  std::string_view text;  // ".Qnm File ___"
  AssocLayout layout;
  std::string_view caption;       // the sub-window's caption
  std::string_view groupCaption;  // the layout group's caption
  std::array<std::string_view, 3> labels;
  double itemKind;  // 0 for the kinds without a layout
};

inline constexpr double kAddAssociativeOpcode = 1079;

const std::vector<AssociationKind>& associationKinds();
const AssociationKind* findAssociationKind(int code);
const AssociationKind* findAssociationKind(std::string_view text);

class AssociateObjects {
 public:
  explicit AssociateObjects(App& a) : app_(a) {}
  App& app() const { return app_; }
  std::vector<Binding> bindings;  // none: the layouts bind their rows

  int assocKind = 0;   // the kind chosen, while the sub-window is open
  int assocBlock = 0;  // 1 or 2: the list it was chosen in

  bool isAssKind(int n) const { return assocKind == n; }
  void pick(int block);  // assPop (1), assPop2 (2)
  void openSub();        // openAssSub
  void refreshSub();     // refreshAss_Sub
  void resetSub();       // resetAssSub
  void done();           // DASB
  void add();            // addAEXT
  void closeWindow();    // clsALP

 private:
  App& app_;
};

void registerAssociateObjects(App& app);
AssociateObjects* findAssociateObjects(App& app);

}  // namespace quenlor::ui::extensions
