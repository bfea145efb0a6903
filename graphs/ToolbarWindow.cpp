/*
 * A dialog frame for a window with a menu bar, a drawing surface and a column of toolbar buttons
 * numbered from firstButton_ to 4. Menu actions and button clicks lead to the same handler
 * methods: button 2 prints, 3 copies, 4 closes. Resizes of the surface reach Form_Resize through
 * the event filter, and ScaleWidth and ScaleHeight measure that surface rather than the whole
 * dialog. AskSavePath and PrintCopies hold the save-dialog and print-job steps, so callers supply
 * only a file kind or a drawing routine.
 */
#include "graphs/ToolbarWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "graphs/GraphHooks.h"
#include "platform/ButtonFace.h"
#include "platform/DrawTarget.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/Printers.h"
#include "platform/Program.h"
#include "platform/SaveFileDialog.h"

ToolbarWindow::ToolbarWindow(const QString& prefix, int firstButton, QWidget* parent)
    : QDialog(parent), idioma_(prefix), firstButton_(firstButton) {
  // A QDialog has no minimise or maximise buttons unless these flags are set.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Menus = new QMenuBar(this);
  // Set as the layout's menu bar, it sits above the surface, so the surface's size leaves the menu
  // out.
  layout->setMenuBar(Menus);
  surface_ = new QWidget(this);
  layout->addWidget(surface_);
  // Lets eventFilter see the surface's resizes.
  surface_->installEventFilter(this);
  platform::SetBackColor(surface_, QColor(240, 240, 240));

  mnu_archivo = Menus->addMenu(QString());
  mnu_archivo_saveas = mnu_archivo->addAction(QString());
  mnu_archivo_saveas->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnu_archivo_imprimir = mnu_archivo->addAction(QString());
  mnu_archivo_imprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  zep001 = mnu_archivo->addSeparator();
  mnu_archivo_cerrar = mnu_archivo->addAction(QString());
  mnu_archivo_cerrar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  mnu_edicion = Menus->addMenu(QString());
  mnu_edicion_copiar = mnu_edicion->addAction(QString());
  mnu_edicion_copiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  connect(mnu_archivo_saveas, &QAction::triggered, this, [this] { mnu_archivo_saveas_Click(); });
  connect(mnu_archivo_imprimir, &QAction::triggered, this,
          [this] { mnu_archivo_imprimir_Click(); });
  connect(mnu_archivo_cerrar, &QAction::triggered, this, [this] { mnu_archivo_cerrar_Click(); });
  connect(mnu_edicion_copiar, &QAction::triggered, this, [this] { mnu_edicion_copiar_Click(); });

  // Behind the pictures, as shapes lie behind controls.
  ShaG = new platform::Shape(surface_, Qt::white, QColor(128, 128, 128), 1, false);
  ShaBOT = new platform::Shape(surface_, Qt::white, QColor(128, 128, 128), 1, false);
  PicBot = new QWidget(surface_);
  PicBot->resize(kPicBotWidth, PicBot->height());
  platform::SetBackColor(PicBot, QColor(240, 244, 255));
  // Only the slots from firstButton_ to 4 are created, so every loop over the buttons starts at
  // firstButton_.
  for (int i = firstButton_; i < 5; ++i) {
    Imgbot[i] = new platform::ImageControl(PicBot);
    Lblbot[i] = new platform::ButtonCaption(PicBot);
    platform::ConnectButtonCaption(Lblbot[i], this, i, &ToolbarWindow::Lblbot_Click,
                                   &ToolbarWindow::Lblbot_MouseDown,
                                   &ToolbarWindow::Lblbot_MouseUp);
  }

  // Every half second once started, Timer2_Timer refreshes the print button's tooltip.
  Timer2 = new QTimer(this);
  Timer2->setInterval(500);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });

  // Enter and Space would press the first button, where the window's keys
  // do nothing but close it.
  platform::FocusWindowOnOpen(this);
}

ToolbarWindow::~ToolbarWindow() = default;

int ToolbarWindow::ScaleWidth() const {
  return surface_->width();
}

int ToolbarWindow::ScaleHeight() const {
  return surface_->height();
}

// Stacks the buttons 60 pixels apart from y = 11 at x = 4. With firstButton_ 2, buttons 2, 3 and 4
// land at y 11, 71 and 131. Each caption starts 7 pixels below its image's top and is as wide as
// the image and 26 high.
void ToolbarWindow::PlaceButtons() {
  for (int i = firstButton_; i < 5; ++i) {
    Imgbot[i]->SetPicture(platform::ButtonFacePicture());
    Lblbot[i]->setFont(platform::WidgetFont(QStringLiteral("Arial"), 10));
    BotX[i] = 4;
    BotY[i] = 11 + 60 * (i - firstButton_);
    Imgbot[i]->Move(BotX[i], BotY[i]);
    Lblbot[i]->Move(BotX[i], BotY[i] + 7, Imgbot[i]->Width(), 26);
  }
}

