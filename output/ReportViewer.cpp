/*
 * Shows a parsed report as a column of pages in a scroll area, and lets the reader zoom, print it
 * and save it as a PDF file. ReportPagesView paginates the document once with a fixed frame, so
 * page breaks never depend on the zoom. It paints only the pages in view, drawing each into an
 * image at the zoom and screen pixel ratio and keeping a few images near the page last drawn.
 * FormPlomview owns the document and its pictures and gives the view plain pointers to them, so
 * the view must be pointed at new ones before the old ones are freed. StartPlomview checks the
 * install, builds the window and opens the report named on the command line.
 */
#include "output/ReportViewer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "graphs/GraphHooks.h"
#include "output/frmImprimir.h"
#include "platform/Controls.h"
#include "platform/DrawTarget.h"
#include "platform/InstallCheck.h"
#include "platform/LanguageTable.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/Printers.h"
#include "platform/Program.h"
#include "platform/RegularFile.h"
#include "platform/SaveFileDialog.h"
#include "platform/ScreenFit.h"

namespace report {

namespace {

// The view at 100 % shows the page at the screen's 96 dpi.
constexpr int kScreenDpi = 96;
constexpr int kGap = 12;  // around and between pages, pixels
// Pages kept drawn: those near the one in view, fewer when they are large.
constexpr std::size_t kMaxPagesKept = 8;
// The memory all kept page images may take together, 128 MiB. A 40 MiB page image leaves room for
// 3 pages, and a 4 MiB one for 32, which is cut to kMaxPagesKept; never fewer than 2 are kept.
constexpr qint64 kKeptBytes = qint64(128) << 20;
// Ascending, as the binary searches in ZoomIn and ZoomOut need, and running from kMinZoom to
// kMaxZoom.
constexpr int kZoomSteps[] = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
// Qt's angle delta for one notch of a common wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;
// Reports the program writes are some tens of kilobytes.
constexpr qint64 kMaxReportBytes = qint64(64) << 20;

// Dots per inch of a page drawn at `zoom` per cent with `ratio` device pixels to each view pixel,
// rounded to whole dots: zoom 150 at ratio 2 gives 96 × 1.5 × 2 = 288.
int DpiAt(int zoom, double ratio = 1) {
  return qRound(kScreenDpi * zoom / 100.0 * ratio);
}

// The device pixels drawn for each pixel of a page: the screen's ratio, but
// never a page finer than one at the largest zoom on a plain screen, which
// bounds the memory a page takes.
double SharpRatio(double ratio, int zoom) {
  // With kMaxZoom at 400 (384 dpi): ratio 2 at 100 % gives min(2, 384 / 96) = 2, at 300 % it gives
  // 384 / 288 ≈ 1.33, and at 400 % it gives 1. A ratio that is not finite, or is at most 1, gives
  // 1.
  if (!std::isfinite(ratio) || ratio <= 1) return 1;
  return std::max(1.0, std::min(ratio, double(DpiAt(ReportPagesView::kMaxZoom)) / DpiAt(zoom)));
}

}  // namespace

// ---- ReportPagesView -----------------------------------------------------------

ReportPagesView::ReportPagesView(QWidget* parent) : QAbstractScrollArea(parent), frame_(A4Frame()) {
  // The dark background shows in the gaps around and between the white pages.
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  verticalScrollBar()->setSingleStep(40);
  horizontalScrollBar()->setSingleStep(40);
}

// Clears the kept images first, since they belong to the old document; pages_ is rebuilt with the
// same frame_ whatever the zoom. The view returns to the top, with ranges fitted to the new page
// count. Both pointers must be set or cleared together, since DrawPageImage uses pictures_
// whenever document_ is set.
void ReportPagesView::SetDocument(const ReportDocument* document, ReportPictures* pictures) {
  document_ = document;
  pictures_ = pictures;
  drawn_.clear();
  pages_.clear();
  if (document_) pages_ = Paginate(*document_, frame_);
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
}

// The size of a page on the screen in view pixels, from the zoom alone; the device pixel ratio
// changes only how many pixels the images hold.
QSize ReportPagesView::PageSize() const {
  return A4Pixels(DpiAt(zoom_));
}

// Draws one page onto a fresh white A4 image whose resolution takes in both zoom and ratio; the
// braces end the target before the image is handed out. Example: 100 % at ratio 2 draws at 192 dpi
// and gets pixel ratio 2.
QImage ReportPagesView::DrawPageImage(int page, double ratio) const {
  const int dpi = DpiAt(zoom_, ratio);
  QImage image = A4Page(dpi);
  image.fill(Qt::white);
  {
    platform::PrinterTarget paper(&image);
    DrawPage(*document_, pages_, page, frame_, paper, *pictures_);
  }
  // Shown at the page's size on the screen, whatever its pixels.
  if (dpi != DpiAt(zoom_)) image.setDevicePixelRatio(double(dpi) / DpiAt(zoom_));
  return image;
}

// Returns a null image when there is no document or the page is outside 0..PageCount()-1. At the
// ratio of the last paint, the image is taken from drawn_, or else drawn and kept; at any other
// ratio it is drawn on every call.
QImage ReportPagesView::PageImage(int page, double ratio) {
  if (!document_ || page < 0 || page >= PageCount()) return QImage();
  ratio = SharpRatio(ratio, zoom_);
  // Only pages at the ratio the view shows are kept.
  if (ratio != drawnRatio_) return DrawPageImage(page, ratio);
  auto found = drawn_.find(page);
  if (found != drawn_.end()) return found->second;
  QImage image = DrawPageImage(page, ratio);
  // Keep the pages nearest this one.
  const auto kept = static_cast<std::size_t>(
      std::clamp<qint64>(kKeptBytes / std::max<qint64>(1, image.sizeInBytes()), 2, kMaxPagesKept));
  // Makes room before inserting. The page farthest by number from this one goes first; of two
  // equally far, the lower-numbered goes, as max_element keeps the first of equal maxima. Example:
  // kept is 3, drawn_ holds 2, 3 and 4, and page 6 is drawn: 2 is dropped, leaving 3, 4 and 6.
  while (drawn_.size() >= kept) {
    auto farthest = std::max_element(drawn_.begin(), drawn_.end(), [page](auto& a, auto& b) {
      return std::abs(a.first - page) < std::abs(b.first - page);
    });
    drawn_.erase(farthest);
  }
  // The page cannot already be in drawn_, since it was looked up above. QImage is implicitly
  // shared, so the returned copy shares the kept pixels.
  return drawn_.emplace(page, image).first->second;
}

// The scroll value that puts the page's top kGap below the top of the view, since paintEvent
// places page k at kGap + k × pitch minus the scroll value.
qint64 ReportPagesView::PageTop(int page) const {
  return qint64(page) * (PageSize().height() + kGap);  // a long report passes INT_MAX
}

// To the top of the next page, or back to the top of the page in view (of
// the one before when the view shows its top); the last page down to its end.
void ReportPagesView::TurnPage(int by) {
  QScrollBar* bar = verticalScrollBar();
  if (PageCount() == 0) return;
  // pitch is one page plus its gap, so at / pitch is the page whose top lies at or above the
  // view's top. Example with a pitch of 1135: from 2000, down goes to 2270 and up to 1135. From
  // 1135, up goes to 0. From 0, up stays at 0, as page −1 is raised to 0.
  const qint64 pitch = PageTop(1), at = bar->value();
  qint64 page = at / pitch;
  if (by > 0)
    ++page;
  else if (at % pitch == 0)
    --page;
  if (page >= PageCount())
    bar->setValue(bar->maximum());
  else
    bar->setValue(
        static_cast<int>(std::min<qint64>(bar->maximum(), PageTop(std::max<qint64>(0, page)))));
}

// Centres the page when the view is wider than the page plus two gaps. Otherwise the page starts
// kGap in from the contents' left edge and moves with the horizontal scroll bar, whose range ends
// with kGap to the right of the page.
int ReportPagesView::PageLeft() const {
  return std::max(kGap, (viewport()->width() - PageSize().width()) / 2) -
         horizontalScrollBar()->value();
}

void ReportPagesView::UpdateScrollBars() {
  const QSize page = PageSize();
  // The contents are a gap, then each page followed by a gap. The height is counted in 64 bits and
  // cut to INT_MAX / 2 for the int scroll range, which keeps sums such as the scroll value plus
  // the viewport height in paintEvent within int.
  const qint64 height = kGap + qint64(PageCount()) * (page.height() + kGap);
  const int total = static_cast<int>(std::min<qint64>(height, INT_MAX / 2));
  const QSize view = viewport()->size();
  // A page step of one view, so a click in the trough scrolls by what is shown.
  verticalScrollBar()->setPageStep(view.height());
  verticalScrollBar()->setRange(0, std::max(0, total - view.height()));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * kGap - view.width()));
}

