/*
 * A print dialog offers a choice of printer, a number of copies, collation and black-and-white
 * printing, with two drawn buttons, Print and Cancel, each a caption over a picture. The
 * constructor builds the controls; Form_Load then places them, loads the texts, hides the parts
 * that VerCopias, VerCollate and VerBN leave out, and fills the printer list. The copies box and
 * CopiesSpinner keep each other in step: an edit sets the spinner from the box, a spinner change
 * writes its value back, and losing focus rewrites the box from the spinner. CopiesValidator and
 * the event filter limit what the box takes. Aceptar sets ImprimirAceptado and NumCopias, and
 * accepts only a whole count from 1 to 1999.
 */
#include "output/frmImprimir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QValidator>
#include <cmath>

#include "engine/NumberText.h"
#include "graphs/GraphHooks.h"
#include "graphs/GraphState.h"
#include "platform/ButtonFace.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/Printers.h"
#include "platform/Program.h"

namespace {
constexpr int kClientWidth = 477, kClientHeight = 286;
// The button face picture is scaled to this size without keeping its aspect.
constexpr int kFaceWidth = 141, kFaceHeight = 34;

// Sheets numbered 1 2 3, in sets of three (collated) or page by page.
QPixmap SheetsPicture(int width, int height, bool collated) {
  QPixmap p(width, height);
  p.fill(Qt::white);
  QPainter g(&p);
  g.setFont(platform::WidgetFont(QStringLiteral("Arial"), 7));
  const char* const order = collated ? "123123" : "112233";
  const int sheet = collated ? 13 : 16;
  for (int k = 0; k < 6; ++k) {
    // Sheets stand 2 pixels apart. Collated sheets are 13 wide and step down 0, 3 and 6 pixels
    // within each set of three; page-by-page sheets are 16 wide and alternate between 0 and 3.
    // They fit the sizes Form_Load asks for: 2 + 5 × 15 + 13 = 90 of 93 wide, and 2 + 5 × 18 + 16
    // = 108 of 111 wide.
    const int x = 2 + k * (sheet + 2), y = collated ? 4 + (k % 3) * 3 : 4 + (k % 2) * 3;
    const QRect r(x, y, sheet, height - 12);
    g.setPen(QColor(64, 64, 128));
    g.setBrush(QColor(240, 244, 255));
    g.drawRect(r);
    g.drawText(r, Qt::AlignCenter, QString(QChar::fromLatin1(order[k])));
  }
  return p;
}

// What the copies box may hold after any edit, typed, pasted or dropped: at
// most four characters, digits after a blank the dialog may put in front.
class CopiesValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // Empty text and blanks alone pass. No Intermediate state is ever returned, so an edit that
  // breaks the rule is refused outright. Example: " 12" and "1999" pass, while "12 " and "12345"
  // do not.
  State validate(QString& input, int&) const override {
    if (input.size() > 4) return Invalid;
    qsizetype i = 0;
    while (i < input.size() && input[i] == u' ') ++i;
    for (; i < input.size(); ++i)
      if (input[i] < u'0' || input[i] > u'9') return Invalid;
    return Acceptable;
  }
};

QPixmap FacePicture() {
  return platform::ButtonFacePicture().scaled(kFaceWidth, kFaceHeight, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
}
}  // namespace

// The copies count the box holds, or 0 for anything else. Blanks at either end are dropped, then 1
// to 4 digits are read: "  12 " gives 12, while "12a" and "" give 0. At most 9999 comes back.
int32_t CopiesInBox(const QString& text) {
  const QString digits = text.trimmed();
  if (digits.isEmpty() || digits.size() > 4) return 0;
  for (QChar c : digits)
    if (c < u'0' || c > u'9') return 0;
  return digits.toInt();
}

// The value the spinner is set from after each edit, on loss of focus and for the arrow keys; only
// CopiesInBox decides the count printed.
double BoxLeadingValue(const QString& text) {
  return Vigas::LeadingValueIgnoring(text.toStdString(), " \t", Vigas::Exponent::Ignore);
}

// ---- CopiesSpinner -------------------------------------------------------------

