#include "toolkit/testdriver/clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit::testdriver {

void emptyClipboard() {
  detail::ensureApp();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setMimeData(new QMimeData, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setMimeData(new QMimeData, QClipboard::Selection);
}

void setClipboard(std::string_view text, std::string_view html) {
  detail::ensureApp();
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
    auto* data = new QMimeData;
    data->setText(detail::fromBytes(text));
    if (!html.empty()) data->setHtml(detail::fromBytes(html));
    clipboard->setMimeData(data, mode);
  }
}

}  // namespace quenlor::toolkit::testdriver
