/*
 * Shows the current case's graph in a resizable toolbar window of at least 800×600. It offers a
 * File entry and a button to choose another graph type, a View entry for the data table, and
 * printing, saving as BMP and copying the picture. DibujarGrafica draws into the picture box PicG
 * or into a printer page. Each resize redraws titles, grid and axes at once and leaves the curve
 * to Timer1, which fires once resizing has paused 20 ms.
 */
#include "graphs/FormGraficaVIGAS.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "graphs/FormEditGRAF.h"
#include "graphs/Graficas.h"
#include "graphs/GraphHooks.h"
#include "graphs/Mini_HTFC_rut.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/ImageFiles.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/Program.h"
#include "platform/ScreenFit.h"

namespace {
// Toolbar texts by button index (0 choose graph, 1 data table, 2 print, 3 copy, 4 close); the
// tooltips follow the same order.
const char* const kCaptionKeys[5] = {"Bot_selGraph", "Bot_DataTable", "Bot_Print", "Bot_Copy",
                                     "Bot_Close"};
const char* const kTooltipKeys[5] = {"TTT_SelGraph", "TTT_DataTable", "TTT_Print", "TTT_Copy",
                                     "TTT_Close"};
// Outer size, frame and title bar included.
constexpr QSize kMinimumSize(800, 600);
}  // namespace

FormGraficaVIGAS::FormGraficaVIGAS(QWidget* parent)
    : ToolbarWindow(QStringLiteral("GFV"), 0, parent) {
  CreateControls();
  Form_Load();
}

FormGraficaVIGAS::~FormGraficaVIGAS() = default;