void ReportPagesView::SetZoom(int percent, std::optional<QPointF> anchor) {
  // An unchanged zoom does nothing and emits no ZoomChanged.
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  if (percent == zoom_) return;
  const QPointF at =
      anchor.value_or(QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
  // The page under the anchor, and where on it as shares of its size.
  const QSize before = PageSize();
  const double pitch = before.height() + kGap;
  // y runs from the top of the first page. down and across give the anchor's place on its page as
  // shares of the page size; these fall below 0 or above 1 when the anchor is in a gap. Example:
  // page height 1000, scroll 0, anchor y 312 gives y = 300, page 0 and down 0.3. At twice the zoom
  // the page is 2000 high, and the new scroll value is 12 + 600 − 312 = 300, keeping that spot of
  // the page under the anchor.
  const double y = verticalScrollBar()->value() + at.y() - kGap;
  const int page =
      std::clamp(static_cast<int>(std::floor(y / pitch)), 0, std::max(0, PageCount() - 1));
  const double down = (y - page * pitch) / before.height();
  const double across = (at.x() - PageLeft()) / before.width();

  zoom_ = percent;
  // The kept images were drawn at the old zoom. The ranges are set for the new page size before
  // the values, since a scroll bar clamps a value to its range.
  drawn_.clear();
  UpdateScrollBars();
  const QSize after = PageSize();
  verticalScrollBar()->setValue(static_cast<int>(
      std::lround(kGap + page * double(after.height() + kGap) + down * after.height() - at.y())));
  // This takes the page to start kGap from the contents' left. When the page fits the view, the
  // range is 0 and the value is clamped to it, so the page stays centred.
  horizontalScrollBar()->setValue(
      static_cast<int>(std::lround(kGap + across * after.width() - at.x())));
  viewport()->update();
  emit ZoomChanged(zoom_);
}

void ReportPagesView::ZoomIn(std::optional<QPointF> anchor) {
  // The first step above the zoom, so a zoom between steps goes up to the next step: 80 goes to
  // 90. At 400 nothing happens.
  const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_);
  if (next != std::end(kZoomSteps)) SetZoom(*next, anchor);
}