// Only the Save As text varies with the caller's key; the other menu texts come from fixed keys.
void ToolbarWindow::SetMenuTexts(const QString& saveAsKey) {
  mnu_archivo->setTitle(GetL_win(QStringLiteral("mnu_File")));
  mnu_archivo_saveas->setText(GetL_win(saveAsKey));
  mnu_archivo_imprimir->setText(GetL_win(QStringLiteral("mnu_Print")));
  mnu_archivo_cerrar->setText(GetL_win(QStringLiteral("mnu_Close")));
  mnu_edicion->setTitle(GetL_win(QStringLiteral("mnu_Edit")));
  mnu_edicion_copiar->setText(GetL_win(QStringLiteral("mnu_Copy")));
}

// Indices below 2 do nothing here.
void ToolbarWindow::Lblbot_Click(int Index) {
  if (Index == 2) mnu_archivo_imprimir_Click();
  if (Index == 3) mnu_edicion_copiar_Click();
  if (Index == 4) mnu_archivo_cerrar_Click();
}

void ToolbarWindow::mnu_archivo_cerrar_Click() {
  close();
}

void ToolbarWindow::Timer2_Timer() {
  platform::PrinterSystem& printers = platform::Printers();
  // With no printer installed the tooltip is left as it was.
  if (printers.PrinterNames().isEmpty()) return;
  Lblbot[2]->setToolTip(printers.CurrentPrinterName());
}

// Index must be one of the created buttons, firstButton_ to 4; BotX and BotY hold the rest
// position that PlaceButtons set.
void ToolbarWindow::Lblbot_MouseDown(int Index, int) {
  platform::ShowButtonPressed(Imgbot[Index], Lblbot[Index], BotX[Index], BotY[Index], 7, true);
}

void ToolbarWindow::Lblbot_MouseUp(int Index, int) {
  platform::ShowButtonPressed(Imgbot[Index], Lblbot[Index], BotX[Index], BotY[Index], 7, false);
}

// 27 is the ASCII code of Escape, the only key handled.
void ToolbarWindow::Form_KeyPress(int KeyAscii) {
  if (KeyAscii == 27) close();
}

// Builds a filter of pipe-separated description and pattern pairs, for example "Kind
// (*.ext)|*.ext|All (*.*)|*.*". An empty path is returned as it is and leaves lastFolder
// unchanged. Otherwise the extension is added when it is missing, and lastFolder moves to the
// chosen folder for the next call.
QString ToolbarWindow::AskSavePath(const QString& kindKey, const QString& extension,
                                   QString& lastFolder) {
  const QString pattern = QStringLiteral("*") + extension;
  const QString filter = GetL_win(kindKey) + QStringLiteral(" (") + pattern + QStringLiteral(")|") +
                         pattern + QStringLiteral("|") + GetL_win(QStringLiteral("AllFiles")) +
                         QStringLiteral(" (*.*)|*.*");
  const QString path = platform::DialogoGuardarArchivo(filter, GetL_win(QStringLiteral("Save")),
                                                       lastFolder, QString(), this, extension);
  if (path.isEmpty()) return path;
  const QString named = platform::WithExtension(path, extension);
  lastFolder = platform::FolderOf(named);
  return named;
}

// Returns false with no printer, on a cancelled dialog or with no current printer. Otherwise it
// draws the copies as one job.
bool ToolbarWindow::PrintCopies(const QString& jobName,
                                const std::function<void(platform::PrinterTarget&)>& drawCopy) {
  platform::PrinterSystem& printers = platform::Printers();
  if (printers.PrinterNames().isEmpty()) {
    platform::MsgBox(GetL_win(QStringLiteral("NoPrinter")), platform::kProgramName,
                     platform::MsgIcon::Exclamation);
    return false;
  }
  // The copies-only dialog is shown over this window.
  if (!AskPrintCopies([this] { MostrarDialogoImprimir(this); })) return false;
  QPrinter* printer = printers.CurrentPrinter();
  if (!printer) return false;

  printer->setDocName(jobName);
  // NumCopias is clamped to the 16-bit range before the cast. With 3, drawCopy runs three times
  // with two page breaks between the copies, and no break follows the last one.
  const int n = static_cast<int16_t>(std::clamp<int32_t>(NumCopias, -32768, 32767));
  platform::PrinterTarget page(printer);
  for (int i = 1; i <= n; ++i) {
    drawCopy(page);
    if (i < n) page.NewPage();
  }
  page.EndDoc();
  return true;
}

bool ToolbarWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == surface_ && event->type() == QEvent::Resize) Form_Resize();
  // The base result is returned, so the resize still reaches the surface.
  return QDialog::eventFilter(watched, event);
}

void ToolbarWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape goes to Form_KeyPress and closes the window. Returning here keeps QDialog's own
    // Escape handling from running.
    Form_KeyPress(27);
    return;
  }
  QDialog::keyPressEvent(event);
}
