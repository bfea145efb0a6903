/*
 * Registers the data table window and the print dialog; each call builds its window on the stack
 * for the given owner and shows it modally.
 */
#include "output/OutputWindows.h"

#include "graphs/GraphHooks.h"
#include "output/FormTabla.h"
#include "output/frmImprimir.h"
#include "platform/Modal.h"

namespace output {

void RegisterWindows() {
  SetDataTableWindow([](QWidget* owner) {
    FormTabla window(owner);
    platform::ShowModal(window);
  });
  SetPrintDialog([](QWidget* owner) {
    frmImprimir dialog(owner);
    platform::ShowModal(dialog);
  });
}

}  // namespace output
