// Streaming rich-edit boxes in and out as plain text or RTF, and the
// clipboard and undo of edits.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <type_traits>

#include "toolkit/qt/state.hpp"
#include "toolkit/qt/widgets.hpp"
#include "toolkit/rich_text.hpp"

namespace quenlor::toolkit {

using namespace detail;

namespace {

// The face a span asked for, kept beside the face drawn, so a file read in
// Arial is written out in Arial again.
constexpr int kFaceProperty = QTextFormat::UserProperty + 1;

QTextEdit* richEdit(Id id) {
  Control* c = find(id);
  return c && c->kind == Kind::RichEdit ? qobject_cast<QTextEdit*>(c->widget) : nullptr;
}

QTextCharFormat formatOf(const TextSpan& span) {
  QTextCharFormat f;
  f.setFontWeight(span.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(span.italic);
  f.setFontUnderline(span.underline);
  if (!span.font.empty()) {
    f.setFontFamilies(QStringList{programFont(span.font, 8, 0).family()});
    f.setProperty(kFaceProperty, fromBytes(span.font));
  }
  if (span.halfPoints > 0) f.setFontPointSize(span.halfPoints / 2.0);
  return f;
}

TextSpan spanOf(const QTextCharFormat& f) {
  TextSpan s;
  s.bold = f.fontWeight() >= QFont::DemiBold;
  s.italic = f.fontItalic();
  s.underline = f.fontUnderline();
  if (f.hasProperty(kFaceProperty)) s.font = toBytes(f.property(kFaceProperty).toString());
  if (f.hasProperty(QTextFormat::FontPointSize)) s.halfPoints = static_cast<int>(f.fontPointSize() * 2 + 0.5);
  return s;
}

// Qt keeps a few characters of its own inside blocks.
QString fromDocumentText(QString text) {
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar(0xFFFC), QString());  // object replacement: nothing the program wrote
  return text;
}

RichTextDoc documentOf(QTextDocument* doc) {
  RichTextDoc out;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    if (block != doc->begin()) {
      // A paragraph end belongs to the text before it.
      TextSpan format = out.spans.empty() ? TextSpan{} : out.spans.back();
      out.append(format, "\n");
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      out.append(spanOf(fragment.charFormat()), toBytes(fromDocumentText(fragment.text())));
    }
  }
  return out;
}

// Line feeds within a document's newline separators: "\n" starts a block.
void insertDocument(QTextEdit* edit, const RichTextDoc& doc) {
  edit->clear();
  QTextCursor cursor(edit->document());
  bool first = true;
  for (const TextSpan& span : doc.spans) {
    QTextCharFormat format = formatOf(span);
    if (first) {
      cursor.setBlockCharFormat(format);
      first = false;
    }
    cursor.insertText(fromBytes(span.text), format);
  }
}

}  // namespace

void streamInRichText(Id id, std::string_view data, StreamFormat format) {
  QTextEdit* edit = richEdit(id);
  if (!edit || data.empty()) return;  // an empty stream changes nothing
  CodeChange code;
  if (format == RichText) {
    insertDocument(edit, readRtf(data));
  } else {
    edit->setPlainText(fromBytes(data));
  }
}

void insertTextAtStart(Id id, std::string_view text) {
  QTextEdit* edit = richEdit(id);
  if (!edit || text.empty()) return;
  CodeChange code;
  QTextDocument* doc = edit->document();
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc);
  cursor.movePosition(QTextCursor::Start);
  cursor.insertText(fromBytes(text));
  doc->setUndoRedoEnabled(undo);
  doc->setModified(false);
}

bool takeUserEdited(Id id) {
  QTextEdit* edit = richEdit(id);
  if (!edit) return false;
  const bool edited = edit->document()->isModified();
  edit->document()->setModified(false);
  return edited;
}

std::string streamOutRichText(Id id, StreamFormat format) {
  QTextEdit* edit = richEdit(id);
  if (!edit) return {};
  RichTextDoc doc = documentOf(edit->document());
  if (format == RichText) {
    QString face = edit->document()->defaultFont().family();
    return writeRtf(doc, toBytes(face));
  }
  return doc.plainText();
}

namespace detail {

// The formats Qt's text control pastes from.
bool holdsText(const QMimeData* data) {
  return data && (data->hasText() || data->hasHtml() || data->hasFormat(QStringLiteral("application/x-qrichtext")) ||
                  data->hasFormat(QStringLiteral("text/markdown")));
}

void RichEditWidget::insertFromMimeData(const QMimeData* source) {
  if (holdsText(source)) QTextEdit::insertFromMimeData(source);
}

void PlainEditWidget::insertFromMimeData(const QMimeData* source) {
  if (holdsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

bool clipboardHoldsLine() { return !QGuiApplication::clipboard()->text().isEmpty(); }

void LineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly() && !clipboardHoldsLine()) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace detail

namespace {

template <class Fn>
void onEdit(Id id, Fn fn) {
  Control* c = find(id);
  if (!c || !c->widget) return;
  CodeChange code;
  if (auto* e = qobject_cast<QLineEdit*>(c->widget)) {
    fn(e);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(c->widget)) {
    fn(m);
  } else if (auto* r = qobject_cast<QTextEdit*>(c->widget)) {
    fn(r);
  }
}

}  // namespace

void cutText(Id id) {
  onEdit(id, [](auto* e) { e->cut(); });
}
void copyText(Id id) {
  onEdit(id, [](auto* e) { e->copy(); });
}
// Only text the clipboard holds is pasted (into a rich edit in its formatted
// form, when it has one); with none, a paste changes nothing.
void pasteText(Id id) {
  onEdit(id, [](auto* e) {
    if constexpr (std::is_same_v<decltype(e), QLineEdit*>) {
      if (!clipboardHoldsLine()) return;
    }
    e->paste();
  });
}
void undoText(Id id) {
  onEdit(id, [](auto* e) { e->undo(); });
}

}  // namespace quenlor::toolkit
