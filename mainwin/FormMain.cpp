// The main window's control set: every control exists from the start and
// lives as long as the window.
#include "mainwin/FormMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "engine/Vigas.h"
#include "mainwin/Artwork.h"
#include "platform/ButtonFace.h"
#include "platform/DrawTarget.h"
#include "shell/AppInfo.h"

namespace {
// A function-local static holds the pointer. The constructor sets it and the destructor clears it,
// so Instance() returns null before any window is built and after it is gone.
FormMain*& CurrentInstance() {
  static FormMain* instance = nullptr;
  return instance;
}

// Menu items keep the check marks the program gives them: a click does not
// toggle the mark by itself, the command decides.
void Connect(QAction* action, std::function<void()> handler) {
  // The connection uses the action as its context, so it ends when the action is destroyed. Qt has
  // already flipped a checkable item's mark before triggered is emitted. The lambda flips it back
  // under a QSignalBlocker, so no toggled or changed signal fires, and the handler finds the mark
  // as it was before the click. Example: a checked item clicked is unchecked by Qt, checked again
  // here, and the handler then sets it.
  QObject::connect(action, &QAction::triggered, action, [action, handler](bool) {
    if (action->isCheckable()) {
      const QSignalBlocker block(action);
      action->setChecked(!action->isChecked());
    }
    handler();
  });
}

// The text starts empty. The item is checkable, so Connect restores its mark on every click.
QAction* CheckableItem(QMenu* menu) {
  QAction* a = menu->addAction(QString());
  a->setCheckable(true);
  return a;
}
}  // namespace

FormMain* FormMain::Instance() {
  return CurrentInstance();
}

// The instance is registered first, so anything reached during construction through Instance()
// finds this window. surface_ exists before the menus and controls because the controls are
// parented to it. Form_Load is called only after every control and menu exists.
FormMain::FormMain() {
  CurrentInstance() = this;
  surface_ = new QWidget(this);
  surface_->setObjectName(QStringLiteral("DrawingArea"));
  setCentralWidget(surface_);
  surface_->installEventFilter(this);
  CreateMenus();
  CreateTabKeys();
  CreateControls();
  Form_Load();
}

// Vigas keeps no separator tick handler once the window goes. The instance is cleared only while
// it still points here, so another window's registration is kept.
FormMain::~FormMain() {
  Vigas::SetSeparatorTickHandler(nullptr);
  if (CurrentInstance() == this) CurrentInstance() = nullptr;
}

// Measured on the central widget, so the menu bar is not counted.
double FormMain::ScaleWidth() const {
  return surface_->width();
}
double FormMain::ScaleHeight() const {
  return surface_->height();
}

