#include "toolkit/desktop.hpp"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace quenlor::toolkit {

namespace {

// Qt hands a local file to the desktop's opener (a portal or xdg-open),
// started apart from the program; nothing waits for it.
class QtDesktopOpener final : public DesktopOpener {
 public:
  bool open(const std::string& path) override {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
};

QtDesktopOpener& qtOpener() {
  static QtDesktopOpener opener;
  return opener;
}

DesktopOpener* current = nullptr;

}  // namespace

void setDesktopOpener(DesktopOpener* opener) { current = opener; }

DesktopOpener& desktopOpener() { return current ? *current : qtOpener(); }

bool openWithDesktop(std::string_view path) {
  if (path.empty()) return false;
  return desktopOpener().open(std::string(path));
}

}  // namespace quenlor::toolkit
