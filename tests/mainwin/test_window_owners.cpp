// Every window the program opens while another is open belongs to that
// window: the window system is told so (WM_TRANSIENT_FOR on X11,
// xdg_toplevel.set_parent on Wayland, both from the transient parent), keeps
// it above that window and takes it along. A window of nobody's may end up
// behind the window it blocks.
#include <QDialog>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "CalcTestSupport.h"
#include "graphs/FormEditGRAF.h"
#include "graphs/FormGraficaVIGAS.h"
#include "output/FormTabla.h"
#include "output/frmImprimir.h"
#include "platform/Printers.h"
#include "shell/StartupState.h"
#include "support/ModalScripts.h"

using mainwin_test::CalcTest;
using mainwin_test::Click;

namespace {

class WindowOwnersTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    ASSERT_TRUE(pdfFolder_.isValid());
    printers_ = std::make_unique<platform::PdfPrinters>(pdfFolder_.path(), QStringList{"Office"});
    oldPrinters_ = platform::SetPrinterSystem(printers_.get());
  }
  void TearDown() override {
    platform::SetPrinterSystem(oldPrinters_);
    Vigas::SplashMostrado = false;
    CalcTest::TearDown();
  }

  // The next window shown is recorded with the window it belongs to, as the
  // window system is told; then 'then' drives it.
  void Expect(std::function<void(QDialog&)> then = nullptr) {
    modal.scripts.push_back([this, then](QDialog& d) {
      QWindow* native = d.windowHandle();
      owners.emplace_back(d.metaObject()->className(),
                          native ? native->transientParent() : nullptr);
      if (then) then(d);
    });
  }
  // Message boxes as the program shows them, not recorded by the test's sink.
  template <typename Command>
  void WithRealMessageBoxes(Command command) {
    platform::MessageSink* recorder = platform::SetMessageSink(nullptr);
    command();
    platform::SetMessageSink(recorder);
  }

  qt_test::ModalScripts modal;
  std::vector<std::pair<QString, QWindow*>> owners;
  QTemporaryDir pdfFolder_;
  std::unique_ptr<platform::PdfPrinters> printers_;
  platform::PrinterSystem* oldPrinters_ = nullptr;
};

TEST_F(WindowOwnersTest, EveryWindowOpenedFromTheMainAndGraphWindowsBelongsToIt) {
  ChooseCase(100);
  FillInputs({{"EI", "20000000"}, {"L", "4"}, {"X", "1"}, {"W0", "1500"}});
  Calculate();
  ASSERT_TRUE(GraphAndReportOn());
  QWindow* const main = F().windowHandle();
  ASSERT_NE(main, nullptr);
  QWindow* graph = nullptr;
  QWindow* table = nullptr;

  Expect([](QDialog& d) {
    auto& chooser = static_cast<FormEditGRAF&>(d);
    chooser.SelectOption(0);
    chooser.Lblbot_Click(0);
  });
  Expect([&](QDialog& d) {
    auto& w = static_cast<FormGraficaVIGAS&>(d);
    graph = w.windowHandle();
    Expect([](QDialog& c) { static_cast<FormEditGRAF&>(c).Lblbot_Click(1); });
    w.Lblbot_Click(0);  // another graph type
    Expect([&](QDialog& t) {
      table = t.windowHandle();
      Expect();  // its print dialog, closed unanswered
      static_cast<FormTabla&>(t).Lblbot_Click(2);
    });
    w.Lblbot_Click(1);  // the data table
    Expect();
    w.Lblbot_Click(2);  // print
    Expect();
    WithRealMessageBoxes([&] { w.Lblbot_Click(3); });  // copy, then its message
  });
  Click(F().LblGRA[1]);

  Expect();
  F().mnu_Config_Unidades->trigger();
  Vigas::SplashMostrado = true;
  Expect();
  F().mnu_Ayuda_Acerca->trigger();
  // No span: the main window's own message.
  Enter(RowOf("L"), "");
  Expect();
  WithRealMessageBoxes([&] { Calculate(); });

  ASSERT_NE(graph, nullptr);
  ASSERT_NE(table, nullptr);
  const std::vector<std::pair<QString, QWindow*>> expected = {
      {"FormEditGRAF", main}, {"FormGraficaVIGAS", main},   {"FormEditGRAF", graph},
      {"FormTabla", graph},   {"frmImprimir", table},       {"frmImprimir", graph},
      {"QMessageBox", graph}, {"FormVigasEditUnits", main}, {"FormSplash", main},
      {"QMessageBox", main}};
  EXPECT_EQ(owners.size(), expected.size());
  for (size_t i = 0; i < std::min(owners.size(), expected.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(owners[i].first, expected[i].first);
    EXPECT_EQ(owners[i].second, expected[i].second);
  }
  EXPECT_TRUE(modal.scripts.empty());
}

}  // namespace
