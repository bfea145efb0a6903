// The program on a Wayland compositor: weston, headless, with its desktop
// panel (run_on_weston.sh starts it; QT_QPA_PLATFORM=wayland). The program
// starts as it does for a user; what weston shows is read from weston
// itself (weston-debug's scene graph): every window lies on the output
// below the panel, every window opened from another is that window's and
// stays above it, a modal window minimized comes back, and the program ends
// without a fault.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/WindowLinks.h"
#include "engine/Vigas.h"
#include "graphs/FormEditGRAF.h"
#include "mainwin/FormMain.h"
#include "output/ReportViewer.h"
#include "platform/LanguageTable.h"
#include "platform/ProcessStart.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "shell/FormSplash.h"
#include "shell/VigasMain.h"
#include "support/QtTestSupport.h"

namespace {

// A window as weston shows it: its title and where it lies, frame included.
struct View {
  QString title;
  QRect rect;
};

// What weston shows: the output, its panel, and the windows of the
// desktop's layer, the one on top first.
struct Scene {
  QRect output;
  std::optional<QRect> panel;
  std::vector<View> windows;

  const View* Find(const QString& title) const {
    for (const View& v : windows)
      if (v.title == title) return &v;
    return nullptr;
  }
  // Lower is 0 for the window on top.
  int Level(const QString& title) const {
    for (size_t i = 0; i < windows.size(); ++i)
      if (windows[i].title == title) return static_cast<int>(i);
    return -1;
  }
};

QRect RectOf(const QRegularExpressionMatch& m) {
  return QRect(QPoint(m.captured(1).toInt(), m.captured(2).toInt()),
               QPoint(m.captured(3).toInt() - 1, m.captured(4).toInt() - 1));
}

Scene ReadScene() {
  QProcess debug;
  debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
  debug.waitForFinished(-1);
  const QString dump = QString::fromUtf8(debug.readAllStandardOutput());
  static const QRegularExpression position(
      QStringLiteral("position: \\((-?\\d+), (-?\\d+)\\) -> \\((-?\\d+), (-?\\d+)\\)"));
  static const QRegularExpression toplevel(QStringLiteral("top-level window '(.*)' of "));
  Scene scene;
  enum class Next { Nothing, Output, Panel, Window } next = Next::Nothing;
  QString title;
  for (const QString& line : dump.split(QLatin1Char('\n'))) {
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1String("Output ")) && scene.output.isNull()) {
      next = Next::Output;
    } else if (t.startsWith(QLatin1String("View "))) {
      const QRegularExpressionMatch window = toplevel.match(t);
      next = t.contains(QLatin1String("panel for output")) ? Next::Panel
             : window.hasMatch()                           ? Next::Window
                                                           : Next::Nothing;
      title = window.captured(1);
    } else if (const QRegularExpressionMatch m = position.match(t); m.hasMatch()) {
      if (next == Next::Output) scene.output = RectOf(m);
      if (next == Next::Panel) scene.panel = RectOf(m);
      if (next == Next::Window) scene.windows.push_back({title, RectOf(m)});
      next = Next::Nothing;
    }
  }
  return scene;
}

// The title weston knows the window by: Qt names a window without a title
// after the program.
QString TitleOf(const QWidget& w) {
  return w.windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : w.windowTitle();
}

// The window as weston shows it, once it shows it at the size Qt gave it.
std::optional<View> Mapped(const QWidget& w) {
  if (!w.isVisible() || !w.windowHandle() || !w.windowHandle()->isExposed()) return std::nullopt;
  const Scene scene = ReadScene();
  const View* v = scene.Find(TitleOf(w));
  if (!v || v->rect.size() != w.frameGeometry().size()) return std::nullopt;
  return *v;
}

View WaitUntilMapped(const QWidget& w) {
  std::optional<View> view;
  qt_test::WaitFor([&] { return (view = Mapped(w)).has_value(); });
  return *view;
}

// A picture of the whole output, when TORV_WESTON_SHOTS names a folder.
void Shot(const QString& name) {
  const QString folder = qEnvironmentVariable("TORV_WESTON_SHOTS");
  if (folder.isEmpty()) return;
  QTemporaryDir dir;
  QProcess shooter;
  shooter.setWorkingDirectory(dir.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  shooter.waitForFinished(-1);
  const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
  if (!shots.isEmpty()) {
    const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    QFile::remove(target);
    QFile::rename(dir.filePath(shots.first()), target);
  }
}

// Runs 'inside' from within the modal loop of the next window of the class
// that opens, with the window, once weston shows it. Until then each pass
// of the loop looks again: a loop that is ending must be let go.
void WhenOpen(const QString& className, const std::function<void(QWidget&)>& inside) {
  QTimer::singleShot(0, [className, inside] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || className != QLatin1String(w->metaObject()->className())) {
      WhenOpen(className, inside);
      return;
    }
    WaitUntilMapped(*w);
    inside(*w);
  });
}

class WaylandStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland") << "run by run_on_weston.sh";
    ASSERT_TRUE(settings_.isValid() && temp_.isValid());
    platform::RedirectSettings(settings_.path());
    platform::SetResourceFolder(qt_test::BuiltProgramFolder());
    oldStarter_ = platform::SetProgramStarter([this](const QString&, const QStringList& a) {
      reports_ << a.value(0);
      return true;
    });
    // The panel is weston's own client: the program starts once it is there.
    qt_test::WaitFor([this] { return (scene_ = ReadScene()).panel.has_value(); });
  }
  void TearDown() override {
    platform::SetProgramStarter(oldStarter_);
    platform::SetResourceFolder(QString());
    platform::SetCarpetaTemp(QString());
    platform::RedirectSettings(QString());
  }

  // Lies wholly on the output, clear of the panel above it.
  void ExpectOnScreenBelowThePanel(const View& v) {
    SCOPED_TRACE(v.title.toStdString());
    EXPECT_TRUE(scene_.output.contains(v.rect))
        << v.rect.x() << "," << v.rect.y() << " " << v.rect.width() << "x" << v.rect.height();
    EXPECT_GE(v.rect.top(), scene_.panel->bottom() + 1);
  }

  Scene scene_;
  QTemporaryDir settings_, temp_;
  QStringList reports_;
  platform::ProgramStarter oldStarter_;
};

TEST_F(WaylandStart, EveryWindowFitsBelowThePanelAndBelongsToItsOpener) {
  const QString size =
      QStringLiteral("%1x%2").arg(scene_.output.width()).arg(scene_.output.height());
  ASSERT_TRUE(scene_.panel->top() == scene_.output.top()) << "weston's panel stands at the top";

  // As the program starts: the splash window, whose closing shows the main
  // window (its timer fired here, not waited for).
  app::ConnectWindows();
  std::unique_ptr<FormMain> form;
  Vigas::Main([&form] {
    if (!form) form = std::make_unique<FormMain>();
    form->show();
    form->raise();
    form->activateWindow();
  });
  platform::SetCarpetaTemp(temp_.path());  // the reports go here, not to the user's
  FormSplash* splash = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* s = qobject_cast<FormSplash*>(w)) splash = s;
  ASSERT_NE(splash, nullptr);
  qt_test::HeldTimers timers(splash);
  WaitUntilMapped(*splash);
  ASSERT_TRUE(timers.Fire(splash->Timer1));
  ASSERT_TRUE(form);
  FormMain& f = *form;

  // 1040 x 734 does not fit below the panel on these outputs: maximized, and
  // weston fits it to the room the panel leaves.
  const View main = WaitUntilMapped(f);
  Shot("weston-" + size + "-main");
  EXPECT_TRUE(f.isMaximized());
  ExpectOnScreenBelowThePanel(main);
  EXPECT_EQ(main.rect.bottom(), scene_.output.bottom());

  // Units: the main window's, above it; minimized as its title bar offers,
  // it comes back, its modal session going on.
  bool back = false;
  WhenOpen("FormVigasEditUnits", [&](QWidget& units) {
    EXPECT_EQ(units.windowHandle()->transientParent(), f.windowHandle());
    const Scene scene = ReadScene();
    EXPECT_LT(scene.Level(TitleOf(units)), scene.Level(TitleOf(f)));
    ExpectOnScreenBelowThePanel(*scene.Find(TitleOf(units)));
    EXPECT_EQ(units.frameGeometry().size(), QSize(628, 496));
    Shot("weston-" + size + "-units");
    units.windowHandle()->setWindowState(Qt::WindowMinimized);
    WhenOpen("FormVigasEditUnits", [&](QWidget& again) {
      back = &again == &units;
      units.close();
    });
  });
  f.mnu_Config_Unidades->trigger();
  EXPECT_TRUE(back);

  // A case calculated; Graph: the chooser, then the graph window, both on
  // the output below the panel.
  f.LblMENU_Click(1);
  f.List1[1]->setCurrentRow(0);
  ASSERT_EQ(Vigas::CasoCarga[1], 0);
  for (int r = 0; r < FormMain::kRowsPerTab; ++r) {
    const QString key = f.Text1[r]->Tag;
    if (key == "EI") f.Text1[r]->SetText("20000000");
    if (key == "L") f.Text1[r]->SetText("4");
    if (key == "X") f.Text1[r]->SetText("1");
    if (key == "W0") f.Text1[r]->SetText("1500");
  }
  f.LblCAL_Click(1);
  ASSERT_TRUE(f.LblGRA[1]->Enabled());
  bool graphSeen = false;
  WhenOpen("FormEditGRAF", [&](QWidget& chooser) {
    ExpectOnScreenBelowThePanel(*ReadScene().Find(TitleOf(chooser)));
    EXPECT_EQ(chooser.frameGeometry().size(), QSize(743, 404));
    Shot("weston-" + size + "-chooser");
    WhenOpen("FormGraficaVIGAS", [&](QWidget& graph) {
      ExpectOnScreenBelowThePanel(*ReadScene().Find(TitleOf(graph)));
      Shot("weston-" + size + "-graph");
      graphSeen = true;
      graph.close();
    });
    static_cast<FormEditGRAF&>(chooser).Lblbot_Click(0);
  });
  f.LblGRA_Click(1);
  EXPECT_TRUE(graphSeen);

  // Report: the viewer, too large for the room, maximized with its status
  // bar on the output.
  f.LblINF_Click(1);
  ASSERT_EQ(reports_.size(), 1);
  const std::unique_ptr<report::FormPlomview> viewer =
      report::StartPlomview({"plomview", reports_[0]});
  ASSERT_TRUE(viewer);
  ExpectOnScreenBelowThePanel(WaitUntilMapped(*viewer));
  Shot("weston-" + size + "-viewer");
  viewer->close();

  // The program ends as by File > Exit, without a fault.
  f.close();
  form.reset();
  qt_test::ProcessEvents();
}

}  // namespace
