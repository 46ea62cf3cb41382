// The registry of ids, start-up of Qt, event raising and fonts.

#include "toolkit/qt/state.hpp"
#include "toolkit/qt/access.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace quenlor::toolkit::detail {
namespace {

// Keeps one record per control under a numeric id and lets a Qt object be traced back to that id.
// newControl appends a record, registerOwner and registerSurface tie Qt objects to it, and raise
// runs the handler that setHandler stored in it. markDestroyed empties a slot but leaves it in
// place, so an id is not handed out twice and a stale one finds nothing. Because a handler may
// destroy records, a Control pointer must be looked up again after one has run. The shared
// registry has no lock, so these functions belong on one thread.
struct Registry {
  std::vector<std::unique_ptr<Control>> controls;  // id - 1
  QHash<const QObject*, Id> owners;
  QHash<const QObject*, Id> surfaces;
  int codeChanges = 0;
  std::vector<Id> running;  // ids whose handlers run, innermost last
  std::function<void(Id, Event)> watcher;
};

Registry& registry() {
  static Registry r;
  return r;
}

// QApplication keeps a reference to argc and uses argv for as long as it lives, so these stand-by
// arguments are globals and not locals of ensureApp.
int appArgc = 1;
char appName[] = "quenlor";
char* appArgv[] = {appName, nullptr};

// Whoever comes first creates the application; later calls return at once and their arguments are
// ignored. A program that wants Qt to see its command line must therefore call start before
// anything reaches ensureApp.
void startApp(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  // The application lives for the rest of the process, like the windows.
  auto* app = new QApplication(argc, argv);
  // Qt would otherwise leave the event loop by itself once the last visible window closes.
  app->setQuitOnLastWindowClosed(false);
  // The factory returns null for a style it does not have; the platform's default style then
  // stays.
  if (QStyle* s = QStyleFactory::create("Fusion")) app->setStyle(s);
  QApplication::setFont(defaultControlFont());
  installInputFilter();
}

}  // namespace

void ensureApp() {
  if (!QCoreApplication::instance()) startApp(appArgc, appArgv);
}

// Ids count from 1, so id 1 sits in slot 0. Zero, negative and too large ids give nullptr, and so
// does the empty slot of a destroyed control. The pointer is good until markDestroyed reaches that
// id.
Control* find(Id id) {
  Registry& r = registry();
  if (id <= 0 || static_cast<std::size_t>(id) > r.controls.size()) return nullptr;
  return r.controls[static_cast<std::size_t>(id - 1)].get();
}

// Walks up the parents to the first registered object. An unregistered inner widget, such as the
// viewport of a scrolling edit, thus yields the id of the control around it.
Id ownerOf(const QObject* object) {
  Registry& r = registry();
  for (const QObject* o = object; o; o = o->parent()) {
    auto it = r.owners.constFind(o);
    // The nearest registration decides: if its control is already destroyed the answer is 0, and
    // the walk does not go on to a live ancestor.
    if (it != r.owners.constEnd()) return find(*it) ? *it : 0;
    if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) {
      // A window that is not ours (a menu, a dialog) owns what is inside it.
      return 0;
    }
  }
  return 0;
}

void registerOwner(const QObject* object, Id id) {
  Registry& r = registry();
  r.owners.insert(object, id);
  // Qt may later create another object at the same address, which would inherit the old id if the
  // entries stayed. Both maps are cleared here; registerSurface makes no such connection of its
  // own.
  QObject::connect(object, &QObject::destroyed, [object] {
    registry().owners.remove(object);
    registry().surfaces.remove(object);
  });
}

void registerSurface(const QObject* object, Id id) { registry().surfaces.insert(object, id); }

// Unlike ownerOf this looks at the object alone and never at its parents, so a child widget that
// is not a surface gives 0.
Id surfaceOf(const QObject* object) {
  auto it = registry().surfaces.constFind(object);
  if (it == registry().surfaces.constEnd()) return 0;
  return find(*it) ? *it : 0;
}

// The ids come in creation order and are a snapshot, so the caller may destroy windows while going
// through them.
std::vector<Id> liveWindows() {
  std::vector<Id> ids;
  for (const auto& c : registry().controls) {
    if (c && c->kind == Kind::Window) ids.push_back(c->id);
  }
  return ids;
}

std::vector<Id> liveMenuItems(Id window) {
  std::vector<Id> ids;
  for (const auto& c : registry().controls) {
    if (c && c->kind == Kind::MenuItem && c->window == window) ids.push_back(c->id);
  }
  return ids;
}

