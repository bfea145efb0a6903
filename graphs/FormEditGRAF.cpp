/*
 * Builds a dialog of up to four radio options, each beside a picture box showing a graph type's
 * description in formula mark-up, with OK and Cancel in a bottom strip. Form_Load finds the
 * current case's row in ListaCodCasos. It then shows the options whose GraficasCaso entry is
 * non-zero and tags each with its type number. The orange frame Shabor follows the selected
 * option. OK reads that option's tag into TipoGrafica and calls PrepararGrafica; it sets
 * EditGrafAceptado only if FlagError stays 0. Keys are handled by the dialog itself and, through
 * an event filter, on each option.
 */
#include "graphs/FormEditGRAF.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>

#include "engine/Vigas.h"
#include "graphs/Graficas.h"
#include "graphs/Mini_HTFC_rut.h"
#include "platform/ButtonFace.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ScreenFit.h"

namespace {
const QColor kOptionBack(226, 234, 255);
constexpr int kOptionWidth = 30, kOptionHeight = 25;
}  // namespace

FormEditGRAF::FormEditGRAF(QWidget* parent) : QDialog(parent) {
  CreateControls();
  Form_Load();
}

void FormEditGRAF::CreateControls() {
  platform::SetBackColor(this, QColor(240, 240, 240));
  // Frames first, so they stay behind what they frame.
  ShaG = new platform::Shape(this, Qt::white, QColor(144, 160, 255));
  Shabor = new platform::Shape(this, kOptionBack, QColor(255, 128, 0), 2);
  LblTIT = new QLabel(this);
  LblINSTR = new QLabel(this);
  for (QLabel* l : {LblTIT, LblINSTR}) l->setTextFormat(Qt::PlainText);
  for (int i = 0; i < 4; ++i) {
    Option1[i] = new platform::OptionButton(this);
    platform::SetBackColor(Option1[i], kOptionBack);
    // The filter sends arrows, Enter and Esc pressed while an option has focus to HandleKey, which
    // consumes them.
    Option1[i]->installEventFilter(this);
    // i is captured by value, so each button reports its own slot.
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    connect(Option1[i], &platform::OptionButton::doubleClicked, this,
            [this, i] { Option1_DblClick(i); });
    Picture1[i] = new platform::PictureBox(this, platform::RGBColor(226, 234, 255));
    connect(Picture1[i], &platform::PictureBox::clicked, this, [this, i] { Picture1_Click(i); });
    connect(Picture1[i], &platform::PictureBox::doubleClicked, this,
            [this, i] { Picture1_DblClick(i); });
  }
  PicBOTTOM = new QWidget(this);
  platform::SetBackColor(PicBOTTOM, QColor(240, 244, 255));
  for (int i = 0; i < 2; ++i) {
    Imgbot[i] = new platform::ImageControl(PicBOTTOM);
    Lblbot[i] = new platform::ButtonCaption(PicBOTTOM);
    // Both captions share one set of handlers, told apart by index: 0 is OK, 1 is Cancel.
    platform::ConnectButtonCaption(Lblbot[i], this, i, &FormEditGRAF::Lblbot_Click,
                                   &FormEditGRAF::Lblbot_MouseDown, &FormEditGRAF::Lblbot_MouseUp);
  }
  // Without an option on offer the OK button would take the focus first.
  platform::FocusWindowOnOpen(this);
}

void FormEditGRAF::SetLanguage() {
  platform::SetWindowCaption(this, GetL_win(QStringLiteral("SelectingTypeGraph")));
  Lblbot[0]->setText(GetL_win(QStringLiteral("But_OK")));
  Lblbot[1]->setText(GetL_win(QStringLiteral("But_Cancel")));
  LblINSTR->setText(GetL_win(QStringLiteral("SelectTypeGraph")));
}

