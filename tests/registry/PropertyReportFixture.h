#pragma once
// The rural property report window on the registry fixture, with one more producer (no postal
// code, no distance) and an entity between the producers' codes that is no producer. The window is
// shown and active; errors are captured once the module is loaded. visualiza() previews a range in
// a layout and returns every page the preview holds.

#include "CapturedErrors.h"
#include "PopplerTools.h"
#include "RegistryFixture.h"

#include "base/ModuleObjects.h"
#include "db/Query.h"
#include "forms/C_Print_Form5.h"
#include "forms/NumEdit.h"
#include "forms/U_Preview.h"
#include "module/ModuleLifecycle.h"
#include "registry/PropertyReportLayouts.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_RPropriedadeRural.h"
#include "report/PreviewViewer.h"
#include "report/Report.h"
#include "search/C_PesquisaGlobal5.h"
#include "ui/DBRadioGroup.h"
#include "ui/ToolButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace registry_test {

namespace n = quaro::nomes_relatorio_propriedade;

// A producer of the fixture added here, with no postal code nor distance on its property.
inline constexpr int kZulmira = 130;
inline constexpr double kPropriedadeZ = 600;
inline constexpr double kPaginaUtil = 297.0 - 11.43 - 5.0;  // where the footer starts

class PropertyReportTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        produtor(30, kZulmira, QStringLiteral("ZULMIRA SEM CEP"));
        propriedade(kPropriedadeZ, 30, QStringLiteral("ESTANCIA SEM ENDERECO"), QString());
        // An entity with a code between the producers', which is no producer.
        database.exec(
            QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, "
                           "tipo_entidade, ativa) values (20, 120, 'TRANSPORTADORA', 'J', 1)"));
        relatorio = std::make_unique<quaro::TF_RPropriedadeRural>(&quaro::aplicacao());
        relatorio->show();
        QApplication::setActiveWindow(relatorio.get());
        QApplication::processEvents();
        // Errors reach this list instead of the module's error dialog, once the module is loaded.
        erros.emplace();
    }
    void TearDown() override {
        relatorio.reset();
        erros.reset();
        RegistryTest::TearDown();
    }

    void produtor(double id, int codigo, const QString& nome) {
        database.exec(
            QStringLiteral("insert into quaro_ven.entidade (id_entidade, codigo_entidade, nome, "
                           "tipo_entidade, ativa) values (:1, :2, :3, 'F', 1)"),
            {{QStringLiteral("1"), id}, {QStringLiteral("2"), codigo}, {QStringLiteral("3"), nome}});
        database.exec(
            QStringLiteral("insert into quaro_pec.pecuarista (id_entidade, possui_cnpj) values (:1, 0)"),
            {{QStringLiteral("1"), id}});
    }
    void propriedade(double id, double entidade, const QString& nome, const QString& cep) {
        database.exec(
            QStringLiteral("insert into quaro_pec.propriedade_rural (id_propriedade_rural, id_entidade, "
                           "descricao, cep, bairro, aliquota_funrural) values (:1, :2, :3, :4, 'RURAL', 2)"),
            {{QStringLiteral("1"), id},
             {QStringLiteral("2"), entidade},
             {QStringLiteral("3"), nome},
             {QStringLiteral("4"), cep}});
    }
    // A producer with `quantas` properties named "<nome> NNN".
    void produtorComPropriedades(double id, int codigo, const QString& nome, int quantas) {
        produtor(id, codigo, nome);
        for (int i = 0; i < quantas; ++i)
            propriedade(id * 1000 + i, id, nome + QStringLiteral(" %1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("79002-100"));
    }

    // Sets the range and the layout as the user does, previews, and returns every page the preview
    // holds once it went to the last page.
    report::PageModel visualiza(double inicial, double final, int layout) {
        relatorio->edtPecuaristaInicial->setValue(inicial);
        relatorio->edtPecuaristaFinal->setValue(final);
        relatorio->rgImprimir->button(layout - 1)->click();
        report::PageModel paginas;
        desk.queueModal([&](QDialog& d) {
            auto& preview = static_cast<quaro::TF_Preview&>(d);
            QApplication::setActiveWindow(&preview);
            QApplication::processEvents();
            EXPECT_TRUE(preview.Executed);
            preview.ppViewer1->lastPage();
            EXPECT_TRUE(preview.ppViewer1->producingDone());
            paginas = preview.ppViewer1->report()->pages();
            return int(QDialog::Accepted);
        });
        relatorio->B_Visualiza->click();
        return paginas;
    }

    // The texts of the elements named `name` on every page, in order.
    static QStringList textos(const report::PageModel& m, const QString& name) {
        QStringList out;
        for (const report::Page& p : m.pages())
            for (const report::Primitive* e : p.named(name)) out << e->text;
        return out;
    }
    // The detail line (layout 1) of a property: field -> text, read across the row of its name.
    static QMap<QString, QString> linha(const report::PageModel& m, const QString& nome) {
        QMap<QString, QString> out;
        for (const report::Page& p : m.pages())
            for (const report::Primitive* e : p.named(n::valor(QStringLiteral("Nome_Propriedade"))))
                if (e->text == nome)
                    for (const char* campo : {"Inscrição Produtor", "Cidade", "UF", "Distancia KM"})
                        for (const report::Primitive* v : p.named(n::valor(QString::fromUtf8(campo))))
                            if (qAbs(v->rect.top() - e->rect.top()) < 0.01)
                                out.insert(QString::fromUtf8(campo), v->text);
        return out;
    }
    // Checks that nothing of a page's body runs into its footer (which starts at kPaginaUtil).
    static void nadaAbaixoDoRodape(const report::PageModel& m) {
        for (const report::Page& p : m.pages()) {
            for (const report::Primitive& e : p.items) {
                if (e.rect.top() < kPaginaUtil - 0.01) {
                    EXPECT_LE(e.rect.bottom(), kPaginaUtil + 1e-6)
                        << e.name.toStdString() << " on page " << p.number;
                }
            }
        }
    }

    std::unique_ptr<quaro::TF_RPropriedadeRural> relatorio;
    std::optional<testing_support::CapturedErrors> erros;
};

using testing_support::runTool;

}  // namespace registry_test
