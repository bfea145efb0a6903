#include "platform/Messages.h"

#include <QMessageBox>
#include <QTextBoundaryFinder>

#include "platform/Controls.h"
#include "platform/Modal.h"

namespace platform {

namespace {
class QtMessageSink : public MessageSink {
 public:
  MsgResult Show(const Message& m) override {
    // The box belongs to the window that shows it, and so stays above it.
    QMessageBox box(OwnerWindow());
    // Plain text always: a quoted "<b>" must not make the message mark-up,
    // in which the "<U+202E>" a quote shows would vanish as an unknown tag.
    box.setTextFormat(Qt::PlainText);
    box.setText(m.prompt);
    SetWindowCaption(&box, m.title);
    switch (m.icon) {
      case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
      case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
      case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
      case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
      case MsgIcon::None:
        break;
    }
    switch (m.buttons) {
      case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
      case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
      case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
      case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (ShowModal(box)) {
      case QMessageBox::Cancel:
        return MsgResult::Cancel;
      case QMessageBox::Yes:
        return MsgResult::Yes;
      case QMessageBox::No:
        return MsgResult::No;
      default:
        return MsgResult::Ok;
    }
  }
};

QtMessageSink& RealSink() {
  static QtMessageSink sink;
  return sink;
}

MessageSink*& CurrentSink() {
  static MessageSink* sink = nullptr;
  return sink;
}
}  // namespace

MsgResult MsgBox(const QString& prompt, const QString& title, MsgIcon icon, MsgButtons buttons) {
  MessageSink* sink = CurrentSink() ? CurrentSink() : &RealSink();
  return sink->Show(Message{prompt, title, icon, buttons});
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* old = CurrentSink();
  CurrentSink() = sink;
  return old;
}

RecordingMessageSink::RecordingMessageSink() : previous_(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() {
  SetMessageSink(previous_);
}

MsgResult RecordingMessageSink::Show(const Message& message) {
  messages.push_back(message);
  if (!answers.empty()) {
    const MsgResult r = answers.front();
    answers.erase(answers.begin());
    return r;
  }
  return message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel
             ? MsgResult::Yes
             : MsgResult::Ok;
}

void TellDamagedInstall(const QString& programName, const QString& folder,
                        const QStringList& problems, const QString& without) {
  MsgBox(programName + QStringLiteral(" cannot use some of its files in the folder\r\n") + folder +
             QStringLiteral("\r\n\r\n") + problems.join(QStringLiteral("\r\n")) +
             QStringLiteral("\r\n\r\n") + programName + QStringLiteral(" runs without them: ") +
             without + QStringLiteral("\r\n\r\nPlease install the program again."),
         programName, MsgIcon::Exclamation);
}

namespace {
// A character that shows nothing, or moves or breaks the text around it:
// controls, format characters (direction marks and overrides, zero-width
// characters, the soft hyphen), line and paragraph separators, and half of a
// surrogate pair standing alone.
bool Invisible(char32_t u) {
  switch (QChar::category(u)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
      return true;
    default:
      return false;
  }
}

// Each invisible character as its code, "<U+202E>": the reader sees that it
// is there, and it never acts on the message it is quoted in.
QString WithInvisiblesShown(QStringView text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t u = text[i].unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      u = QChar::surrogateToUcs4(text[i], text[i + 1]);
      units = 2;
    }
    if (Invisible(u))
      shown += QStringLiteral("<U+%1>").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
    else
      shown += text.mid(i, units);
    i += units - 1;
  }
  return shown;
}
}  // namespace

QString QuotedText(const QString& text, int longest) {
  if (longest < 0) return WithInvisiblesShown(text);
  // Cut first, so a mark is never cut in two and counts as one character.
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
    if (++count > longest) {
      // Where the character before `at` began: the cut falls in front of it.
      characters.toPreviousBoundary();
      return WithInvisiblesShown(QStringView(text).left(characters.position())) +
             QStringLiteral("...");
    }
  }
  return WithInvisiblesShown(text);
}

QString AsSentence(const QString& reason) {
  QString s = reason.trimmed();
  if (s.isEmpty()) return s;
  s[0] = s[0].toUpper();
  if (!s.endsWith(QLatin1Char('.')) && !s.endsWith(QLatin1Char('!')) &&
      !s.endsWith(QLatin1Char('?')))
    s += QLatin1Char('.');
  return s;
}

}  // namespace platform