void FormEditGRAF::Form_Load() {
  // Size (frame and title bar included) and fonts.
  platform::FixOuterSize(this, QSize(743, 404));
  for (int i = 0; i < 2; ++i) {
    Imgbot[i]->SetPicture(platform::ButtonFacePicture());
    Lblbot[i]->setFont(platform::WidgetFont(QStringLiteral("Arial"), 10));
  }
  LblTIT->setFont(platform::WidgetFont(QStringLiteral("Arial"), 11, true));
  LblINSTR->setFont(platform::WidgetFont(QStringLiteral("Arial"), 10));
  for (int i = 0; i < 4; ++i) {
    Option1[i]->setFont(platform::WidgetFont(QStringLiteral("Arial"), 10));
    platform::PictureTarget& t = Picture1[i]->Target();
    t.SetFontName(QStringLiteral("Arial"));
    t.SetFontSize(platform::DesignFontSize(11));
  }
  // The table must be loaded before SetLanguage, at the end of the load, reads its texts.
  LoadIdioma(QStringLiteral("EGF"));

  // Buttons at rest.
  BotX[0] = 460, BotX[1] = 600;
  // These rest positions are where ShowButtonPressed puts the buttons back on release, so they
  // must be set before any press.
  BotY[0] = 11, BotY[1] = 11;
  for (int i = 0; i < 2; ++i) {
    Imgbot[i]->Move(BotX[i], BotY[i]);
    Lblbot[i]->Move(BotX[i], BotY[i] + 7, Imgbot[i]->width(), 26);
  }

  // Cleared on each load, so closing by Cancel, Esc or the title bar reports nothing accepted.
  EditGrafAceptado = false;

  // Title, instruction and the frame around them and the options; the
  // options, each with its description box beside it.
  LblTIT->setText(TituloPestana(Vigas::TipoViga));
  for (int i = 0; i < 4; ++i) {
    Option1[i]->setText(QString());
    // Options sit 28 pixels apart from y 58, so option 3 is at y 142.
    Option1[i]->Move(15, 58 + 28 * i, kOptionWidth, kOptionHeight);
  }
  // Needs the options' positions, because each description box is laid on its option's row.
  LayOutAcross();

  // The case in the lists.
  int k = 0;
  // ListaCodCasos is indexed 1..kCaseCount; if CodigoCaso is not found, k stays 0 and row 0 of
  // GraficasCaso decides the options.
  for (int n = 1; n <= Vigas::kCaseCount; ++n) {
    if (ListaCodCasos[n] == CodigoCaso) {
      k = n;
      break;
    }
  }

  // The types the case offers.
  for (int j = 1; j <= 4; ++j) {
    const int i = j - 1;
    // GraficasCaso[k][1..4] holds the offered graph types, with 0 marking an unused slot; slot j
    // drives option j−1.
    const int g = GraficasCaso[k][j];
    if (g == 0) {
      Option1[i]->SetVisible(false);
      Picture1[i]->hide();
      continue;
    }
    Option1[i]->SetVisible(true);
    Picture1[i]->show();
    // A type outside 1..4 still gets an option, but with an empty description; '@' marks are
    // stripped before printing.
    QString description = g >= 1 && g <= 4 ? DescTipoGrafica[g] : QString();
    description.remove(QLatin1Char('@'));
    platform::PictureTarget& t = Picture1[i]->Target();
    t.Cls();
    // Printing starts at (90, 30) in the target's coordinates, after clearing it.
    t.SetCurrentX(90);
    t.SetCurrentY(30);
    // The tag holds the type number as text; the preselection and OK read it back.
    Option1[i]->Tag = QString::number(g);
    Mini_HTFC_rut::ImprimirHTFC(description, t);
  }

  // Preselection: the current type, or the first option.
  for (int i = 0; i < 4; ++i)
    if (Option1[i]->Tag == QString::number(TipoGrafica)) SelectOption(i);
  // TipoGrafica 0 means no type chosen yet, so the first option is preselected.
  if (TipoGrafica == 0) SelectOption(0);
  // If nothing got selected, for example because TipoGrafica names a type this case does not
  // offer, the frame is hidden.
  if (SelectedOption() < 0) Shabor->hide();

  SetLanguage();
}

// SW and SH are the inside size. The bottom strip takes the lowest 54 pixels, and ShaG frames
// everything above it with a 5-pixel margin.
void FormEditGRAF::LayOutAcross() {
  const int SW = width(), SH = height();
  PicBOTTOM->setGeometry(0, SH - 54, SW, 54);
  LblTIT->setGeometry(10, 10, SW - 20, 24);
  LblINSTR->setGeometry(10, 30, SW - 20, 19);
  ShaG->Move(5, 5, SW - 10, SH - PicBOTTOM->height() - 10);
  // Each description box starts just right of its option and ends 15 pixels from the right edge: x
  // 45, width SW−60.
  for (int i = 0; i < 4; ++i)
    Picture1[i]->setGeometry(15 + kOptionWidth, Option1[i]->y(), SW - kOptionWidth - 30,
                             kOptionHeight);
}

void FormEditGRAF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Skips the layout while the controls are not built yet.
  if (!PicBOTTOM) return;
  LayOutAcross();
  const int selected = SelectedOption();
  // Re-running the click handler moves the frame to fit the resized description box of the
  // selected option.
  if (selected >= 0) Option1_Click(selected);
}

