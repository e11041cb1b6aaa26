#pragma once
// The postal code registry's list: every code of the local table with its street and the name of
// its city (empty when the city key names no city). New, alter and delete run the record window
// TF_CepCadastroDetalhe on the list's query; printing shows the grid's automatic listing and then
// the postal code listing TF_Relatorio_Cep of the same rows.

#include "forms/C_EntryGrid2.h"

namespace db {
class Query;
}
namespace ui {
class DBGrid;
}

namespace quaro {

class TF_CepCadastroDetalhe;

class TF_CepCadastro : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_CepCadastro(QWidget* owner = nullptr);
    ~TF_CepCadastro() override;

    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick() override;
    void Q_CepAfterOpen();

    db::Query* Q_Cep = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    TF_CepCadastroDetalhe* F_CepCadastroDetalhe = nullptr;
};

}  // namespace quaro