void FormGraficaVIGAS::CreateControls() {
  // Choosing another graph comes first in the File menu.
  mnu_archivo_editar = new QAction(this);
  mnu_archivo->insertAction(mnu_archivo_saveas, mnu_archivo_editar);
  mnu_archivo_editar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  mnu_ver = Menus->addMenu(QString());
  mnu_ver_tabla = mnu_ver->addAction(QString());
  mnu_ver_tabla->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(mnu_archivo_editar, &QAction::triggered, this, [this] { mnu_archivo_editar_Click(); });
  connect(mnu_ver_tabla, &QAction::triggered, this, [this] { mnu_ver_tabla_Click(); });

  PicG = new platform::PictureBox(surface_, platform::RGBColor(255, 255, 255));

  Timer1 = new QTimer(this);
  // Single shot: each restart in Form_Resize pushes the curve drawing back, so it runs once, after
  // resizing has paused for 20 ms.
  Timer1->setSingleShot(true);
  Timer1->setInterval(20);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void FormGraficaVIGAS::SetLanguage() {
  platform::SetWindowCaption(this, GetL_win(QStringLiteral("Graphic")));
  for (int i = 0; i < 5; ++i) {
    Lblbot[i]->setText(GetL_win(QString::fromLatin1(kCaptionKeys[i])));
    Lblbot[i]->setToolTip(GetL_win(QString::fromLatin1(kTooltipKeys[i])));
  }
  SetMenuTexts(QStringLiteral("mnu_SaveImgAs"));
  mnu_archivo_editar->setText(GetL_win(QStringLiteral("mnu_SelectTypeGraph")));
  mnu_ver->setTitle(GetL_win(QStringLiteral("mnu_View")));
  mnu_ver_tabla->setText(GetL_win(QStringLiteral("mnu_DataTable")));
}

void FormGraficaVIGAS::Form_Load() {
  // Sizes with the frame; the resize rules keep it at 800 x 600 or more.
  platform::KeepOuterMinimum(this, kMinimumSize);
  platform::ResizeOuter(this, QSize(798, 578));
  // Activating the layout settles the geometries read just below.
  layout()->activate();
  platform::PictureTarget& g = PicG->Target();
  g.SetFontName(QStringLiteral("Arial"));
  g.SetFontSize(platform::DesignFontSize(10));

  PicG->move(6, 6);
  // The button panel's top is aligned with the graph's, and it keeps its own x.
  PicBot->move(PicBot->x(), PicG->y());
  ShaG->move(PicG->x() - 1, PicG->y() - 1);

  // Titles and labels are measured in the graph's font size.
  MeasuringPicture().SetFontSize(g.FontSize());

  PlaceButtons();
  LoadIdioma(QStringLiteral("GFV"));
  SetLanguage();
  Timer2->start();
}

void FormGraficaVIGAS::Form_Resize() {
  // Nothing is laid out while the window is minimized.
  if (isMinimized()) return;
  platform::KeepOuterMinimum(this, kMinimumSize);
  const int SW = ScaleWidth(), SH = ScaleHeight();
  // PicG takes the width left after the panel and 15 pixels of margins, never below 1; the panel
  // then sits 3 pixels to its right at the same height.
  PicG->setGeometry(PicG->x(), PicG->y(), std::max(1, SW - kPicBotWidth - 15),
                    std::max(1, SH - 11));
  PicBot->setGeometry(PicG->x() + PicG->width() + 3, PicG->y(), kPicBotWidth, PicG->height());
  ShaG->setGeometry(PicG->x() - 1, PicG->y() - 1, PicG->width() + 4, PicG->height() + 2);
  ShaBOT->setGeometry(PicBot->x() - 1, PicBot->y() - 1, PicBot->width() + 2, PicBot->height() + 2);

  // Titles, grid and axes at once; the curve once resizing has paused.
  platform::PictureTarget& g = PicG->Target();
  g.Cls();
  // false draws only titles, grid and axes, which is cheap enough for every resize step.
  DibujarGrafica(g, false);
  // Stopping and then starting restarts the full 20 ms wait.
  Timer1->stop();
  Timer1->start();
}

void FormGraficaVIGAS::Timer1_Timer() {
  Timer1->stop();
  DibujarGrafica(PicG->Target(), true);
}

void FormGraficaVIGAS::Lblbot_Click(int Index) {
  // Buttons 0 and 1 belong to this window; the others are handled by ToolbarWindow.
  if (Index == 0)
    mnu_archivo_editar_Click();
  else if (Index == 1)
    mnu_ver_tabla_Click();
  else
    ToolbarWindow::Lblbot_Click(Index);
}

void FormGraficaVIGAS::mnu_ver_tabla_Click() {
  MostrarTablaDatos(this);
}

void FormGraficaVIGAS::mnu_archivo_editar_Click() {
  // Reset before showing the chooser, which sets it only when OK succeeds.
  EditGrafAceptado = false;
  {
    // The chooser lives only for the modal showing and is destroyed before the redraw.
    FormEditGRAF chooser(this);
    platform::ShowModal(chooser);
  }
  if (EditGrafAceptado) {
    platform::PictureTarget& g = PicG->Target();
    g.Cls();
    DibujarGrafica(g, true);
  }
}

void FormGraficaVIGAS::mnu_archivo_imprimir_Click() {
  using Orientation = platform::PrinterTarget::Orientation;
  const platform::PictureTarget& screen = PicG->Target();
  // Orientation follows the screen graph: taller than wide, or square, prints portrait; otherwise
  // it prints landscape.
  const bool tall = screen.ScaleHeight() >= screen.ScaleWidth();
  const bool printed = PrintCopies(Mini_HTFC_rut::ReadableText(TituloGrafica), [&](auto& page) {
    page.SetOrientation(tall ? Orientation::Portrait : Orientation::Landscape);
    // The page uses the screen's font, sized 10.
    page.SetFontAs(screen);
    page.SetFontSize(10);
    DibujarGrafica(page, true);
  });
  // The printed drawing cleared the points: the screen graph fills them again.
  if (printed) DibujarGrafica(PicG->Target(), true);
}

void FormGraficaVIGAS::mnu_archivo_saveas_Click() {
  const QString path =
      AskSavePath(QStringLiteral("BMP_image"), QStringLiteral(".bmp"), UltimaCarpeta);
  // An empty path saves nothing.
  if (path.isEmpty()) return;

  platform::BusyCursor busy;
  QString reason;
  const platform::SaveResult result =
      platform::SaveImageFile(PicG->Target().Image(), path, "BMP", -1, &reason);
  // The cursor is restored before any message box appears.
  busy.Release();
  if (result == platform::SaveResult::Ok) return;
  // Write protection gets its own message and any other failure the general one; both add the
  // quoted path and the reason.
  const QString key = result == platform::SaveResult::WriteProtected
                          ? QStringLiteral("ErrorWriteProtectFile")
                          : QStringLiteral("CantSaveFile");
  platform::MsgBox(GetL_win(key) + QStringLiteral("\r\n") + platform::QuotedText(path) +
                       QStringLiteral("\r\n") + platform::AsSentence(reason),
                   platform::kProgramName, platform::MsgIcon::Exclamation);
}

void FormGraficaVIGAS::mnu_edicion_copiar_Click() {
  // Success and failure are each reported in a message box.
  if (!platform::CopyImageToClipboard(PicG->Target().Image())) {
    platform::MsgBox(GetL_win(QStringLiteral("CantCopyImg")), GetL_win(QStringLiteral("Error")),
                     platform::MsgIcon::Exclamation);
    return;
  }
  platform::MsgBox(GetL_win(QStringLiteral("OKCopyImg")), GetL_win(QStringLiteral("Bot_Copy")),
                   platform::MsgIcon::Information);
}