void FormEditGRAF::SelectOption(int Index) {
  // Indices outside 0..3 are ignored.
  if (Index < 0 || Index > 3) return;
  Option1[Index]->setChecked(true);
  Option1_Click(Index);
}

int FormEditGRAF::SelectedOption() const {
  for (int i = 0; i < 4; ++i)
    if (Option1[i]->isChecked()) return i;
  return -1;
}

void FormEditGRAF::Option1_Click(int Index) {
  QWidget* o = Option1[Index];
  QWidget* p = Picture1[Index];
  // The frame sits one pixel outside the option and its box: its width spans both plus 3, its
  // height the box's plus 3.
  Shabor->Move(o->x() - 1, o->y() - 1, o->width() + p->width() + 3, p->height() + 3);
  // No frame around an option that is not offered.
  Shabor->setHidden(o->isHidden());
}

void FormEditGRAF::Option1_DblClick(int Index) {
  SelectOption(Index);
  Lblbot_Click(0);
}

void FormEditGRAF::Picture1_Click(int Index) {
  SelectOption(Index);
}

void FormEditGRAF::Picture1_DblClick(int Index) {
  SelectOption(Index);
  Lblbot_Click(0);
}

void FormEditGRAF::Lblbot_Click(int Index) {
  EditGrafAceptado = false;
  if (Index == 0) {
    const int i = SelectedOption();
    int chosen = 0;
    if (i >= 0) {
      bool ok = false;
      // The tag is parsed and rounded; an empty or unreadable tag, or one with |v| ≥ 32768
      // (outside int16_t), gives 0.
      const double v = Option1[i]->Tag.trimmed().toDouble(&ok);
      if (ok && std::isfinite(v) && std::fabs(v) < 32768)
        chosen = static_cast<int>(std::nearbyint(v));
    }
    if (chosen == 0) return;  // nothing to confirm: the window stays open
    TipoGrafica = static_cast<int16_t>(chosen);
    // PrepararGrafica runs with the new TipoGrafica, and its FlagError decides acceptance; the
    // window closes either way.
    PrepararGrafica();
    if (Vigas::FlagError == 0) EditGrafAceptado = true;
    close();
  } else if (Index == 1) {
    close();
  }
}

void FormEditGRAF::Lblbot_MouseDown(int Index, int) {
  platform::ShowButtonPressed(Imgbot[Index], Lblbot[Index], BotX[Index], BotY[Index], 7, true);
}

void FormEditGRAF::Lblbot_MouseUp(int Index, int) {
  platform::ShowButtonPressed(Imgbot[Index], Lblbot[Index], BotX[Index], BotY[Index], 7, false);
}

void FormEditGRAF::Form_KeyPress(int KeyAscii) {
  // Esc closes like Cancel, and Enter acts as OK.
  if (KeyAscii == 27) {
    close();
  } else if (KeyAscii == 13) {
    Lblbot_Click(0);
  }
}

void FormEditGRAF::Form_KeyDown(int KeyCode, int) {
  // cur is the checked visible option (0 if none), and last is the highest visible option.
  int cur = 0, last = 0;
  for (int i = 0; i < 4; ++i) {
    if (Option1[i]->isHidden()) continue;
    last = i;
    if (Option1[i]->isChecked()) cur = i;
  }
  if (KeyCode == 40) {
    // Down wraps to option 0 past the last slot or before a hidden one: with options 0 and 1 shown
    // and 1 checked, Down selects 0.
    if (cur >= 3) {
      SelectOption(0);
    } else if (!Option1[cur + 1]->isHidden()) {
      SelectOption(cur + 1);
    } else {
      SelectOption(0);
    }
  } else if (KeyCode == 38) {
    // Up from the first option wraps to the last visible one.
    SelectOption(cur <= 0 ? last : cur - 1);
  }
}

bool FormEditGRAF::HandleKey(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      Form_KeyPress(27);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Form_KeyPress(13);
      return true;
    case Qt::Key_Down:
      Form_KeyDown(40, 0);
      return true;
    case Qt::Key_Up:
      Form_KeyDown(38, 0);
      return true;
    default:
      return false;
  }
}

bool FormEditGRAF::eventFilter(QObject* watched, QEvent* event) {
  // Handled keys are consumed here, so the option buttons never act on them.
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void FormEditGRAF::keyPressEvent(QKeyEvent* event) {
  // Keys HandleKey does not take keep the dialog's default handling.
  if (!HandleKey(event)) QDialog::keyPressEvent(event);
}
