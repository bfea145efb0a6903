/*
 * Builds a modal dialog with one group box per quantity kind and one exclusive option per unit
 * name, and checks the current unit of each kind. Form_Load also takes a snapshot of the base-unit
 * values of every tab through the driver. OK and Apply (Aplicar) make the checked units current,
 * store them, and rewrite the tabs from that snapshot. Cancel closes the dialog and changes
 * nothing. Enter and Esc reach OK and Cancel from the dialog itself and, through an event filter,
 * from any option.
 */
#include "mainwin/FormVigasEditUnits.h"

#include <QEvent>
#include <QKeyEvent>
#include <cstdio>

#include "engine/Vigas.h"
#include "mainwin/Artwork.h"
#include "mainwin/MainState.h"
#include "platform/ButtonFace.h"
#include "platform/Controls.h"
#include "platform/ScreenFit.h"
#include "shell/AjustesUsuario.h"

namespace {
const QColor kGroupBack(240, 240, 240);
const QColor kWhite(255, 255, 255);

// Maps a key to the codes Form_KeyPress tests: Return and Enter give 13, Escape gives 27, and any
// other key gives the first character of its text, or 0 when it has none.
int KeyCodeOf(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Escape) return 27;
  return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}
}  // namespace

FormVigasEditUnits::FormVigasEditUnits(mainwin::CalcDriver& driver, QWidget* parent)
    : QDialog(parent), driver_(driver) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowModality(Qt::ApplicationModal);
  CreateControls();
  Form_Load();
}

void FormVigasEditUnits::CreateControls() {
  setAutoFillBackground(true);
  platform::SetFixedColours(this, kWhite);

  for (int q = 1; q <= kKinds; ++q) {
    Picture1[q] = new platform::Panel(this);
    Label1[q] = new platform::Label(Picture1[q]);
  }
  for (int k = 0; k < kOptions; ++k) {
    // Each option moves into the group box of its kind when the options are
    // filled; the options of one box are exclusive.
    Option1[k] = new platform::OptionButton(this);
    Option1[k]->installEventFilter(this);
    // Only the option being checked calls Option1_Click. The option it unchecks in the same box
    // does not, but Option1_Click restyles every option anyway.
    connect(Option1[k], &QRadioButton::toggled, this, [this, k](bool on) {
      if (on) Option1_Click(k);
    });
  }
  PicBOTTOM = new platform::Panel(this);
  for (int i = 0; i < 3; ++i) {
    Imgbot[i] = new platform::ImageControl(PicBOTTOM);
    Lblbot[i] = new platform::ButtonCaption(PicBOTTOM);
    // Each caption carries its index i, so the click and mouse handlers can tell OK (0), Cancel
    // (1) and Apply (2) apart.
    platform::ConnectButtonCaption(Lblbot[i], this, i, &FormVigasEditUnits::Lblbot_Click,
                                   &FormVigasEditUnits::Lblbot_MouseDown,
                                   &FormVigasEditUnits::Lblbot_MouseUp);
  }
}

void FormVigasEditUnits::Form_Load() {
  // 1. Size and the controls' sizes, fonts and first places.
  platform::FixOuterSize(this, QSize(kOuterWidth, kOuterHeight));
  for (int q = 1; q <= kKinds; ++q) {
    // Boxes stand 58 apart from y 20, so box 1 is at 20 and box 6 at 310. The last box is 70 high
    // instead of 47 so it can hold a second row of options.
    Picture1[q]->Move(20, 20 + 58 * (q - 1), 583, q == kKinds ? 70 : 47);
    Picture1[q]->SetBackColor(kGroupBack);
    Picture1[q]->SetFontSize(11);
    Label1[q]->SetOpaqueBack(kWhite);
    Label1[q]->SetFont(11, false);
    Label1[q]->SetHeight(18);
  }
  PicBOTTOM->Move(0, height() - 54, width(), 54);
  PicBOTTOM->SetBackColor(QColor(240, 244, 255));
  for (int i = 0; i < 3; ++i) {
    Imgbot[i]->SetPicture(platform::ButtonFacePicture(true));
    Lblbot[i]->SetHeight(26);
    Lblbot[i]->SetFont(10, false);
    Lblbot[i]->raise();
  }

  // 3. Buttons.
  const int32_t botX[3] = {180, 330, 480};
  for (int i = 0; i < 3; ++i) {
    BotX[i] = botX[i];
    BotY[i] = 11;
    Imgbot[i]->Move(BotX[i], BotY[i]);
    // Captions sit 7 below their image, the same offset Lblbot_MouseDown and Lblbot_MouseUp pass
    // to ShowButtonPressed.
    Lblbot[i]->Move(BotX[i], BotY[i] + 7);
    Lblbot[i]->SetWidth(Imgbot[i]->Width());
  }

  // 4. Group boxes and their titles.
  for (int q = 1; q <= kKinds; ++q) {
    Label1[q]->Move(0, 0);
    Label1[q]->SetWidth(Picture1[q]->Width());
    Picture1[q]->Move(20, 20 + 58 * (q - 1));
  }

  // 5. One option per unit, in the box of its kind.
  int n = -1;
  for (int q = 1; q <= kKinds; ++q) {
    for (int k = 0; k < kOptions; ++k) {
      // Empty names are skipped, and once all kOptions options are used, further names get none. n
      // counts options across all kinds, not within one kind.
      if (Vigas::UnidadNombre[q][k].empty() || n + 1 >= kOptions) continue;
      ++n;
      platform::OptionButton* o = Option1[n];
      o->setParent(Picture1[q]);
      o->setText(QString::fromStdString(Vigas::UnidadNombre[q][k]));
      o->Tag = QString::number(q);
      optionKind_[n] = q;
      o->SetBackColor(kGroupBack);
      o->SetFont(11, false);
      // Options go six to a row, 96 apart. Option n = 7 goes to x 101, y 24. Options from 36 on
      // take the second row, so n = 38 lands at x 197, y 47.
      o->Move(5 + 96 * (n % 6), n >= 36 ? 47 : 24, 96, 21);
      o->SetVisible(true);
    }
  }

  // 6. Texts.
  LoadIdioma(QStringLiteral("EUN"));
  SetLanguage();

  // 7. The current units, checked.
  for (int q = 1; q <= kKinds; ++q) {
    const int k = Vigas::IdxUnidad[q];
    // If IdxUnidad is out of range, or is not a unit of kind q, that box is left with nothing
    // checked.
    if (k >= 0 && k < kOptions && Vigas::UnitBelongsToKind(q, k)) Option1[k]->SetValue(true);
  }

  // 8. What every tab with a case holds, in base units, before any unit
  // changes. Each row is read on its own: a row that cannot be read keeps no
  // value, but the rows after it are still read. Datos and FlagError are not
  // touched, so leaving without applying changes nothing.
  DatosTipo = driver_.ReadTabs();
}