void ReportPagesView::ZoomOut(std::optional<QPointF> anchor) {
  // The step just below the zoom, found from the first step not below it: both 80 and 90 go to 75.
  // At 25 nothing happens.
  const auto next = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom_);
  if (next != std::begin(kZoomSteps)) SetZoom(*std::prev(next), anchor);
}

void ReportPagesView::FitWidth() {
  const int room = viewport()->width() - 2 * kGap;
  // Truncated to whole per cent. A viewport narrower than two gaps gives a negative percent, which
  // skips the loop and is raised to kMinZoom by SetZoom; a very wide one is cut to kMaxZoom there.
  int percent = static_cast<int>(room * 100.0 / A4Pixels(kScreenDpi).width());
  // The resolution is whole dots per inch: the page may come out a pixel wider.
  while (percent > kMinZoom && A4Pixels(DpiAt(percent)).width() > room) --percent;
  SetZoom(percent);
}

void ReportPagesView::keyPressEvent(QKeyEvent* event) {
  // With or without Ctrl: the view has no cursor, so both mean the page.
  QScrollBar* bar = verticalScrollBar();
  // Home goes to the top. End goes to the top of the last page, or to the range's end when that
  // comes first. Other keys, the arrows among them, scroll as the base class does.
  if (event->key() == Qt::Key_Home) {
    bar->setValue(bar->minimum());
  } else if (event->key() == Qt::Key_End) {
    bar->setValue(
        static_cast<int>(std::min<qint64>(bar->maximum(), PageTop(std::max(0, PageCount() - 1)))));
  } else if (event->key() == Qt::Key_PageDown) {
    TurnPage(1);
  } else if (event->key() == Qt::Key_PageUp) {
    TurnPage(-1);
  } else {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  event->accept();
}

void ReportPagesView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The scroll ranges depend on the viewport size; the page size does not.
  UpdateScrollBars();
}