void FormMain::CreateMenus() {
  QMenuBar* bar = menuBar();

  // Menus are created with empty titles; their texts are not set here.
  mnu_archivo = bar->addMenu(QString());
  mnu_Archivo_Salir = mnu_archivo->addAction(QString());
  mnu_Archivo_Salir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
  Connect(mnu_Archivo_Salir, [this] { mnu_Archivo_Salir_Click(); });

  mnu_TIPO = bar->addMenu(QString());
  // Items are filled for 1..kTabs, leaving slot 0 unused. Each lambda captures its own i by value,
  // so each item passes its tab number.
  for (int i = 1; i <= kTabs; ++i) {
    mnu_TIPO_CAL[i] = CheckableItem(mnu_TIPO);
    Connect(mnu_TIPO_CAL[i], [this, i] { mnu_TIPO_CAL_Click(i); });
  }

  mnu_Config = bar->addMenu(QString());
  mnu_Config_SepaDec = mnu_Config->addMenu(QString());
  mnu_Config_SepaDec_PTO = CheckableItem(mnu_Config_SepaDec);
  Connect(mnu_Config_SepaDec_PTO, [this] { mnu_Config_SepaDec_PTO_Click(); });
  mnu_Config_SepaDec_COM = CheckableItem(mnu_Config_SepaDec);
  Connect(mnu_Config_SepaDec_COM, [this] { mnu_Config_SepaDec_COM_Click(); });
  mnu_Config_DigiSig = mnu_Config->addMenu(QString());
  // mnu_NDIG has 13 slots, so n indexes it directly from 4 to 12; slots 0..3 stay null.
  for (int n = 4; n <= 12; ++n) {
    mnu_NDIG[n] = CheckableItem(mnu_Config_DigiSig);
    Connect(mnu_NDIG[n], [this, n] { mnu_NDIG_Click(n); });
  }
  mnu_Config_Unidades = mnu_Config->addAction(QString());
  Connect(mnu_Config_Unidades, [this] { mnu_Config_Unidades_Click(); });

  mnu_Ayuda = bar->addMenu(QString());
  mnu_Ayuda_Manual = mnu_Ayuda->addAction(QString());
  mnu_Ayuda_Manual->setShortcut(QKeySequence(Qt::Key_F1));
  Connect(mnu_Ayuda_Manual, [this] { mnu_Ayuda_Manual_Click(); });
  ZEP8512 = mnu_Ayuda->addSeparator();
  mnu_Ayuda_WEB = mnu_Ayuda->addAction(QString());
  mnu_Ayuda_WEB->setVisible(!shell::Addresses().homePage.isEmpty());  // no page, no item
  Connect(mnu_Ayuda_WEB, [this] { mnu_Ayuda_WEB_Click(); });
  mnu_help_update = mnu_Ayuda->addMenu(QString());
  mnu_help_update_now = mnu_help_update->addAction(QString());
  Connect(mnu_help_update_now, [this] { mnu_help_update_now_Click(); });
  mnu_help_upd_set = mnu_help_update->addMenu(QString());
  mnu_help_upd_set_1 = CheckableItem(mnu_help_upd_set);
  Connect(mnu_help_upd_set_1, [this] { mnu_help_upd_set_1_Click(); });
  mnu_help_upd_set_7 = CheckableItem(mnu_help_upd_set);
  Connect(mnu_help_upd_set_7, [this] { mnu_help_upd_set_7_Click(); });
  mnu_help_upd_set_30 = CheckableItem(mnu_help_upd_set);
  Connect(mnu_help_upd_set_30, [this] { mnu_help_upd_set_30_Click(); });
  mnu_Ayuda_Acerca = mnu_Ayuda->addAction(QString());
  Connect(mnu_Ayuda_Acerca, [this] { mnu_Ayuda_Acerca_Click(); });
}

void FormMain::CreateControls() {
  // Every tab picture starts as the off picture. The labels are created after the pictures, so as
  // later siblings they are drawn above them.
  PicMENU = new platform::Panel(surface_);
  PicMENU->SetBackColor(QColor(226, 234, 255));
  for (int i = 1; i <= kTabs; ++i) {
    ImgMENU[i] = new platform::ImageControl(PicMENU);
    ImgMENU[i]->SetPicture(artwork::TabPicture(false));
  }
  for (int i = 1; i <= kTabs; ++i) {
    LblMENU[i] = new platform::Label(PicMENU);
    LblMENU[i]->SetCentered(true);
    connect(LblMENU[i], &platform::Label::clicked, this, [this, i] { LblMENU_Click(i); });
    connect(LblMENU[i], &platform::Label::mouseDown, this,
            [this, i](int b) { LblMENU_MouseDown(i, b); });
    connect(LblMENU[i], &platform::Label::mouseUp, this,
            [this, i](int b) { LblMENU_MouseUp(i, b); });
  }

  // The pages are built after the tab strip, once per tab 1..kTabs.
  for (int i = 1; i <= kTabs; ++i) CreateTabPage(i);

  // Stores of pictures, never shown.
  ImgMENU_ON = new platform::ImageControl(surface_);
  ImgMENU_ON->SetPicture(artwork::TabPicture(true));
  ImgMENU_OFF = new platform::ImageControl(surface_);
  ImgMENU_OFF->SetPicture(artwork::TabPicture(false));
  // Slot 1 holds the face for argument true, slot 0 the face for false.
  for (int k = 0; k < 2; ++k) {
    ImgWARE[k] = new platform::ImageControl(surface_);
    ImgWARE[k]->SetPicture(platform::ButtonFacePicture(k == 1));
  }
  Frame1 = new platform::Panel(surface_);
  // All 28 quantity pictures sit in Frame1, which is hidden below, so none of them is ever shown.
  for (int k = 0; k < kQuantityPictures; ++k) {
    ImgBOX[k] = new platform::ImageControl(Frame1);
    ImgBOX[k]->SetPicture(artwork::QuantityPicture(k));
  }
  ImgMENU_ON->SetVisible(false);
  ImgMENU_OFF->SetVisible(false);
  ImgWARE[0]->SetVisible(false);
  ImgWARE[1]->SetVisible(false);
  Frame1->SetVisible(false);

  // These two are owned by the window through unique_ptr and are not widgets. PicG is 1080 by 600
  // with a white background.
  Pictest = std::make_unique<platform::MeasureTarget>();
  PicG = std::make_unique<platform::PictureTarget>(1080, 600, platform::RGBColor(255, 255, 255));
}

