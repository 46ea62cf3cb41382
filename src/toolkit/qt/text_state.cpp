// Texts, check and enable state, track bar positions, fonts and tooltips.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTextEdit>

#include "toolkit/qt/state.hpp"

namespace quenlor::toolkit {

using namespace detail;

namespace {

// Reads and changes what a control shows, choosing by the kind in its record which Qt class or
// stored field to use. Edits, check boxes, radios and sliders keep their state in the widget,
// while captions, the enabled flag, tooltips and menu checks are also held in the record. Text,
// check and slider setters hold a CodeChange while they touch the widget, so its signals count as
// the program's own doing. An unknown id is ignored or gives an empty, false or zero result, and
// qobject_cast on a missing widget gives null, which skips the widget step.
int tabPosition(const Control& item) {
  Control* tabs = find(item.parent);
  if (!tabs) return -1;
  auto it = std::find(tabs->tabs.begin(), tabs->tabs.end(), item.id);
  // The position is used directly as the QTabBar index, so the tabs list and the bar must keep the
  // same order. Callers take -1 as "not in the bar".
  return it == tabs->tabs.end() ? -1 : static_cast<int>(it - tabs->tabs.begin());
}

QString tooltipMarkup(std::string_view text) {
  // The hint texts are plain; line feeds are line breaks.
  QString html = fromBytes(text).toHtmlEscaped();
  html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return QStringLiteral("<qt>") + html + QStringLiteral("</qt>");
}

}  // namespace

std::string streamOutRichText(Id id, StreamFormat format);

std::string getText(Id id) {
  Control* c = find(id);
  if (!c) return {};
  switch (c->kind) {
    case Kind::EditText:
      if (auto* e = qobject_cast<QLineEdit*>(c->widget)) return toBytes(e->text());
      return {};
    case Kind::MleText:
      if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) return toBytes(e->toPlainText());
      return {};
    case Kind::RichEdit: return streamOutRichText(id, PlainText);
    case Kind::List:
    case Kind::Combo: {
      // getIndex counts from 1 and the items from 0, so index 3 reads items[2]. Anything below 1
      // means no selection and gives an empty text.
      int index = getIndex(id);
      return index > 0 ? c->items[static_cast<std::size_t>(index - 1)] : std::string();
    }
    case Kind::TrackBar:
    case Kind::TabControl:
    case Kind::BandStrip:
    case Kind::Picture:
    case Kind::PopupMenu: return {};
    case Kind::MenuItem: return c->action && c->action->isSeparator() ? std::string() : c->caption;
    default: return c->caption;
  }
}

void clearText(Id id) { setText(id, ""); }

// Kinds with a caption store the raw bytes before touching the widget, so getText returns the text
// with its '&' marks even where the screen shows none. Edits store nothing in the record: without
// a widget their text is lost.
void setText(Id id, std::string_view text) {
  Control* c = find(id);
  if (!c) return;
  CodeChange code;
  QString q = fromBytes(text);
  switch (c->kind) {
    case Kind::Window:
      c->caption.assign(text);
      if (c->widget) c->widget->setWindowTitle(q);
      return;
    case Kind::EditText:
      if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
        e->setText(q);
        // A new text shows from its first letter, as the platform's edits
        // showed it; Qt would leave the cursor at the end and scroll there.
        e->setCursorPosition(0);
      }
      return;
    case Kind::MleText:
      if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget)) e->setPlainText(q);
      return;
    case Kind::RichEdit:
      if (auto* e = qobject_cast<QTextEdit*>(c->widget)) e->setPlainText(q);
      return;
    case Kind::Menu:
      c->caption.assign(text);
      if (c->menu) c->menu->setTitle(q);
      return;
    case Kind::MenuItem:
      // A separator has no text to set, and getText reports it as empty.
      if (!c->action || c->action->isSeparator()) return;
      c->caption.assign(text);
      c->action->setText(q);
      return;
    case Kind::TabItem: {
      c->caption.assign(text);
      Control* tabs = find(c->parent);
      int pos = tabPosition(*c);
      if (tabs && tabs->tabBar && pos >= 0) tabs->tabBar->setTabText(pos, q);
      return;
    }
    case Kind::PushButton:
    case Kind::CheckBox:
    case Kind::Radio:
    case Kind::PictureKey:
      c->caption.assign(text);
      if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) b->setText(q);
      return;
    case Kind::PictureButton:
      c->caption.assign(text);
      // Once it has its picture it shows the picture, not its caption.
      if (auto* b = qobject_cast<QPushButton*>(c->widget); b && b->icon().isNull()) b->setText(q);
      return;
    case Kind::LText:
    case Kind::RText:
    case Kind::CText:
      c->caption.assign(text);
      // A QLabel without a buddy would show the '&' marks, so they are taken out here. Buttons,
      // menus and group boxes get the text unchanged because Qt handles the marks there itself.
      if (auto* l = qobject_cast<QLabel*>(c->widget)) l->setText(labelText(text));
      return;
    case Kind::StatusBar:
      c->caption.assign(text);
      if (auto* l = qobject_cast<QLabel*>(c->widget)) l->setText(q);
      return;
    case Kind::Group:
      c->caption.assign(text);
      if (auto* g = qobject_cast<QGroupBox*>(c->widget)) g->setTitle(q);
      return;
    default: return;  // lists, combos, track bars, pictures: no text of their own
  }
}

