// The save checks of the property row: they run on every post of the browse window's list,
// whichever window posts it, in a fixed order; the first that fails shows its message and cancels
// the post silently, leaving the row in edit with what the user typed.

#include "PropertyListStatements.h"
#include "U_PropriedadeRural.h"
#include "U_PropriedadeRuralDetalhe.h"
#include "base/SharedHelpers.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBEdit.h"
#include "ui/Desktop.h"
#include "ui/LanguageDispatcher.h"

#include <QTabWidget>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRural";

// The name of the detail window's first tab as the refusals quote it, in the clerk's language.
QString abaDadosGerais() {
    return QLatin1Char('"') + ui::tr(kContexto, "Dados Gerais") + QStringLiteral("\"!");
}

[[noreturn]] void recusa(const QString& texto, ui::MessageKind tipo = ui::MessageKind::Error) {
    ui::desktop().message(texto, tipo, ui::Buttons::Ok);
    throw db::Abort();
}

}  // namespace

void TF_PropriedadeRural::PaginaEFoco(QWidget* edit) {
    TF_PropriedadeRuralDetalhe* detalhe = F_PropriedadeRuralDetalhe;
    if (detalhe == nullptr)
        return;
    detalhe->PageControl1->setCurrentWidget(detalhe->TabSheet1);
    if (edit != nullptr && edit->isVisible() && edit->isEnabled())
        edit->setFocus();
}

void TF_PropriedadeRural::MainTableBeforePost() {
    db::Query& q = *MainTable;
    TF_PropriedadeRuralDetalhe* detalhe = F_PropriedadeRuralDetalhe;
    const bool novo = q.state() == db::DataSetState::Insert;
    // A refusal about an edit of "Dados Gerais": that tab comes forward on the edit.
    const auto recusaNaPagina = [this](const char* texto, QWidget* edit, const QString& titulo = QString()) {
        ui::desktop().message(ui::tr(kContexto, texto), ui::MessageKind::Error, ui::Buttons::Ok, titulo);
        PaginaEFoco(edit);
        throw db::Abort();
    };

    // 1. Address length, only while the detail window shows the address.
    if (detalhe != nullptr && detalhe->isVisible() && detalhe->DBEdit3->text().size() > 60)
        recusaNaPagina("É necessário informar o Endereço com no máximo 60 caracteres !", detalhe->DBEdit3);

    // 2. State registration, Brazil only.
    const db::Field& inscricao = q.fieldByName(QStringLiteral("Inscrição Produtor"));
    const bool brasil = Q_ConfigQuaro->isActive() && !Q_ConfigQuaro->isEmpty() &&
                        Q_ConfigQuaro->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 55;
    if (brasil) {
        QWidget* editInscricao = detalhe != nullptr ? detalhe->DBEdit1 : nullptr;
        if ((novo || inscricao.value() != inscricao.storedValue()) &&
            ConsisteInscricao(inscricao.asString(), q.fieldByName(QStringLiteral("UF")).asString()) == 1)
            recusaNaPagina("Inscrição Estadual Inválida!", editInscricao, ui::tr(kContexto, "Atenção"));
        if (!ValidaTotalDigitosIE(inscricao.asString().trimmed()))
            recusaNaPagina("É necessário informar a Inscição Estadual com no máximo 14 números !",
                           editInscricao);
    }

    // 3. CNPJ of the property.
    const QString cnpj = q.fieldByName(QStringLiteral("CNPJ_PROPRIEDADE")).asString();
    if (!cnpj.isEmpty() && !ValidaCNPJ(cnpj.trimmed()))
        throw db::Abort();

    // 4. District.
    const db::Field& bairro = q.fieldByName(QStringLiteral("Bairro"));
    if (bairro.isNull() || bairro.asString().trimmed().isEmpty())
        recusa(ui::tr(kContexto,
                      "É necessário informar o bairro da propriedade Rural! Caso não tenha, preencha como ") +
               QStringLiteral("\"Sem Bairro\"!"));

    // 5 and 6. Discount rate.
    const db::Field& aliquota = q.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL"));
    if (aliquota.isNull())
        recusa(ui::tr(kContexto,
                      "É necessário informar o campo Alíquota DESCONTO da propriedade rural na aba ") +
               abaDadosGerais());
    if (aliquota.asFloat() <= 0)
        recusa(
            ui::tr(kContexto, "O campo Alíquota DESCONTO da propriedade rural deve ser maior que 0. Aba ") +
            abaDadosGerais());

    // 7. A new property may not repeat a registration number of the same producer.
    if (novo && inscricao.asString().trimmed() != QLatin1String("ISENTO")) {
        const double produtor = Q_Entidade->isActive() && !Q_Entidade->isEmpty()
                                    ? Q_Entidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()
                                    : q.fieldByName(QStringLiteral("Entidade")).asFloat();
        if (VerificaIEPecuarista(produtor, inscricao.asString()))
            recusa(ui::tr(kContexto, "Não é permitido inserir a Propriedade Rural ") +
                   q.fieldByName(QStringLiteral("Nome")).asString() +
                   ui::tr(kContexto, " Inscrição Produtor ") + inscricao.asString() +
                   ui::tr(kContexto, " já esta em uso!"));
    }
}

bool TF_PropriedadeRural::ValidaTotalDigitosIE(const QString& IE) {
    QString resto = IE;
    for (const QChar c :
         {QLatin1Char('/'), QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('P'), QLatin1Char('.')})
        resto.remove(c);
    return resto.size() <= 14;
}

bool TF_PropriedadeRural::ValidaCNPJ(const QString& CNPJ) {
    const QVariant validar = LeConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF"));
    if (validar.isNull() || validar.toDouble() != 1)
        return true;
    db::Query consulta;
    consulta.setSql(registry::validaCnpj());
    consulta.setParam(QStringLiteral("cnpj"), CNPJ);
    consulta.open();
    const QString valido =
        consulta.isEmpty() ? QString() : consulta.fieldByName(QStringLiteral("valido")).asString();
    if (valido == QLatin1String("N") || CNPJ == QLatin1String("99.999.999/9999-99")) {
        ui::desktop().message(ui::tr(kContexto, "CNPJ inválido! "), ui::MessageKind::Information,
                              ui::Buttons::Ok);
        return false;
    }
    return true;
}

bool TF_PropriedadeRural::VerificaIEPecuarista(double Pecuarista, const QString& IE) {
    db::Query consulta;
    consulta.setSql(registry::contaInscricaoPecuarista());
    consulta.setParam(QStringLiteral("ID_ENTIDADE"), Pecuarista);
    consulta.setParam(QStringLiteral("INSCRICAO_PRODUTOR"), IE.trimmed());
    consulta.open();
    return !consulta.isEmpty() && consulta.fieldByName(QStringLiteral("QTD_IE")).asFloat() > 0;
}

}  // namespace quaro