void FormMain::CreateTabPage(int i) {
  PicTASK[i] = new platform::Panel(surface_);
  platform::Panel* page = PicTASK[i];
  // Frames first, so they stay behind what they frame.
  ShaOPT[i] = new platform::Shape(page);
  ShaIO[i] = new platform::Shape(page);
  ShaFOR[i] = new platform::Shape(page);
  for (platform::Shape* s : {ShaOPT[i], ShaIO[i], ShaFOR[i]})
    s->SetBorderColor(QColor(128, 128, 128));

  List1[i] = new platform::ListBox(page);
  // A click on a new row emits both signals. A click on the already chosen row emits only clicked,
  // which reaches List1_RowClicked alone.
  connect(List1[i], &QListWidget::currentRowChanged, this, [this, i](int) { List1_Click(i); });
  connect(List1[i], &QListWidget::clicked, this, [this, i] { List1_RowClicked(i); });

  LblMainTIT[i] = new platform::Label(page);
  LblMainTIT[i]->SetForeColor(QColor(0, 0, 128));

  PicIO[i] = new platform::Panel(page);
  platform::Panel* io = PicIO[i];
  // Rows of all tabs share flat arrays. Tab 2 row 0 is index 15, and tab 5 row 14 is index 74, the
  // last of kRows.
  const int base = (i - 1) * kRowsPerTab;
  for (int r = 0; r < kRowsPerTab; ++r) {
    ShaIOTX[base + r] = new platform::Shape(io);
    ShaIOTX[base + r]->SetBorderColor(QColor(144, 160, 255));
    ShaIOTX[base + r]->SetVisible(false);  // shown with its row
  }
  LineIO[i] = new platform::LineControl(io);
  // Only tab 1's line is drawn in the darker gray.
  LineIO[i]->SetBorderColor(i == 1 ? QColor(128, 128, 128) : QColor(192, 192, 192));
  LinSLD[i] = new platform::LineControl(io);
  LinSLD[i]->SetBorderColor(QColor(145, 162, 200));
  for (int r = 0; r < kRowsPerTab; ++r) {
    const int k = base + r;
    Label1[k] = new platform::Label(io);
    Label1[k]->SetOpaqueBack(QColor(224, 228, 255));
    connect(Label1[k], &platform::Label::doubleClicked, this, [this, k] { Label1_DblClick(k); });
    Img1[k] = new platform::ImageControl(io);
    Text1[k] = new platform::TextBox(io);
    // The signal carries a pointer. Passing *a binds the handler's int& to the emitter's value, so
    // a key the handler changes or clears reaches the box.
    connect(Text1[k], &platform::TextBox::keyPress, this,
            [this, k](int* a) { Text1_KeyPress(k, *a); });
    connect(Text1[k], &platform::TextBox::keyDown, this,
            [this, k](int code, int shift) { Text1_KeyDown(k, code, shift); });
    connect(Text1[k], &platform::TextBox::gotFocus, this, [this, k] { Text1_GotFocus(k); });
    // textChanged fires for changes made by the program as well as for typing.
    connect(Text1[k], &QLineEdit::textChanged, this, [this, k] { Text1_Change(k); });
  }
  ImgSLD[i] = new platform::ImageControl(io);
  ImgSLD[i]->TakeMouse();
  ImgSLD[i]->SetPicture(artwork::SliderThumbPicture());
  // Slider, second formula picture and separator appear when a case places them.
  LinSLD[i]->SetVisible(false);
  ImgSLD[i]->SetVisible(false);
  connect(ImgSLD[i], &platform::ImageControl::mouseDown, this,
          [this, i](int b) { ImgSLD_MouseDown(i, b); });
  connect(ImgSLD[i], &platform::ImageControl::mouseMove, this, [this, i] { ImgSLD_MouseMove(i); });
  connect(ImgSLD[i], &platform::ImageControl::mouseUp, this,
          [this, i](int b) { ImgSLD_MouseUp(i, b); });

  ImgCAL[i] = new platform::ImageControl(io);
  ImgDEL[i] = new platform::ImageControl(io);
  ImgGRA[i] = new platform::ImageControl(io);
  ImgINF[i] = new platform::ImageControl(io);
  // The Clear button is drawn narrower at first; its picture gives it its size.
  ImgCAL[i]->Move(0, 0, 120, 34);
  // Calculate, Graph and Report start at 120 by 34, Clear at 114 by 34.
  ImgDEL[i]->Move(0, 0, 114, 34);
  ImgGRA[i]->Move(0, 0, 120, 34);
  ImgINF[i]->Move(0, 0, 120, 34);
  LblCAL[i] = new platform::ButtonCaption(io);
  LblDEL[i] = new platform::ButtonCaption(io);
  LblGRA[i] = new platform::ButtonCaption(io);
  LblINF[i] = new platform::ButtonCaption(io);
  // Calculate, Clear and Graph get click, press and release handlers. Report at 302 gets only a
  // click handler.
  platform::ConnectButtonCaption(LblCAL[i], this, i, &FormMain::LblCAL_Click,
                                 &FormMain::LblCAL_MouseDown, &FormMain::LblCAL_MouseUp);
  platform::ConnectButtonCaption(LblDEL[i], this, i, &FormMain::LblDEL_Click,
                                 &FormMain::LblDEL_MouseDown, &FormMain::LblDEL_MouseUp);
  platform::ConnectButtonCaption(LblGRA[i], this, i, &FormMain::LblGRA_Click,
                                 &FormMain::LblGRA_MouseDown, &FormMain::LblGRA_MouseUp);
  connect(LblINF[i], &platform::Label::clicked, this, [this, i] { LblINF_Click(i); });

  PicFOR[i] = new platform::Panel(page);
  ImgFOR[i] = new platform::ImageControl(PicFOR[i]);
  ImgFORX[i] = new platform::ImageControl(PicFOR[i]);
  Line1[i] = new platform::LineControl(PicFOR[i]);
  Line1[i]->SetBorderColor(QColor(128, 128, 128));
  // The second formula picture and its separator line start hidden.
  ImgFORX[i]->SetVisible(false);
  Line1[i]->SetVisible(false);
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
  // Only a resize of the drawing area triggers Form_Resize. The event is then passed on to the
  // base class and not consumed.
  if (watched == surface_ && event->type() == QEvent::Resize) Form_Resize();
  return QMainWindow::eventFilter(watched, event);
}

void FormMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // ActivationChange arrives both when the window gains and when it loses activation.
  // isActiveWindow limits Form_Activate to gaining it. The base class handles the event first.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void FormMain::closeEvent(QCloseEvent* event) {
  // Form_Unload runs and the close is then accepted unconditionally, so unloading cannot cancel
  // it.
  Form_Unload();
  event->accept();
}