// Fills in id, kind, style and parent; the window field stays 0 until the caller sets it, and
// controlsOf depends on it. The reference survives later calls, because a growing vector moves the
// unique_ptrs and not the records.
Control& newControl(Kind kind, unsigned styleBits, Id parent) {
  Registry& r = registry();
  auto c = std::make_unique<Control>();
  c->id = static_cast<Id>(r.controls.size()) + 1;
  c->kind = kind;
  c->style = styleBits;
  c->parent = parent;
  r.controls.push_back(std::move(c));
  return *r.controls.back();
}

// Drops records and leaves the Qt objects alone, as the QPointers in them own nothing. With window
// 1, group 2 inside it and button 3 inside the group, the recursion empties slot 3, then 2, then
// 1. Slots are reset and not erased, which keeps the loops of the outer calls valid and the other
// ids in place.
void markDestroyed(Id id) {
  Registry& r = registry();
  if (!find(id)) return;
  // Everything inside goes with it: controls, menus and owned windows.
  for (auto& c : r.controls) {
    if (c && c->parent == id) markDestroyed(c->id);
  }
  r.controls[static_cast<std::size_t>(id - 1)].reset();
}

// A counter and not a flag, so that the end of an inner CodeChange does not reopen events while an
// outer one still lives.
CodeChange::CodeChange() { ++registry().codeChanges; }
CodeChange::~CodeChange() { --registry().codeChanges; }
bool codeIsChanging() { return registry().codeChanges > 0; }

// Does not ask codeIsChanging itself: a raise made during a CodeChange still runs the handler, so
// code reacting to widget signals has to check first. Unknown ids and events without a handler are
// ignored.
void raise(Id id, Event kind, EventInfo info) {
  Control* c = find(id);
  if (!c) return;
  auto k = static_cast<std::size_t>(kind);
  // A copy: the handler may bind another one, or destroy its own control.
  Handler fn = c->handlers[k];
  if (!fn) return;
  info.id = id;
  info.kind = kind;
  Registry& r = registry();
  if (r.watcher) r.watcher(id, kind);
  // Handlers can nest. If the handler of 5 causes an event of 7, the stack is 5, 7 and
  // currentEventControl gives 7, then 5 again once the inner one returns.
  r.running.push_back(id);
  ++c->depth[k];
  // Exceptions end here, as they must not pass through Qt's event loop; it also means the pop
  // below is reached and the stack stays balanced.
  try {
    fn(info);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "event handler of %lld failed: %s\n", static_cast<long long>(id), e.what());
  } catch (...) {
    std::fprintf(stderr, "event handler of %lld failed\n", static_cast<long long>(id));
  }
  r.running.pop_back();
  // The handler may have destroyed its control, so c can dangle by now and the record is looked up
  // afresh.
  if (Control* after = find(id)) --after->depth[k];
}

void watchHandlerRuns(std::function<void(Id, Event)> watcher) { registry().watcher = std::move(watcher); }

// "&File" becomes "File" and "A&&B" becomes "A&B". A lone '&' at the very end is dropped.
QString labelText(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') shown += '&';
      // Steps onto the character after the mark. If that is the second '&' of a pair it was added
      // above and is not added again.
      ++i;
      if (i < caption.size() && caption[i] != '&') shown += caption[i];
      continue;
    }
    shown += caption[i];
  }
  return fromBytes(shown);
}

// Decodes with the system's file-name encoding, unlike fromBytes, which would garble a UTF-8 path
// by reading it as Latin-1.
QString fromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

int shiftMask(Qt::KeyboardModifiers modifiers) {
  int mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= kShiftMask;
  if (modifiers & Qt::ControlModifier) mask |= kControlMask;
  if (modifiers & Qt::AltModifier) mask |= kAltMask;
  return mask;
}

int virtualKeyCode(int key, const QString& text) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return kKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Shift: return kKeyShift;
    case Qt::Key_Control: return kKeyControl;
    case Qt::Key_Alt: return kKeyAlt;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Print: return 44;
    case Qt::Key_Meta: return 91;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: break;
  }
  // Shifted digits and other keys: the key of the unshifted character when Qt
  // names it, else nothing.
  if (!text.isEmpty()) {
    // Reached when no case above matched. Only a first character from A to Z, after upper-casing,
    // gives a code; an accented letter gives 0.
    QChar ch = text.at(0).toUpper();
    if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) return ch.unicode();
  }
  return 0;
}