void ReportPagesView::scrollContentsBy(int, int) {
  // Nothing on the viewport is moved: paintEvent draws everything from the scroll bar values, so
  // the whole viewport is repainted.
  viewport()->update();
}

void ReportPagesView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  // Wheels that turn in small steps send deltas below 120. These add up in wheelTurn_ until they
  // make a whole notch, each notch being one zoom step about the pointer; the remainder carries
  // over to the next event.
  wheelTurn_ += event->angleDelta().y();
  for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch) ZoomIn(event->position());
  for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch) ZoomOut(event->position());
}

void ReportPagesView::paintEvent(QPaintEvent*) {
  if (PageCount() == 0) return;
  QPainter p(viewport());
  const int top = verticalScrollBar()->value();
  const int bottom = top + viewport()->height();
  const int left = PageLeft();
  const int pitch = PageSize().height() + kGap;
  // The first page whose body or lower gap reaches the view. With a pitch of 1135 and a scroll of
  // 2300, (2300 − 12) / 1135 = 2, and page 2 spans 2282 to 3405, so its lower part shows. A scroll
  // value below kGap gives 0.
  const int first = std::max(0, (top - kGap) / pitch);
  // As sharp as the screen: a screen of ratio 2 gets pages of twice the pixels.
  const double ratio = SharpRatio(viewport()->devicePixelRatioF(), zoom_);
  // A new ratio, as when the window moves to a screen of another density, drops the kept images
  // and makes this ratio the one PageImage keeps.
  if (ratio != drawnRatio_) {
    drawn_.clear();
    drawnRatio_ = ratio;
  }
  // Pages are drawn while their top lies above the view's bottom.
  for (int k = first; k < PageCount() && kGap + qint64(k) * pitch < bottom; ++k)
    p.drawImage(QPoint(left, kGap + k * pitch - top), PageImage(k, ratio));
}

// ---- FormPlomview --------------------------------------------------------------

FormPlomview::FormPlomview() {
  // The menus are built with empty texts, which SetLanguage fills. Print and Save PDF stay
  // disabled until OpenReport succeeds, and Escape closes the window.
  pages_ = new ReportPagesView(this);
  setCentralWidget(pages_);
  mnu_archivo = menuBar()->addMenu(QString());
  mnu_archivo_imprimir = mnu_archivo->addAction(QString());
  mnu_archivo_imprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  mnu_archivo_pdf = mnu_archivo->addAction(QString());
  mnu_archivo_pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnu_archivo->addSeparator();
  mnu_archivo_cerrar = mnu_archivo->addAction(QString());
  mnu_archivo_cerrar->setShortcut(QKeySequence(Qt::Key_Escape));
  connect(mnu_archivo_imprimir, &QAction::triggered, this,
          [this] { mnu_archivo_imprimir_Click(); });
  connect(mnu_archivo_pdf, &QAction::triggered, this, [this] { mnu_archivo_pdf_Click(); });
  connect(mnu_archivo_cerrar, &QAction::triggered, this, [this] { mnu_archivo_cerrar_Click(); });
  mnu_archivo_imprimir->setEnabled(false);
  mnu_archivo_pdf->setEnabled(false);

  mnu_ver = menuBar()->addMenu(QString());
  mnu_ver_ampliar = mnu_ver->addAction(QString());
  // Ctrl+= too: on many keyboards "+" is Shift+=.
  mnu_ver_ampliar->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  mnu_ver_reducir = mnu_ver->addAction(QString());
  mnu_ver_reducir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  mnu_ver_ancho = mnu_ver->addAction(QString());
  mnu_ver_real = mnu_ver->addAction(QString());
  mnu_ver_real->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  // The zoom actions use pages_ as the connection's context, so the connections are cut when the
  // view is destroyed.
  connect(mnu_ver_ampliar, &QAction::triggered, pages_, [this] { pages_->ZoomIn(); });
  connect(mnu_ver_reducir, &QAction::triggered, pages_, [this] { pages_->ZoomOut(); });
  connect(mnu_ver_ancho, &QAction::triggered, pages_, [this] { pages_->FitWidth(); });
  connect(mnu_ver_real, &QAction::triggered, pages_, [this] { pages_->SetZoom(100); });
  zoomShown_ = new QLabel(this);
  statusBar()->addPermanentWidget(zoomShown_);
  // ZoomChanged is emitted only on a change, so the label gets its first text below.
  connect(pages_, &ReportPagesView::ZoomChanged, zoomShown_,
          [this](int percent) { zoomShown_->setText(QString("%1 %").arg(percent)); });
  zoomShown_->setText(QString("%1 %").arg(pages_->Zoom()));

  SetLanguage();
  // Asks for the width of a page at 100 % with its gaps plus 40 pixels, and a height of 700.
  platform::FitToScreen(this, QSize(A4Pixels(kScreenDpi).width() + 2 * kGap + 40, 700));
}