CopiesSpinner::CopiesSpinner(QWidget* parent) : QWidget(parent) {
  // Auto-repeat makes a held arrow keep clicking. With no focus, the buttons leave the keyboard
  // focus in the copies box.
  Up = new QToolButton(this);
  Up->setArrowType(Qt::UpArrow);
  Up->setAutoRepeat(true);
  Up->setFocusPolicy(Qt::NoFocus);
  Down = new QToolButton(this);
  Down->setArrowType(Qt::DownArrow);
  Down->setAutoRepeat(true);
  Down->setFocusPolicy(Qt::NoFocus);
  connect(Up, &QToolButton::clicked, this, [this] { SetValue(value_ + 1); });
  connect(Down, &QToolButton::clicked, this, [this] { SetValue(value_ - 1); });
}

// Refuses a value that is not finite, or that lies outside Min..Max once rounded to a whole
// number; the value is left as it was and false is returned. An equal value returns true without
// emitting changed, so an arrow at Max or Min does nothing. nearbyint in the default rounding mode
// rounds halves to even, so 2.5 gives 2.
bool CopiesSpinner::SetValue(double value) {
  if (!std::isfinite(value)) return false;
  const double v = std::nearbyint(value);
  if (v < Min || v > Max) return false;
  if (static_cast<int>(v) == value_) return true;
  value_ = static_cast<int>(v);
  emit changed();
  return true;
}

void CopiesSpinner::resizeEvent(QResizeEvent*) {
  // The arrows share the height; an odd height gives the extra pixel to the lower one.
  const int half = height() / 2;
  Up->setGeometry(0, 0, width(), half);
  Down->setGeometry(0, half, width(), height() - half);
}

// ---- frmImprimir ------------------------------------------------------------------

frmImprimir::frmImprimir(QWidget* parent) : QDialog(parent) {
  CreateControls();
  Form_Load();
}