void setCheckState(Id id, bool checked) {
  Control* c = find(id);
  if (!c) return;
  CodeChange code;
  switch (c->kind) {
    case Kind::CheckBox:
      if (auto* b = qobject_cast<QCheckBox*>(c->widget)) b->setChecked(checked);
      return;
    case Kind::Radio:
      if (auto* b = qobject_cast<QRadioButton*>(c->widget)) {
        if (checked) {
          b->setChecked(true);
        } else {
          // Qt keeps the checked radio of a group checked; the program may
          // clear it.
          b->setAutoExclusive(false);
          b->setChecked(false);
          b->setAutoExclusive(true);
        }
      }
      return;
    case Kind::MenuItem:
      if (!c->action || c->action->isSeparator()) return;
      // getCheckState reads this flag for menu items and not the action, which Qt may have flipped
      // on a click.
      c->checked = checked;
      // Checkable only while checked: an unchecked item shows no check box.
      c->action->setCheckable(checked);
      c->action->setChecked(checked);
      return;
    default: return;
  }
}

bool getCheckState(Id id) {
  Control* c = find(id);
  if (!c) return false;
  switch (c->kind) {
    case Kind::CheckBox:
    case Kind::Radio:
      if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) return b->isChecked();
      return false;
    case Kind::MenuItem: return c->checked;
    default: return false;
  }
}

// Stores the control's own flag, which isControlEnabled returns. A button in a disabled group
// still reports true, although Qt does not let the user press it.
void enableControl(Id id, bool enabled) {
  Control* c = find(id);
  if (!c) return;
  c->enabled = enabled;
  switch (c->kind) {
    case Kind::Menu:
    case Kind::MenuItem:
    case Kind::PopupMenu:
      if (c->action) c->action->setEnabled(enabled);
      return;
    case Kind::TabItem: {
      Control* tabs = find(c->parent);
      int pos = tabPosition(*c);
      // The tab in the bar and the page are separate widgets, so each is switched on its own.
      if (tabs && tabs->tabBar && pos >= 0) tabs->tabBar->setTabEnabled(pos, enabled);
      if (c->widget) c->widget->setEnabled(enabled);
      return;
    }
    default:
      if (c->widget) c->widget->setEnabled(enabled);
      return;
  }
}

bool isControlEnabled(Id id) {
  Control* c = find(id);
  return c && c->enabled;
}

void setScrollPosition(Id id, int position) {
  Control* c = find(id);
  if (!c || c->kind != Kind::TrackBar) return;
  CodeChange code;
  // QSlider holds the value within its range: setting 150 on a slider from 0 to 100 reads back as
  // 100.
  if (auto* s = qobject_cast<QSlider*>(c->widget)) s->setValue(position);
}

int getScrollPosition(Id id) {
  Control* c = find(id);
  if (!c || c->kind != Kind::TrackBar) return 0;
  auto* s = qobject_cast<QSlider*>(c->widget);
  return s ? s->value() : 0;
}

// The face goes through programFont, so the font drawn can differ from the one named. Menus and
// their items have no control widget and take the font on the QMenu or the QAction.
void setFont(Id id, std::string_view face, int points, int styleBits) {
  Control* c = find(id);
  if (!c) return;
  QFont font = programFont(face, points, styleBits);
  if (c->kind == Kind::MenuItem) {
    if (c->action) c->action->setFont(font);
    return;
  }
  if (c->kind == Kind::Menu || c->kind == Kind::PopupMenu) {
    if (c->menu) c->menu->setFont(font);
    return;
  }
  if (!c->widget) return;
  c->widget->setFont(font);
  // The document of a rich edit has a default font of its own, used for text without an explicit
  // font.
  if (auto* e = qobject_cast<QTextEdit*>(c->widget)) e->document()->setDefaultFont(font);
  if (c->kind == Kind::List) applyControlRect(*c);  // its rows follow the font
}

void setTooltipText(Id id, std::string_view text) {
  Control* c = find(id);
  if (!c) return;
  c->tooltip.assign(text);
  // An empty text must give an empty string, which removes the tooltip; the markup around an empty
  // text would not be empty.
  QString markup = text.empty() ? QString() : tooltipMarkup(text);
  if (c->kind == Kind::MenuItem || c->kind == Kind::Menu) {
    if (c->action) c->action->setToolTip(markup);
    return;
  }
  if (c->widget) c->widget->setToolTip(markup);
}

}  // namespace quenlor::toolkit