void FormVigasEditUnits::SetLanguage() {
  platform::SetWindowCaption(this, GetL_win(QStringLiteral("UnitsSetup")));
  const char* const titles[kKinds + 1] = {
      "", "Len_Dis_Pos", "Defor_Deflec", "Forces", "DistribLoad", "Moment", "FlexRig"};
  for (int q = 1; q <= kKinds; ++q) Label1[q]->SetCaption(GetL_win(QString::fromLatin1(titles[q])));
  Lblbot[0]->SetCaption(GetL_win(QStringLiteral("But_OK")));
  Lblbot[1]->SetCaption(GetL_win(QStringLiteral("But_Cancel")));
  Lblbot[2]->SetCaption(GetL_win(QStringLiteral("But_Apply")));
}

void FormVigasEditUnits::Aplicar() {
  std::string s;
  // Each checked option adds its index as two digits, in option order: with options 3 and 17
  // checked, the string is "0317".
  for (int k = 0; k < kOptions; ++k) {
    if (!Option1[k]->Value()) continue;
    const int q = optionKind_[k];
    // Options that Form_Load never placed keep kind 0 and are skipped.
    if (q < 1 || q > kKinds) continue;
    Vigas::SeleccionarUnidad(q, k);
    char pair[8];
    std::snprintf(pair, sizeof pair, "%02d", k);
    s += pair;
  }
  AjustesUsuario::GuardarEleccionUnidades(QString::fromStdString(s));
  // Every Apply starts from the snapshot taken when the dialog opened, so Apply followed by OK
  // rewrites the tabs twice from the same base values.
  driver_.RewriteTabs(DatosTipo);
}

void FormVigasEditUnits::Lblbot_Click(int Index) {
  switch (Index) {
    case 0:
      Aplicar();
      accept();
      break;
    case 1:
      // Cancel only closes, because nothing has been written since Form_Load read the tabs.
      reject();
      break;
    case 2:
      Aplicar();
      break;
    default:
      break;
  }
}

void FormVigasEditUnits::Form_KeyPress(int KeyAscii) {
  if (KeyAscii == 13) Lblbot_Click(0);
  if (KeyAscii == 27) Lblbot_Click(1);
}

void FormVigasEditUnits::Lblbot_MouseDown(int Index, int) {
  if (Index < 0 || Index > 2) return;
  platform::ShowButtonPressed(Imgbot[Index], Lblbot[Index], BotX[Index], BotY[Index], 7, true);
}

void FormVigasEditUnits::Lblbot_MouseUp(int Index, int) {
  if (Index < 0 || Index > 2) return;
  platform::ShowButtonPressed(Imgbot[Index], Lblbot[Index], BotX[Index], BotY[Index], 7, false);
}

void FormVigasEditUnits::Option1_Click(int) {
  for (int k = 0; k < kOptions; ++k) Option1[k]->SetFontBold(Option1[k]->Value());
}

void FormVigasEditUnits::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // PicBOTTOM is null until CreateControls has run.
  if (PicBOTTOM) PicBOTTOM->Move(0, height() - 54, width(), 54);
}

void FormVigasEditUnits::keyPressEvent(QKeyEvent* e) {
  Form_KeyPress(KeyCodeOf(e));
}

// Enter and Esc act on the dialog whichever option has the focus.
bool FormVigasEditUnits::eventFilter(QObject* watched, QEvent* event) {
  // Returning true stops Enter and Esc before the option sees them; all other events go on to the
  // base filter.
  if (event->type() == QEvent::KeyPress) {
    const int code = KeyCodeOf(static_cast<QKeyEvent*>(event));
    if (code == 13 || code == 27) {
      Form_KeyPress(code);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