void frmImprimir::CreateControls() {
  Shape1 = new platform::Shape(this, Qt::white, QColor(192, 192, 255));
  Label2 = new QLabel(this);
  Combo1 = new QComboBox(this);
  Combo1->setEditable(false);
  Label1 = new QLabel(this);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
  Text1 = new QLineEdit(this);
  Text1->setValidator(new CopiesValidator(Text1));
  VScroll1 = new CopiesSpinner(this);
  ChkCOLLATE = new QCheckBox(this);
  for (int i = 0; i < 2; ++i) ImgCOLLATE[i] = new platform::ImageControl(this);
  ChK_BN = new QCheckBox(this);
  for (int i = 0; i < 2; ++i) {
    Image1[i] = new platform::ImageControl(this);
    Label3[i] = new platform::ButtonCaption(this);
    // Each caption's click, press and release reach Label3_Click, Label3_MouseDown and
    // Label3_MouseUp with its index: 0 for Print, 1 for Cancel.
    platform::ConnectButtonCaption(Label3[i], this, i, &frmImprimir::Label3_Click,
                                   &frmImprimir::Label3_MouseDown, &frmImprimir::Label3_MouseUp);
  }

  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
  connect(ChkCOLLATE, &QCheckBox::clicked, this, [this] { ChkCOLLATE_Click(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  connect(VScroll1, &CopiesSpinner::changed, this, [this] { VScroll1_Change(); });
  // The box's key presses and its loss of focus are handled in eventFilter.
  Text1->installEventFilter(this);
}

void frmImprimir::SetLanguage() {
  platform::SetWindowCaption(this, GetL_win(QStringLiteral("Print")));
  Label2->setText(GetL_win(QStringLiteral("Printer")));
  Label1->setText(GetL_win(QStringLiteral("NumberCopies")));
  ChkCOLLATE->setText(GetL_win(QStringLiteral("Collate")));
  ChK_BN->setText(GetL_win(QStringLiteral("Black&White")));
  Label3[0]->setText(GetL_win(QStringLiteral("Print")));
  Label3[1]->setText(GetL_win(QStringLiteral("Cancel")));
}

void frmImprimir::Form_Load() {
  // Fixed client size, centred on the screen, controls in place.
  setFixedSize(kClientWidth, kClientHeight);
  // Centred on the primary screen's available area; with no screen, the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
  }
  platform::SetBackColor(this, QColor(226, 234, 255));
  setAutoFillBackground(true);
  const QFont font = platform::WidgetFont(QStringLiteral("Arial"), 9.75);
  Label2->setGeometry(22, 18, 133, 20);
  Combo1->setGeometry(22, 37, 432, Combo1->sizeHint().height());
  Shape1->Move(21, 82, 432, 108);
  Label1->setGeometry(23, 103, 152, 20);
  Text1->setGeometry(175, 101, 48, 23);
  VScroll1->setGeometry(226, 100, 19, 24);
  ChkCOLLATE->setGeometry(298, 98, 116, 22);
  ImgCOLLATE[0]->Move(291, 136);
  ImgCOLLATE[0]->SetPicture(SheetsPicture(111, 34, false));
  ImgCOLLATE[1]->Move(298, 131);
  ImgCOLLATE[1]->SetPicture(SheetsPicture(93, 43, true));
  ChK_BN->setGeometry(32, 153, 200, 22);
  for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Combo1),
                     static_cast<QWidget*>(Label1), static_cast<QWidget*>(Text1),
                     static_cast<QWidget*>(ChkCOLLATE), static_cast<QWidget*>(ChK_BN)})
    w->setFont(font);
  for (QCheckBox* c : {ChkCOLLATE, ChK_BN}) platform::SetBackColor(c, Qt::white);
  const QFont captionFont = platform::WidgetFont(QStringLiteral("Arial"), 11.25, true);
  for (int i = 0; i < 2; ++i) {
    Image1[i]->SetPicture(FacePicture());
    Label3[i]->setFont(captionFont);
    QPalette pal = Label3[i]->palette();
    pal.setColor(QPalette::WindowText, QColor(64, 64, 128));
    Label3[i]->setPalette(pal);
  }
  // setChecked emits no clicked signal, so ChkCOLLATE_Click does not run; the page-by-page picture
  // is hidden by hand to match.
  ChkCOLLATE->setChecked(true);
  ChK_BN->setChecked(false);
  ImgCOLLATE[0]->hide();

  // The window's texts; nothing is accepted until Print is pressed.
  LoadIdioma(QStringLiteral("PRD"));
  SetLanguage();
  ImprimirAceptado = false;

  // Only the choices the caller offers are shown.
  if (!VerCopias) {
    Label1->hide();
    Text1->hide();
    VScroll1->hide();
  }
  if (!VerCollate) {
    ChkCOLLATE->hide();
    ImgCOLLATE[0]->hide();
    ImgCOLLATE[1]->hide();
  }
  if (!VerBN) ChK_BN->hide();

  // One copy to start with.
  SetCopiesText(QStringLiteral(" 1"));
  // The leading blank passes the validator. Setting the text already moved the spinner through
  // Text1_Change; this sets it again from the same text.
  VScroll1->SetValue(BoxLeadingValue(Text1->text()));

  // An empty printer list for now, and the buttons at their resting places.
  {
    // Blocked so that clearing the list does not run Combo1_Click and change the system's printer.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
  }
  // Each caption is placed over its picture, 6 pixels below the picture's top.
  BotX[0] = 160;
  BotX[1] = 312;
  BotY[0] = BotY[1] = 220;
  for (int i = 0; i < 2; ++i) {
    Image1[i]->Move(BotX[i], BotY[i]);
    Label3[i]->Move(BotX[i], BotY[i] + 6, Image1[i]->width(), kFaceHeight);
  }

  // The current printer is selected when the list holds it.
  platform::PrinterSystem& printers = platform::Printers();
  const QStringList names = printers.PrinterNames();
  // With no printer, the list is hidden and no printer is chosen.
  if (names.isEmpty()) {
    Combo1->hide();
    return;
  }
  {
    // Filling an empty list selects its first name. Setting -1 under the blocker undoes that, so
    // the box shows no printer when the current one is not listed. Selecting the current printer
    // below is then a change that runs Combo1_Click.
    const QSignalBlocker quiet(Combo1);
    Combo1->addItems(names);
    Combo1->setCurrentIndex(-1);
  }
  const int current = static_cast<int>(names.indexOf(printers.CurrentPrinterName()));
  if (current >= 0) Combo1->setCurrentIndex(current);
}

void frmImprimir::SetCopiesText(const QString& text) {
  Text1->setText(text);
}

void frmImprimir::Combo1_Click() {
  platform::PrinterSystem& printers = platform::Printers();
  const QString chosen = Combo1->currentText();
  // A name becomes the current printer only if the system still lists it.
  for (const QString& name : printers.PrinterNames()) {
    if (name != chosen) continue;
    printers.SetCurrentPrinter(name);
    QCoreApplication::processEvents();
    printers.SetCurrentPrinter(name);
    return;
  }
}

void frmImprimir::ChkCOLLATE_Click() {
  const bool collated = ChkCOLLATE->isChecked();
  // Shows the picture that matches the box: sets of three sheets when checked, sheets page by page
  // when not.
  ImgCOLLATE[1]->setVisible(collated);
  ImgCOLLATE[0]->setVisible(!collated);
}

