/*
 * Shows the window that announces a newer version. It builds its labels, a read-only address box,
 * a notice picture and two picture buttons, places them, and fills their texts from the language
 * table and from Actualizacion's version and address. The first button opens the download address
 * and closes the window; the second button, Escape or a plain C closes it, and Control+C copies
 * the address. Key presses on the address box and on the button captions pass through eventFilter
 * to keyPressEvent, which turns them into the codes Form_KeyDown tests.
 */
#include "shell/FormNuevaVersion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <cmath>

#include "platform/ButtonFace.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/ShellOpen.h"
#include "shell/Actualizacion.h"
#include "shell/AppInfo.h"
#include "shell/ShellPictures.h"

using platform::ButtonCaption;
using platform::ImageControl;
using platform::Shape;

namespace {
const QColor kBorder(102, 153, 255);
constexpr int kLabelLeft = 19;

// The download address comes from the server's version file: only a web
// address is handed on, never a local file, a program or another scheme.
bool IsWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// A label as wide as its text.
void FitWidth(QLabel* l) {
  l->resize(l->fontMetrics().horizontalAdvance(l->text()) + 2, l->height());
}
}  // namespace

FormNuevaVersion::FormNuevaVersion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormNuevaVersion"));
  CreateControls();
  Form_Load();
}

void FormNuevaVersion::CreateControls() {
  setAutoFillBackground(true);
  platform::SetFixedColours(this, Qt::white);

  ShapeFrame = new platform::Shape(this, Qt::white, kBorder, 1, false);
  ShapeBand = new platform::Shape(this, QColor(232, 240, 255), kBorder, 10);
  for (int i = 0; i < 15; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setTextFormat(Qt::PlainText);
    QPalette lp = Label1[i]->palette();
    lp.setColor(QPalette::WindowText, Qt::black);
    Label1[i]->setPalette(lp);
    Label1[i]->setFont(platform::WidgetFont(QStringLiteral("Arial"), 12));
    // Only labels 0 to 5 start visible; the rest are hidden.
    Label1[i]->setVisible(i <= 5);
  }
  Text1 = new QLineEdit(this);
  Text1->setReadOnly(true);
  Text1->setFrame(false);
  // Read-only and frameless with a hand cursor, the box works as a link; its click is found in
  // eventFilter.
  Text1->setCursor(Qt::PointingHandCursor);
  Text1->setFont(platform::WidgetFont(QStringLiteral("Arial"), 13));
  QPalette tp = Text1->palette();
  tp.setColor(QPalette::Text, QColor(0, 0, 128));
  tp.setColor(QPalette::Base, Qt::white);
  Text1->setPalette(tp);
  Text1->installEventFilter(this);

  Image2 = new platform::ImageControl(this);
  Image2->SetPicture(shell::NewVersionNoticePicture());

  // One face, scaled to the button size, is shared by both buttons.
  const QPixmap face = platform::ButtonFacePicture(true).scaled(
      kButtonWidth, kButtonHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int i = 0; i < 2; ++i) {
    Image1[i] = new platform::ImageControl(this);
    Image1[i]->SetPicture(face);
    Label3[i] = new platform::ButtonCaption(this);
    Label3[i]->setFont(platform::WidgetFont(QStringLiteral("Arial"), 11, true));
    Label3[i]->installEventFilter(this);
    // Each caption reports its own index i to the click, press and release handlers.
    platform::ConnectButtonCaption(Label3[i], this, i, &FormNuevaVersion::Label3_Click,
                                   &FormNuevaVersion::Label3_MouseDown,
                                   &FormNuevaVersion::Label3_MouseUp);
  }
}

void FormNuevaVersion::Form_Load() {
  setFixedSize(kWidth, kHeight);
  setWindowTitle(shell::kProgramName);
  const int inner = width();

  Label1[0]->setGeometry(kLabelLeft, 15, inner - 2 * kLabelLeft, 50);
  Label1[0]->setWordWrap(true);
  Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Text1->setGeometry(Label1[0]->x() + 10, 65, inner - 39, 26);
  // Each value label starts over its caption; SetLanguage_VER moves it beside the caption once the
  // caption's width fits its text.
  Label1[1]->setGeometry(kLabelLeft, 130, 100, 22);
  Label1[2]->setGeometry(kLabelLeft, 130, 100, 22);
  QFont bold = platform::WidgetFont(QStringLiteral("Arial"), 12, true);
  Label1[3]->setFont(bold);
  Label1[4]->setFont(bold);
  Label1[3]->setGeometry(kLabelLeft, 157, 100, 22);
  Label1[4]->setGeometry(kLabelLeft, 157, 100, 22);
  Label1[5]->setFont(platform::WidgetFont(QStringLiteral("Arial"), 10));
  Label1[5]->setGeometry(kLabelLeft, 270, 330, 45);
  Label1[5]->setWordWrap(true);
  Image2->Move(360, 110, shell::kNoticeWidth, shell::kNoticeHeight);

  // The white frame covers the top 333 pixels and the band the 77 below them; the frame is then
  // lowered behind every other control.
  ShapeFrame->Move(0, 0, inner, 333);
  ShapeBand->Move(0, 333, inner, 77);
  ShapeFrame->lower();

  LoadIdioma(QStringLiteral("A2R"));
  // Without an update found, the texts stay as LoadIdioma leaves them.
  if (Actualizacion::HayActualizacion) SetLanguage_VER();

  // Buttons from the band's final place.
  const double bandTop = ShapeBand->y();
  // The two buttons sit 10 pixels either side of the centre: for a width of 500 and buttons 100
  // wide, at 140 and 260.
  BotX[0] = static_cast<int32_t>(std::lround(inner / 2.0 - 10 - kButtonWidth));
  BotX[1] = static_cast<int32_t>(std::lround(inner / 2.0 + 10));
  for (int i = 0; i < 2; ++i) {
    // With the band at 333, both buttons stand at 353.
    BotY[i] = static_cast<int32_t>(std::lround(bandTop + 20));
    Image1[i]->Move(BotX[i], BotY[i], kButtonWidth, kButtonHeight);
    // The caption sits 6 pixels below the face's top and is 8 shorter; the same 6 is given to
    // ShowButtonPressed.
    Label3[i]->Move(BotX[i], BotY[i] + 6, kButtonWidth, kButtonHeight - 8);
    Image1[i]->raise();
    Label3[i]->raise();
  }
}

