/*
 * Builds one instance of each listed window and hands them all over as plain QWidgets, so that a
 * test can walk them in one loop without knowing their classes. The includes are needed for the
 * complete types that make_unique constructs.
 */
#include "ModuleWindows.h"

#include "accounting/U_ProcessarContabilizacaoInconsistencia.h"
#include "forms/U_Preview.h"
#include "forms/U_RelatorioExportar.h"
#include "module/U_Erro.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "postalcode/U_CEP.h"
#include "postalcode/U_CepCadastro.h"
#include "postalcode/U_CepCadastroDetalhe.h"
#include "registry/U_RPropriedadeRural.h"
#include "search/C_FiltroGlobal.h"
#include "search/C_FiltroGlobal2.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"

namespace registry_test {

using namespace quaro;

// Needs a running QApplication, as any QWidget does. The caller owns the windows, and they are
// destroyed with the vector. A window absent from this list escapes the tests that walk it, so a
// new one has to be added here.
std::vector<std::unique_ptr<QWidget>> outrasJanelas() {
    std::vector<std::unique_ptr<QWidget>> janelas;
    janelas.push_back(std::make_unique<TF_CepCadastro>());
    janelas.push_back(std::make_unique<TF_CEP>());
    janelas.push_back(std::make_unique<TF_Preview>());
    janelas.push_back(std::make_unique<TF_FiltroGlobal>());
    janelas.push_back(std::make_unique<TF_FiltroGlobal2>());
    janelas.push_back(std::make_unique<TF_PesquisaGlobal>());
    janelas.push_back(std::make_unique<TF_PesquisaGlobal2>());
    janelas.push_back(std::make_unique<TF_PesquisaGlobal5>());
    janelas.push_back(std::make_unique<TF_PesquisaGlobal5Report>());
    janelas.push_back(std::make_unique<TF_RPropriedadeRural>());
    janelas.push_back(std::make_unique<TF_CepCadastroDetalhe>());
    janelas.push_back(std::make_unique<TF_RelatorioExportar>());
    janelas.push_back(std::make_unique<TF_OrdemCompraDetalhePrioridadeMonitoramento>());
    janelas.push_back(std::make_unique<TF_ProcessarContabilizacaoInconsistencia>());
    janelas.push_back(std::make_unique<TF_Erro>());
    return janelas;
}

}  // namespace registry_test