void frmImprimir::Label3_Click(int Index) {
  if (Index == 0) Aceptar();
  if (Index == 1) Cancelar();
}

void frmImprimir::Label3_MouseDown(int Index, int) {
  platform::ShowButtonPressed(Image1[Index], Label3[Index], BotX[Index], BotY[Index], 6, true);
}

void frmImprimir::Label3_MouseUp(int Index, int) {
  platform::ShowButtonPressed(Image1[Index], Label3[Index], BotX[Index], BotY[Index], 6, false);
}

void frmImprimir::Aceptar() {
  ImprimirAceptado = true;
  // Only a whole count: "12abc" is no count at all, not 12.
  NumCopias = CopiesInBox(Text1->text());
  // Any other count, such as 2000, or 0 from a box that CopiesInBox refuses, shows a message and
  // leaves the dialog open.
  if (NumCopias >= 1 && NumCopias <= 1999) {
    accept();
    return;
  }
  platform::MsgBox(GetL_win(QStringLiteral("TooMuchCopies")), platform::kProgramName,
                   platform::MsgIcon::Exclamation);
}

void frmImprimir::Cancelar() {
  ImprimirAceptado = false;
  QDialog::reject();
}

// Escape and closing the window reach here through QDialog, so they clear ImprimirAceptado just as
// Cancel does.
void frmImprimir::reject() {
  Cancelar();
}

void frmImprimir::Text1_Change() {
  // A box that is empty or holds only blanks becomes "1", and the second pass through here sets
  // the spinner. Otherwise, a value the spinner refuses, such as one above Max, leaves the spinner
  // as it was while the box keeps the text.
  if (Text1->text().trimmed().isEmpty()) {
    SetCopiesText(QStringLiteral("1"));  // changes the text again
    return;
  }
  VScroll1->SetValue(BoxLeadingValue(Text1->text()));
}

void frmImprimir::VScroll1_Change() {
  // The textChanged this fires sets the spinner to the value it already has, which emits nothing,
  // so the echo stops there.
  SetCopiesText(QString::number(VScroll1->Value()));
}

void frmImprimir::Text1_LostFocus() {
  // Makes the box show the spinner's value: "0012" becomes "12", and a value the spinner refuses
  // gives way to the previous one.
  VScroll1->SetValue(BoxLeadingValue(Text1->text()));
  SetCopiesText(QString::number(VScroll1->Value()));
}

bool frmImprimir::Text1_KeyDown(int KeyCode) {
  if (KeyCode == Qt::Key_Down || KeyCode == Qt::Key_Up) {
    // Up and Down step the box's value by one and write it with a leading blank. Text1_LostFocus
    // then moves the spinner and rewrites the box, so stepping past Min or Max leaves the count as
    // it was. A true result means the key is consumed.
    const double v = BoxLeadingValue(Text1->text()) + (KeyCode == Qt::Key_Up ? 1 : -1);
    SetCopiesText(QStringLiteral(" ") + QString::number(v));
    Text1_LostFocus();
    return true;
  }
  switch (KeyCode) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    // Moving on and cancelling stay with the dialog.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
      return false;
    default:
      break;
  }
  if (KeyCode >= Qt::Key_0 && KeyCode <= Qt::Key_9) {
    // At most four digits typed.
    return Text1->text().size() - Text1->selectedText().size() >= 4;
  }
  return true;
}

bool frmImprimir::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1) {
    if (event->type() == QEvent::KeyPress) {
      auto* e = static_cast<QKeyEvent*>(event);
      // The box's rule holds for what these put in, so they may work.
      for (QKeySequence::StandardKey k :
           {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll})
        if (e->matches(k)) return false;
      // Any other key with Ctrl, Alt or Meta is consumed, except Escape, which goes on to the
      // dialog.
      if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return e->key() != Qt::Key_Escape;
      // Keys that Text1_KeyDown lets through still face the test below; keys with no text, such as
      // Left and Right, pass it.
      if (Text1_KeyDown(e->key())) return true;
      // Only digits and Backspace type anything.
      const QString typed = e->text();
      if (!typed.isEmpty() && e->key() != Qt::Key_Backspace && e->key() != Qt::Key_Escape &&
          !(typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9') &&
          typed != QStringLiteral("\t"))
        return true;
    } else if (event->type() == QEvent::FocusOut) {
      // However the focus leaves, the box is rewritten from the spinner.
      Text1_LostFocus();
    }
  }
  return QDialog::eventFilter(watched, event);
}