void FormNuevaVersion::SetLanguage_VER() {
  const QString name = shell::kProgramName;
  Label1[0]->setText(
      GetL_win(QStringLiteral("New_ver_avail")).replace(QStringLiteral("%NOM%"), name));
  Text1->setText(Actualizacion::URLActualizacion);
  // Shows a long address from its start.
  Text1->setCursorPosition(0);
  Label1[1]->setText(GetL_win(QStringLiteral("Installed_ver")));
  Label1[3]->setText(GetL_win(QStringLiteral("Available_ver")));
  Label1[5]->setText(
      GetL_win(QStringLiteral("Close_bef_ins")).replace(QStringLiteral("%NOM%"), name));
  Label3[0]->setText(GetL_win(QStringLiteral("But_Ok")));
  Label3[1]->setText(GetL_win(QStringLiteral("But_Cancel")));

  FitWidth(Label1[1]);
  FitWidth(Label1[3]);
  // Each value follows its caption with an 8-pixel gap.
  Label1[2]->move(Label1[1]->x() + Label1[1]->width() + 8, Label1[1]->y());
  Label1[4]->move(Label1[3]->x() + Label1[3]->width() + 8, Label1[3]->y());
  Label1[2]->setText(shell::VersionText(shell::ProgramVersion()));
  Label1[4]->setText(Actualizacion::VersionNueva);
  FitWidth(Label1[2]);
  FitWidth(Label1[4]);
}

void FormNuevaVersion::OpenDownloadAddress(bool letEventsRun) {
  // The home page is named as the place to go instead; a program built
  // without one names the download address. An opener that fails after the
  // window has closed still says so.
  const QString page = shell::Addresses().homePage;
  const QString told = QStringLiteral("Sorry, cannot connect.\r\n") +
                       (page.isEmpty() ? Actualizacion::URLActualizacion : page);
  const auto cannotConnect = [told] {
    platform::MsgBox(told, shell::kProgramName, platform::MsgIcon::Exclamation);
  };
  // Only the button path lets pending events run, before opening and again before closing; a click
  // on the address box does not.
  if (letEventsRun) QCoreApplication::processEvents();
  // An address that is not a web address is never handed to ShellOpen; the cannot-connect message
  // is shown instead, and the window closes either way.
  if (IsWebAddress(Actualizacion::URLActualizacion))
    platform::ShellOpen(Actualizacion::URLActualizacion, cannotConnect);
  else
    cannotConnect();
  if (letEventsRun) QCoreApplication::processEvents();
  close();
}

void FormNuevaVersion::Label3_Click(int Index) {
  // 0 is the OK button and 1 Cancel; any other index does nothing.
  if (Index == 0)
    OpenDownloadAddress(true);
  else if (Index == 1)
    close();
}

void FormNuevaVersion::Text1_Click() {
  OpenDownloadAddress(false);
}

void FormNuevaVersion::Label3_MouseDown(int Index, int) {
  platform::ShowButtonPressed(Image1[Index], Label3[Index], BotX[Index], BotY[Index], 6, true);
}

void FormNuevaVersion::Label3_MouseUp(int Index, int) {
  platform::ShowButtonPressed(Image1[Index], Label3[Index], BotX[Index], BotY[Index], 6, false);
}

void FormNuevaVersion::Form_KeyDown(int KeyCode, int Shift) {
  // The bits as keyPressEvent sets them: 1 Shift, 2 Control, 4 Alt.
  const bool control = (Shift & 2) != 0;
  if (KeyCode == 67 && control)
    platform::CopyTextToClipboard(Actualizacion::URLActualizacion);
  else if (KeyCode == 27 || KeyCode == 67)
    close();
}

bool FormNuevaVersion::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool onButton = watched == Label3[0] || watched == Label3[1];
    // Tab keys pass on for focus, and Return, Enter and Space pass on only on a button caption.
    // Every other key is taken and handled as the window's, so only Tab keys reach the address
    // box.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        (onButton && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)))
      return false;
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  // A left release counts as a click only inside the box, so pressing and dragging out opens
  // nothing.
  if (watched == Text1 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      Text1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    Text1_Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FormNuevaVersion::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  int code = key;
  // Escape and C become the codes 27 and 67 that Form_KeyDown tests; other keys keep their Qt
  // value.
  if (key == Qt::Key_Escape) code = 27;
  if (key == Qt::Key_C) code = 67;
  int shift = 0;
  if (event->modifiers() & Qt::ShiftModifier) shift |= 1;
  if (event->modifiers() & Qt::ControlModifier) shift |= 2;
  if (event->modifiers() & Qt::AltModifier) shift |= 4;
  Form_KeyDown(code, shift);
}
