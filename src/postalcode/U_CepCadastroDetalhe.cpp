/*
 * Edits one row of the postal code list and keeps the city name beside the city key in step with
 * it. The controls are bound to the list's own query on each showing, so edits go straight into
 * its current row. A typed key and a key picked in the city search both end in DBEdit3Exit, which
 * looks the name up and writes it to the row.
 */
#include "U_CepCadastroDetalhe.h"

#include "base/ModuleObjects.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "search/C_PesquisaGlobal2.h"
#include "ui/DBEdit.h"
#include "ui/DBLabel.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/SpeedButton.h"

#include <QKeyEvent>

namespace quaro {

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(QWidget* owner)
    : TF_DetailGrid2(owner, "TF_CepCadastroDetalhe") {
    setObjectName(QStringLiteral("F_CepCadastroDetalhe"));
    ui::bindText(this, "windowTitle", translationContext(), "Detalhes Cep");
    setupUi(content());
    ui::followLanguage(*this, content());
    ui::onClick(b_cep, this, &TF_CepCadastroDetalhe::b_cepClick);
    setOnExit(DBEdit3, [this](QWidget*) { DBEdit3Exit(); });
    // Lets filterEvent see the key presses of the city key before the edit handles them.
    DBEdit3->installEventFilter(this);
}

void TF_CepCadastroDetalhe::FormShow() {
    // The binding waits until the window is shown because it uses the MainTable set by then, and
    // it precedes the template's FormShow so that this already finds bound controls.
    for (auto* w : findChildren<ui::DBEdit*>()) w->setDataSource(MainTable);
    DBText1->setDataSource(MainTable);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

void TF_CepCadastroDetalhe::DBEdit3Exit() {
    if (MainTable == nullptr || !MainTable->isActive())
        return;  // the window shown on no list has no row to look the city up for
    db::Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_CIDADE"));
    // An empty key is looked up as "0", so the search always gets a value to compare with.
    const QString chave = codigo.isNull() ? QStringLiteral("0") : codigo.asString();
    const QVariant cidade = BuscaCampo(QStringLiteral("QUARO_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("ID_CIDADE"), QString(), chave);
    db::Field& nome = MainTable->fieldByName(QStringLiteral("CIDADE"));
    if (nome.value() == cidade || (nome.isNull() && cidade.isNull()))
        return;  // nothing new to show: a row only viewed is not put in edit for it
    // Only a row at rest is put in edit; one already being inserted or edited keeps its state.
    if (MainTable->state() == db::DataSetState::Browse)
        MainTable->edit();
    nome.setValue(cidade);
}

void TF_CepCadastroDetalhe::b_cepClick() {
    DBEdit3->setFocus();
    if (!F_PesquisaGlobal2)
        throw db::Error(QStringLiteral("A pesquisa global não foi criada."));
    const QVariant id = F_PesquisaGlobal2->Open(
        QStringLiteral(
            "select id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" from quaro_fin.cidade"),
        1, 2, 1, search::pgWordSearch);
    // Nothing was chosen: the row keeps its key and is not put in edit.
    if (id.isNull())
        return;
    if (MainTable->state() == db::DataSetState::Browse)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_CIDADE")).setValue(id.toDouble());
    DBEdit3->refresh();
    // The focus was moved to DBEdit3 above and a value set from code fires no exit, so the name is
    // looked up by a direct call.
    DBEdit3Exit();
}

bool TF_CepCadastroDetalhe::filterEvent(QObject* watched, QEvent* event) {
    if (watched == DBEdit3 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // Goes through the button, so the key and the mouse take the same path; returning true
        // then reports the key as handled.
        b_cep->click();  // DBEdit3KeyDown
        return true;
    }
    return TF_DetailGrid2::filterEvent(watched, event);
}

}  // namespace quaro