// The view is a child widget that QMainWindow's destructor deletes only after document_ and
// pictures_ are freed. Clearing its pointers here means it holds none to freed objects in between.
FormPlomview::~FormPlomview() {
  pages_->SetDocument(nullptr, nullptr);
}

QString FormPlomview::GetL_win(const QString& key) {
  return idioma_.GetL_win(key);
}

void FormPlomview::SetLanguage() {
  platform::SetWindowCaption(this, GetL_win("Title"));
  mnu_archivo->setTitle(GetL_win("mnu_File"));
  mnu_archivo_imprimir->setText(GetL_win("mnu_Print"));
  mnu_archivo_pdf->setText(GetL_win("mnu_SavePDF"));
  mnu_archivo_cerrar->setText(GetL_win("mnu_Close"));
  mnu_ver->setTitle(GetL_win("mnu_View"));
  mnu_ver_ampliar->setText(GetL_win("mnu_ZoomIn"));
  mnu_ver_reducir->setText(GetL_win("mnu_ZoomOut"));
  mnu_ver_ancho->setText(GetL_win("mnu_FitWidth"));
  mnu_ver_real->setText(GetL_win("mnu_ActualSize"));
}

void FormPlomview::ShowMessage(const QString& key, const QString& detail) {
  // The text for `key`, with the detail on a line of its own; the box's title is the "Error" text.
  const QString text = detail.isEmpty() ? GetL_win(key) : GetL_win(key) + "\r\n" + detail;
  platform::MsgBox(text, GetL_win("Error"), platform::MsgIcon::Exclamation);
}

bool FormPlomview::OpenReport(const QString& path) {
  QByteArray bytes;
  ReportFile r;
  QString problem;
  // Reads at most kMaxReportBytes. Each refusal, and a file that does not parse, becomes a text
  // key for the message. On failure nothing changes, so a report already shown stays shown.
  switch (platform::ReadSmallRegularFile(path, kMaxReportBytes, bytes)) {
    case platform::FileRefusal::None:
      if (!ParseReportFile(bytes, r)) problem = "NotAReport";
      break;
    case platform::FileRefusal::Missing:
    case platform::FileRefusal::Unreadable:
      problem = "CantReadReport";
      break;
    case platform::FileRefusal::NotRegular:
      problem = "NotAFile";
      break;
    case platform::FileRefusal::TooLarge:
      problem = "TooLarge";
      break;
  }
  if (!problem.isEmpty()) {
    ShowMessage(problem, path);
    return false;
  }
  // Graphs lie beside the report; the beam pictures ship beside the program.
  const QString folder = QFileInfo(path).absolutePath();
  auto pictures = std::make_unique<ReportPictures>(QStringList{folder});
  auto document = std::make_unique<ReportDocument>(r);
  // The view is switched to the new document and pictures before these replace the old ones, so
  // the view never holds pointers to the objects the moves free.
  pages_->SetDocument(document.get(), pictures.get());
  document_ = std::move(document);
  pictures_ = std::move(pictures);
  path_ = path;
  mnu_archivo_imprimir->setEnabled(true);
  mnu_archivo_pdf->setEnabled(true);
  // The reader knows the report by its case, not by its work file's name.
  name_ = ReportName(r, GetL_win("Title"));
  platform::SetWindowCaption(this, name_);
  // Asks for a height of 900 pixels, keeping the current width.
  platform::FitToScreen(this, QSize(width(), 900));
  return true;
}

