/*
 * Keeps the print-dialog and data-table callbacks in function-local statics and defines the
 * globals through which print callers and the dialog exchange their options and the outcome.
 */
#include "graphs/GraphHooks.h"

bool VerCopias = false;
bool VerCollate = false;
bool VerBN = false;
bool ImprimirAceptado = false;
int32_t NumCopias = 1;

namespace {
std::function<void(QWidget*)>& PrintDialog() {
  static std::function<void(QWidget*)> show;
  return show;
}

std::function<void(QWidget*)>& DataTable() {
  static std::function<void(QWidget*)> show;
  return show;
}
}  // namespace

void SetPrintDialog(std::function<void(QWidget* owner)> show) {
  PrintDialog() = std::move(show);
}

// Clears the flag first, so a registered dialog that never sets it reads as cancelled.
void MostrarDialogoImprimir(QWidget* owner) {
  ImprimirAceptado = false;
  if (PrintDialog()) {
    PrintDialog()(owner);
    return;
  }
  ImprimirAceptado = true;
  NumCopias = 1;
}

bool AskPrintCopies(const std::function<void()>& show) {
  VerCopias = true;
  VerCollate = false;
  VerBN = false;
  show();
  return ImprimirAceptado;
}

void SetDataTableWindow(std::function<void(QWidget* owner)> show) {
  DataTable() = std::move(show);
}

void MostrarTablaDatos(QWidget* owner) {
  if (DataTable()) DataTable()(owner);
}
