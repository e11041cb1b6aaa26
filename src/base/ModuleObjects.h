#pragma once
// The module-wide objects every window reaches: the hidden application object that owns them and
// the references to the shared dialogs and the data module. The module's lifecycle (module/)
// creates and frees them; the windows only use them, so the classes are only declared here.

#include <QPointer>
#include <QWidget>

namespace quaro {

class TF_Erro;
class TDataModule_Library;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module's application object: a hidden top-level window that owns the module-wide windows,
// parents modal windows and outlives LibExit until the library is unloaded.
QWidget& aplicacao();
// Frees the application object and whatever it still owns.
void liberaAplicacao();

// Module-wide references. The multi-select search dialog is not freed by LibExit: it stays
// with the application object.
extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
extern QPointer<TF_Erro> F_Erro;
extern QPointer<TDataModule_Library> DataModule_Library;

}  // namespace quaro