void FormPlomview::mnu_archivo_imprimir_Click() {
  if (!document_) return;
  // A system with no printer at all is reported before the dialog opens.
  platform::PrinterSystem& printers = platform::Printers();
  if (printers.PrinterNames().isEmpty()) {
    ShowMessage("NoPrinter", QString());
    return;
  }
  // The dialog runs modally inside AskPrintCopies, whose result says whether printing goes ahead.
  const bool accepted = AskPrintCopies([this] {
    frmImprimir dialog(this);
    platform::ShowModal(dialog);
  });
  if (!accepted) return;
  bool printed = false;
  // A missing current printer counts as a failed print. The busy cursor lasts only while the pages
  // go to the printer.
  if (QPrinter* printer = printers.CurrentPrinter()) {
    const platform::BusyCursor busy;
    platform::PrinterTarget page(printer);
    printed = PrintReport(*document_, *pictures_, page, NumCopias, name_);
  }
  if (!printed) ShowMessage("CantPrint", printers.CurrentPrinterName());
}

void FormPlomview::mnu_archivo_pdf_Click() {
  if (!document_) return;
  // Each filter is a label and a pattern, separated by "|", with PDF files first.
  const QString filter =
      GetL_win("PDF_file") + " (*.pdf)|*.pdf|" + GetL_win("AllFiles") + " (*.*)|*.*";
  // A case title may hold characters other systems refuse in file names.
  static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
  // Example: a title "Beam A/B: case 2" is suggested as "Beam A-B- case 2.pdf".
  const QString suggested = QString(name_).replace(unsafe, QStringLiteral("-")) + ".pdf";
  QString path = platform::DialogoGuardarArchivo(filter, GetL_win("SavePDF"), QDir::homePath(),
                                                 suggested, this, ".pdf");
  // An empty path ends here with no message.
  if (path.isEmpty()) return;
  path = platform::WithExtension(path, ".pdf");
  platform::WriteResult saved;
  {
    const platform::BusyCursor busy;
    saved = SaveReportPdf(*document_, *pictures_, path, name_);
  }
  // A failed write names the file and gives the reason as a sentence.
  if (!saved)
    ShowMessage("CantSavePDF",
                platform::QuotedText(path) + "\r\n" + platform::AsSentence(saved.reason));
}

void FormPlomview::mnu_archivo_cerrar_Click() {
  close();
}

std::unique_ptr<FormPlomview> StartPlomview(const QStringList& arguments,
                                            const QStringList& shipped) {
  // The viewer's own files: its texts, and the beam pictures its report
  // shows, read here once more to learn which (a report is small).
  QStringList pictures;
  // Failures here are silent: OpenReport reads the file again and reports them. An unreadable or
  // unparsable report leaves the list of pictures empty.
  QByteArray bytes;
  ReportFile report;
  if (arguments.size() >= 2 &&
      platform::ReadSmallRegularFile(arguments[1], kMaxReportBytes, bytes) ==
          platform::FileRefusal::None &&
      ParseReportFile(bytes, report))
    pictures = BeamPicturesOf(report);
  // The install is checked before the command line, so a damaged language file is reported even
  // when no report is named.
  platform::CheckInstall(QStringLiteral("TORV report viewer"), {kViewerLanguagePrefix}, pictures,
                         QStringLiteral("where their texts or pictures belong, it shows nothing."),
                         shipped);
  if (arguments.size() < 2) {
    // No window exists yet, so the message takes its texts from a language table of its own.
    platform::LanguageTable texts(kViewerLanguagePrefix);
    platform::MsgBox(texts.GetL_win("NoReportFile"), texts.GetL_win("Error"));
    return nullptr;
  }
  auto window = std::make_unique<FormPlomview>();
  // OpenReport has already shown why the report could not be opened; the window is destroyed with
  // the unique_ptr.
  if (!window->OpenReport(arguments[1])) return nullptr;
  window->show();
  return window;
}

}  // namespace report