// Known face names are matched without regard to case or outer blanks, and an unknown one is
// passed to Qt as it stands. Style bits add up: 1 bold, 2 italic, 4 underline, so 5 is bold and
// underlined.
QFont programFont(std::string_view face, int points, int styleBits) {
  QString name = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())).trimmed();
  QString lower = name.toLower();
  bool bold = (styleBits & 1) != 0;
  QString family = name;
  if (lower == "arial" || lower == "ms sans serif" || lower == "tahoma" || lower == "verdana" || lower.isEmpty()) {
    family = QStringLiteral("Liberation Sans");
  } else if (lower == "arial narrow") {
    family = QStringLiteral("Liberation Sans Narrow");
  } else if (lower == "system") {
    family = QStringLiteral("Liberation Sans");
    // This face is bold even when the bold bit is not set.
    bold = true;
  } else if (lower == "times new roman" || lower == "times") {
    family = QStringLiteral("Liberation Serif");
  } else if (lower == "courier new" || lower == "courier" || lower == "fixedsys") {
    family = QStringLiteral("Liberation Mono");
  }
  QFont font(family);
  font.setPixelSize(pixelsOfPoints(points > 0 ? points : 8));
  font.setBold(bold);
  font.setItalic((styleBits & 2) != 0);
  font.setUnderline((styleBits & 4) != 0);
  return font;
}

// Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, and 10 points
// give 996 / 72 = 13.
int pixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

QFont defaultControlFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(kControlFontPixels);
  // Every property set, so that none is taken from the window's font.
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

}  // namespace quenlor::toolkit::detail

namespace quenlor::toolkit {

void start(int& argc, char** argv) { detail::startApp(argc, argv); }

bool exists(Id id) { return detail::find(id) != nullptr; }

std::vector<Id> controlsOf(Id window) {
  std::vector<Id> ids;
  // kindOf answers Window for an unknown id too, so the existence test has to come first.
  if (!detail::find(window) || kindOf(window) != Kind::Window) return ids;
  for (const auto& c : detail::registry().controls) {
    if (!c || c->window != window || c->id == window) continue;
    if (c->kind == Kind::Menu || c->kind == Kind::MenuItem || c->kind == Kind::PopupMenu) continue;
    ids.push_back(c->id);
  }
  return ids;
}

std::string createdCaption(Id id) {
  detail::Control* c = detail::find(id);
  if (!c) return {};
  return c->kind == Kind::Window ? c->caption : c->createdCaption;
}

Kind kindOf(Id id) {
  detail::Control* c = detail::find(id);
  return c ? c->kind : Kind::Window;
}

void setHandler(Id id, Event kind, Handler fn, std::string_view name) {
  detail::Control* c = detail::find(id);
  if (!c) return;
  bool mouse = kind == Event::Mouse;
  auto& names = c->handlerNames;
  // Any earlier name for this event goes first, so handlerName finds at most one and an unbound or
  // unnamed handler leaves none behind.
  names.erase(std::remove_if(names.begin(), names.end(), [kind](const auto& n) { return n.first == kind; }),
              names.end());
  if (fn && !name.empty()) names.emplace_back(kind, std::string(name));
  c->handlers[static_cast<std::size_t>(kind)] = std::move(fn);
  if (mouse) {
    // Moves without a pressed button reach a widget only while it tracks the
    // mouse; a bound mouse handler wants them.
    bool track = static_cast<bool>(c->handlers[static_cast<std::size_t>(Event::Mouse)]);
    for (QWidget* w : {c->widget.data(), c->container.data()}) {
      if (!w) continue;
      w->setMouseTracking(track);
      if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->setMouseTracking(track);
    }
  }
}

Handler getHandler(Id id, Event kind) {
  detail::Control* c = detail::find(id);
  return c ? c->handlers[static_cast<std::size_t>(kind)] : Handler();
}

std::string handlerName(Id id, Event kind) {
  detail::Control* c = detail::find(id);
  if (!c) return {};
  for (const auto& [k, name] : c->handlerNames) {
    if (k == kind) return name;
  }
  return {};
}

Id currentEventControl() {
  auto& running = detail::registry().running;
  return running.empty() ? 0 : running.back();
}

// Counts the runs of this handler in progress, so it exceeds 1 when a handler sets off its own
// event again.
int handlerDepth(Id id, Event kind) {
  detail::Control* c = detail::find(id);
  return c ? c->depth[static_cast<std::size_t>(kind)] : 0;
}

}  // namespace quenlor::toolkit

#include "toolkit/qt/access.hpp"

namespace quenlor::toolkit::detail {

// Null for an unknown id and also when Qt has already deleted the widget, since the QPointer
// clears itself.
QWidget* widgetOf(Id id) {
  Control* c = find(id);
  return c ? c->widget.data() : nullptr;
}

QWidget* containerOf(Id id) {
  Control* c = find(id);
  return c ? c->container.data() : nullptr;
}

QAction* actionOf(Id id) {
  Control* c = find(id);
  return c ? c->action.data() : nullptr;
}

QMenu* menuWidgetOf(Id id) {
  Control* c = find(id);
  return c ? c->menu.data() : nullptr;
}

}  // namespace quenlor::toolkit::detail
