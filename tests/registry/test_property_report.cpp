// The rural property report window over the registry fixture: the producer range and its checks,
// the three layouts read from the page model the preview shows (ranges, empty city and distance,
// groups kept together or on new pages, growing texts), preview and print through their windows,
// the PDF of the full layout read back with pdftotext, and the browse window's print button.

#include "CapturedErrors.h"
#include "RegistryFixture.h"

#include "base/ModuleObjects.h"
#include "db/Query.h"
#include "forms/C_Print_Form5.h"
#include "forms/NumEdit.h"
#include "forms/U_Preview.h"
#include "module/ModuleLifecycle.h"
#include "registry/RPropriedadeRuralLayouts.h"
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
namespace {

using quaro::TF_RPropriedadeRural;
namespace n = quaro::nomes_relatorio_propriedade;

// A producer of the fixture added here, with no postal code nor distance on its property.
constexpr int kZulmira = 130;
constexpr double kPropriedadeZ = 600;
constexpr double kPaginaUtil = 297.0 - 11.43 - 5.0;  // where the footer starts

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
        relatorio = std::make_unique<TF_RPropriedadeRural>(&quaro::aplicacao());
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

    std::unique_ptr<TF_RPropriedadeRural> relatorio;
    std::optional<testing_support::CapturedErrors> erros;
};

TEST_F(PropertyReportTest, EachRangeListsItsProducersUnderItsRangeLine) {
    const struct {
        double inicial, final;
        QStringList pecuaristas;
        const char* intervalo;
    } casos[] = {
        {0,
         0,
         {"100 - JOAO DA SILVA", "101 - MARIA INATIVA", "130 - ZULMIRA SEM CEP"},
         "Pecuarista :   < Todos >"},
        {0, 120, {"100 - JOAO DA SILVA", "101 - MARIA INATIVA"}, "Pecuarista :   < Todos >"},
        {100, 100, {"100 - JOAO DA SILVA"}, "Pecuarista :   100 - JOAO DA SILVA até 100 - JOAO DA SILVA"},
        {101,
         130,
         {"101 - MARIA INATIVA", "130 - ZULMIRA SEM CEP"},
         "Pecuarista :   101 - MARIA INATIVA até 130 - ZULMIRA SEM CEP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.intervalo);
        for (int layout = 1; layout <= 3; ++layout) {
            const report::PageModel m = visualiza(c.inicial, c.final, layout);
            ASSERT_GT(m.pageCount(), 0) << "layout " << layout;
            EXPECT_EQ(textos(m, n::pecuarista), c.pecuaristas) << "layout " << layout;
            for (const report::Page& p : m.pages()) {
                ASSERT_NE(p.first(n::intervalo), nullptr);
                EXPECT_EQ(p.first(n::intervalo)->text, QString::fromUtf8(c.intervalo));
                EXPECT_EQ(p.first(n::usuario)->text, QStringLiteral("QUARO"));
                EXPECT_EQ(p.first(n::pagina)->text, QString::number(p.number));
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d$"))
                                .match(p.first(n::emissao)->text)
                                .hasMatch())
                    << p.first(n::emissao)->text.toStdString();
            }
        }
    }
    // Layout 1 lists the producer's properties by name, one line each.
    EXPECT_EQ(textos(visualiza(100, 100, 1), n::valor(QStringLiteral("Nome_Propriedade"))),
              (QStringList{QStringLiteral("FAZENDA AURORA"), QStringLiteral("FAZENDA BOA VISTA")}));
    EXPECT_TRUE(erros->isEmpty()) << erros->join(QLatin1Char('\n')).toStdString();
}

TEST_F(PropertyReportTest, APropertyWithoutPostalCodeOrDistancePrintsThemEmpty) {
    propriedade(601, 30, QStringLiteral("ESTANCIA CEP DESCONHECIDO"), QStringLiteral("11111-111"));
    const report::PageModel m = visualiza(0, 0, 1);
    using Linha = QMap<QString, QString>;
    // Property A has a distance row for company 1 (10 paved + 5 dirt); B has a postal code and no
    // distance; the two of ZULMIRA have no postal code, or one the postal code table does not know.
    EXPECT_EQ(linha(m, QStringLiteral("FAZENDA AURORA")),
              (Linha{{QStringLiteral("Inscrição Produtor"), inscricaoValidaMS(1)},
                     {QStringLiteral("Cidade"), QStringLiteral("CAMPO GRANDE")},
                     {QStringLiteral("UF"), QStringLiteral("MS")},
                     {QStringLiteral("Distancia KM"), QStringLiteral("15")}}));
    EXPECT_EQ(linha(m, QStringLiteral("FAZENDA BOA VISTA")).value(QStringLiteral("Distancia KM")), QString());
    EXPECT_EQ(linha(m, QStringLiteral("FAZENDA BOA VISTA")).value(QStringLiteral("Cidade")),
              QStringLiteral("CAMPO GRANDE"));
    for (const char* nome : {"ESTANCIA SEM ENDERECO", "ESTANCIA CEP DESCONHECIDO"}) {
        const Linha l = linha(m, QString::fromUtf8(nome));
        ASSERT_EQ(l.size(), 4) << nome;
        EXPECT_EQ(l.value(QStringLiteral("Cidade")), QString()) << nome;
        EXPECT_EQ(l.value(QStringLiteral("UF")), QString()) << nome;
        EXPECT_EQ(l.value(QStringLiteral("Distancia KM")), QString()) << nome;
    }
    // The block of layout 2 shows the missing distances empty too, each of the three.
    const report::PageModel bloco = visualiza(kZulmira, kZulmira, 2);
    for (const char* campo : {"Distancia Asfalto", "Distância Terra", "Distancia KM", "Cidade", "UF"})
        EXPECT_EQ(textos(bloco, n::valor(QString::fromUtf8(campo))), (QStringList{QString(), QString()}))
            << campo;
}

TEST_F(PropertyReportTest, LayoutOneKeepsAProducerOnOnePageUnlessNoPageCanHoldIt) {
    // 40 lines of 3.7 mm and the group's header and rule take 158 mm; a page has 243.5 mm for them.
    // ANA fits on page 1, BRUNO would not fit below her and goes whole to page 2; CAIO's 80 lines
    // fit on no page and run on from where BRUNO ends.
    produtorComPropriedades(40, 140, QStringLiteral("ANA MARIA"), 40);
    produtorComPropriedades(41, 141, QStringLiteral("BRUNO COSTA"), 40);
    produtorComPropriedades(42, 142, QStringLiteral("CAIO PRADO"), 80);
    const report::PageModel m = visualiza(140, 142, 1);
    ASSERT_EQ(m.pageCount(), 3);
    auto nomesNaPagina = [&](int pagina, const QString& prefixo) {
        int conta = 0;
        for (const report::Primitive* e : m.page(pagina).named(n::valor(QStringLiteral("Nome_Propriedade"))))
            conta += e->text.startsWith(prefixo) ? 1 : 0;
        return conta;
    };
    EXPECT_EQ(nomesNaPagina(0, QStringLiteral("ANA")), 40);
    EXPECT_EQ(nomesNaPagina(0, QStringLiteral("BRUNO")), 0);
    EXPECT_EQ(nomesNaPagina(1, QStringLiteral("BRUNO")), 40);
    EXPECT_EQ(nomesNaPagina(1, QStringLiteral("CAIO")) + nomesNaPagina(2, QStringLiteral("CAIO")), 80);
    EXPECT_GT(nomesNaPagina(1, QStringLiteral("CAIO")), 0) << "a group no page can hold starts where it is";
    EXPECT_EQ(m.page(1).named(n::pecuarista).size(), 2u);
    // Each group ends with its rule; the column captions head every page.
    EXPECT_EQ(m.page(0).named(n::fimDoGrupo).size(), 1u);
    for (const report::Page& p : m.pages())
        EXPECT_EQ(p.first(n::legenda(QStringLiteral("Distancia KM")))->text, QStringLiteral("Distância KM"));
    nadaAbaixoDoRodape(m);
}

TEST_F(PropertyReportTest, LayoutsTwoAndThreeStartEachProducerOnANewPage) {
    produtorComPropriedades(40, 140, QStringLiteral("ANA MARIA"), 4);
    for (int layout : {2, 3}) {
        const report::PageModel m = visualiza(0, 0, layout);
        QStringList primeiros;
        for (const report::Page& p : m.pages()) {
            const auto cabecalhos = p.named(n::pecuarista);
            ASSERT_LE(cabecalhos.size(), 1u) << "page " << p.number;
            if (cabecalhos.empty())
                continue;
            primeiros << cabecalhos.front()->text;
            // The producer's header is the first thing below the page header.
            for (const report::Primitive* v : p.named(n::valor(QStringLiteral("Nome_Propriedade"))))
                EXPECT_GT(v->rect.top(), cabecalhos.front()->rect.top());
        }
        EXPECT_EQ(
            primeiros,
            (QStringList{QStringLiteral("140 - ANA MARIA"), QStringLiteral("100 - JOAO DA SILVA"),
                         QStringLiteral("101 - MARIA INATIVA"), QStringLiteral("130 - ZULMIRA SEM CEP")}))
            << "layout " << layout;
        EXPECT_EQ(textos(m, n::fimDoRegistro).size(), 8u) << "one closing rule per property";
        nadaAbaixoDoRodape(m);
    }
}

TEST_F(PropertyReportTest, LongRouteAndObservationPushTheRowsBelowThemDown) {
    const QString roteiro = QStringLiteral(
                                "Saindo pela rodovia BR-163, seguir ao norte e entrar na estrada "
                                "vicinal depois da ponte. ")
                                .repeated(12);
    const QString observacao =
        QStringLiteral("Curral reformado em 2023, acesso difícil em época de chuva. ").repeated(14);
    database.exec(QStringLiteral("update quaro_pec.propriedade_rural set roteiro = :1, observacao = :2 "
                                 "where id_propriedade_rural = :3"),
                  {{QStringLiteral("1"), roteiro},
                   {QStringLiteral("2"), observacao},
                   {QStringLiteral("3"), kPropriedadeA}});
    for (int layout : {2, 3}) {
        SCOPED_TRACE(layout);
        const report::PageModel m = visualiza(kProdutor, kProdutor, layout);
        const report::Page& p = m.page(0);
        const auto valor = [&](const char* campo) { return p.first(n::valor(QString::fromUtf8(campo))); };
        const auto legenda = [&](const char* campo) { return p.first(n::legenda(QString::fromUtf8(campo))); };
        const report::Primitive* rot = valor("Roteiro");
        const report::Primitive* obs = valor("Observação");
        ASSERT_NE(rot, nullptr);
        ASSERT_NE(obs, nullptr);
        EXPECT_EQ(rot->text, roteiro);
        EXPECT_EQ(obs->text, observacao);
        EXPECT_GT(rot->rect.height(), 10.0) << "the route takes several lines";
        EXPECT_GE(obs->rect.top(), rot->rect.bottom() - 1e-6);
        EXPECT_GE(legenda("Observação")->rect.top(), rot->rect.bottom() - 1e-6);
        EXPECT_GE(legenda("ALIQUOTA_FUNRURAL")->rect.top(), obs->rect.bottom() - 1e-6);
        EXPECT_GE(p.first(n::fimDoRegistro)->rect.top(),
                  legenda(layout == 3 ? "DESTINO_ANIMAL_MORTO" : "NUMERO_CAR")->rect.bottom() - 1e-6);
        // No two texts of the page overlap.
        std::vector<const report::Primitive*> textosDaPagina;
        for (const report::Primitive& e : p.items)
            if (e.kind == report::PrimitiveKind::Text && !e.text.isEmpty())
                textosDaPagina.push_back(&e);
        for (size_t i = 0; i < textosDaPagina.size(); ++i)
            for (size_t j = i + 1; j < textosDaPagina.size(); ++j)
                EXPECT_FALSE(textosDaPagina[i]->rect.intersects(textosDaPagina[j]->rect))
                    << textosDaPagina[i]->name.toStdString() << " overlaps "
                    << textosDaPagina[j]->name.toStdString();
        // The next property starts below the closing rule of the first.
        const auto nomes = p.named(n::valor(QStringLiteral("Nome_Propriedade")));
        if (nomes.size() > 1) {
            EXPECT_GT(nomes[1]->rect.top(), p.first(n::fimDoRegistro)->rect.top());
        }
        nadaAbaixoDoRodape(m);
    }
}

TEST_F(PropertyReportTest, TheExitStepNamesTheProducerOrRefusesAnUnknownCode) {
    const struct {
        const char* digitado;
        const char* nome;
        bool recusado;
    } casos[] = {
        {"100", "JOAO DA SILVA", false},
        {"102", "CLIENTE SA", false},  // any entity names itself, producer or not
        {"999", "", true},
        {"0", "< Todos >", false},
    };
    for (const auto& c : casos) {
        for (auto [campo, nome] : {std::pair{relatorio->edtPecuaristaInicial, relatorio->lbpecuaristaInicial},
                                   std::pair{relatorio->edtPecuaristaFinal, relatorio->lbpecuaristafinal}}) {
            SCOPED_TRACE(c.digitado);
            desk.messages.clear();
            campo->setFocus();
            campo->selectAll();
            QTest::keyClicks(campo, QString::fromLatin1(c.digitado));
            relatorio->rgImprimir->button(0)->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(nome->text(), QString::fromUtf8(c.nome));
            if (c.recusado) {
                ASSERT_EQ(desk.messages.size(), 1u);
                EXPECT_EQ(desk.messages[0].text, QStringLiteral("Pecuarista não encontrado."));
                EXPECT_EQ(desk.messages[0].title, QStringLiteral("Registro não encontrado."));
                EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
                EXPECT_TRUE(campo->hasFocus()) << "the field keeps the focus";
                // Previewing with the refused code warns once more and opens nothing.
                relatorio->B_Visualiza->click();
                QApplication::processEvents();
                EXPECT_EQ(desk.messages.size(), 2u);
                EXPECT_TRUE(desk.modalRuns.empty());
                EXPECT_FALSE(relatorio->q_PropriedadeRural->isActive());
                campo->setValue(0);
                campo->setFocus();
            } else {
                EXPECT_TRUE(desk.messages.empty());
            }
        }
    }
}

TEST_F(PropertyReportTest, TheSearchButtonsAndF3WriteTheChosenCode) {
    // Chooses the row whose "Entidade" is `codigo` in the producer search.
    auto escolhe = [&](int codigo) {
        desk.queueModal([codigo](QDialog& d) {
            auto& pesquisa = static_cast<quaro::TF_PesquisaGlobal5&>(d);
            db::Query& q = *pesquisa.Query;
            QStringList linhas;
            for (q.first(); !q.eof(); q.next()) linhas << q.field(1).asString();
            EXPECT_TRUE(linhas.contains(QStringLiteral("< Todos >")));
            EXPECT_FALSE(linhas.contains(QStringLiteral("CLIENTE SA"))) << "producers only";
            for (q.first(); !q.eof(); q.next())
                if (q.field(0).asInteger() == codigo)
                    break;
            return int(QDialog::Accepted);
        });
    };
    escolhe(kProdutorInativo);
    relatorio->b_PecuaristaInicial->click();
    EXPECT_EQ(relatorio->edtPecuaristaInicial->Value(), kProdutorInativo);
    EXPECT_EQ(relatorio->lbpecuaristaInicial->text(), QStringLiteral("MARIA INATIVA"));
    EXPECT_TRUE(relatorio->edtPecuaristaInicial->hasFocus());

    escolhe(kZulmira);
    relatorio->edtPecuaristaFinal->setFocus();
    QTest::keyClick(relatorio->edtPecuaristaFinal, Qt::Key_F3);
    EXPECT_EQ(relatorio->edtPecuaristaFinal->Value(), kZulmira);
    EXPECT_EQ(relatorio->lbpecuaristafinal->text(), QStringLiteral("ZULMIRA SEM CEP"));

    escolhe(0);
    relatorio->b_PecuaristaInicial->click();
    EXPECT_EQ(relatorio->edtPecuaristaInicial->Value(), 0);
    EXPECT_EQ(relatorio->lbpecuaristaInicial->text(), QStringLiteral("< Todos >"));

    desk.queueModal([](QDialog&) { return int(QDialog::Rejected); });
    relatorio->b_PecuaristaFinal->click();
    EXPECT_EQ(relatorio->edtPecuaristaFinal->Value(), kZulmira) << "a cancelled search changes nothing";
    EXPECT_EQ(desk.modalRuns.size(), 4u);
}

TEST_F(PropertyReportTest, AnInvertedRangeWarnsAndOpensNothing) {
    // A final code of 0 below an initial code is inverted too.
    for (auto [inicial, final] : {std::pair{101.0, 100.0}, std::pair{100.0, 0.0}}) {
        desk.messages.clear();
        relatorio->edtPecuaristaInicial->setValue(inicial);
        relatorio->edtPecuaristaFinal->setValue(final);
        for (ui::ToolButton* botao : {relatorio->B_Visualiza, relatorio->B_Imprime}) botao->click();
        ASSERT_EQ(desk.messages.size(), 2u);
        EXPECT_EQ(desk.messages[0].text,
                  QStringLiteral("O código do pecuarista inicial não pode ser maior que o final."));
        EXPECT_EQ(desk.messages[0].title, QStringLiteral("Intervalo inválido."));
        EXPECT_EQ(desk.messages[0].kind, ui::MessageKind::Warning);
        EXPECT_TRUE(desk.modalRuns.empty());
        EXPECT_FALSE(relatorio->q_PropriedadeRural->isActive());
    }
}

TEST_F(PropertyReportTest, PreviewShowsTheChosenLayoutAndIsReleasedAlsoWhenItFails) {
    for (int layout = 1; layout <= 3; ++layout) {
        report::Report* mostrado = nullptr;
        relatorio->rgImprimir->button(layout - 1)->click();
        desk.queueModal([&](QDialog& d) {
            auto& preview = static_cast<quaro::TF_Preview&>(d);
            EXPECT_EQ(preview.parent(), relatorio.get());
            mostrado = preview.ppViewer1->report();
            return int(QDialog::Accepted);
        });
        relatorio->B_Visualiza->click();
        EXPECT_EQ(mostrado, relatorio->findChild<report::Report*>(QStringLiteral("ppReport%1").arg(layout)));
        EXPECT_EQ(quaro::F_Preview, nullptr) << "released after the preview";
    }
    // The report fails while the preview runs: the error is reported, the preview released, and the
    // window takes the next click.
    desk.queueModal([](QDialog&) -> int { throw db::Error(QStringLiteral("Falha ao gerar o relatório")); });
    relatorio->B_Visualiza->click();
    EXPECT_EQ(*erros, QStringList{QStringLiteral("Falha ao gerar o relatório")});
    EXPECT_EQ(quaro::F_Preview, nullptr);
    EXPECT_TRUE(relatorio->findChildren<quaro::TF_Preview*>().isEmpty());
    EXPECT_FALSE(relatorio->BotaoClicado);
    desk.queueModal([](QDialog&) { return int(QDialog::Accepted); });
    relatorio->B_Visualiza->click();
    EXPECT_EQ(desk.modalRuns.size(), 5u);
}

QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString() << " must be installed (poppler-utils)";
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PropertyReportTest, PrintingGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString impresso = dir.filePath(QStringLiteral("impresso.pdf"));
    relatorio->rgImprimir->button(1)->click();
    // The user cancels the dialog: nothing is printed. Then prints to a file the dialog offers.
    desk.queueModal([](QDialog& d) {
        EXPECT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    desk.queueModal([&](QDialog& d) {
        static_cast<QPrintDialog&>(d).printer()->setOutputFileName(impresso);
        return int(QDialog::Accepted);
    });
    relatorio->B_Imprime->click();
    EXPECT_FALSE(QFile::exists(impresso));
    relatorio->B_Imprime->click();
    ASSERT_TRUE(QFile::exists(impresso));
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {impresso})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
        << "three producers, each on its page";
    EXPECT_TRUE(runTool(QStringLiteral("pdftotext"), {impresso, QStringLiteral("-")})
                    .contains(QStringLiteral("Propriedades Rurais - Dados Gerais e Complementares")));
    // A print job cancelled half way leaves no file either.
    const QString cancelado = dir.filePath(QStringLiteral("cancelado.pdf"));
    relatorio->ppReport2->setProgress([](int paginas) { return paginas < 2; });
    desk.queueModal([&](QDialog& d) {
        static_cast<QPrintDialog&>(d).printer()->setOutputFileName(cancelado);
        return int(QDialog::Accepted);
    });
    relatorio->B_Imprime->click();
    EXPECT_FALSE(QFile::exists(cancelado));
    EXPECT_TRUE(erros->isEmpty()) << erros->join(QLatin1Char('\n')).toStdString();
}

TEST_F(PropertyReportTest, APdfOfLayoutThreeHoldsEveryCaptionAndEveryValueOfAProperty) {
    database.exec(QStringLiteral(
        "update quaro_pec.propriedade_rural set inscricao_produtor = 'ISENTO', cep = '79800-010', "
        "endereco = 'RODOVIA MS-156 KM 12', numero = 'S/N', bairro = 'ZONA NORTE', telefone = '(67) "
        "3421-0000', "
        "roteiro = 'ENTRADA AO LADO DO POSTO', observacao = 'PORTEIRA COM CADEADO', aliquota_funrural = 1.5, "
        "habilitado_ue = 1, nirf = 'NIRF-77', incra = 'INCRA-88', area_propriedade = 350.25, "
        "tipo_estabelecimento = 'O', latitude = '-22.2211', longitude = '-54.8056', municipio_proximo = "
        "'ITAPORA', acesso_propriedade = 'ESTRADA DE CASCALHO', classificacao_produtor = 'CLASSE A', "
        "curral_apartacao = 1, embarcadouro = 0, conchos = 1, insumos = 0, silos = 1, maquinas_equipamento = "
        "1, "
        "dejetos = 0, suinocultura = 1, brete_contentacao = 1, instalacao_confinamento = 0, balanca = 1, "
        "farmacia_veterinaria = 1, fabrica_racao = 0, escritorio = 1, coletores_lixo = 1, avicultura = 0, "
        "pecuaria_cria = 1, pecuaria_recria = 1, pecuaria_engorda = 0, pecuaria_leite = 0, "
        "criacao_alimentacao = 'S', pastagem = 'BRAQUIARIA E MOMBACA', tipos_aguada = 'REPRESA E POCO', "
        "tipos_rocada = 'E', destino_animal_morto = 'O', destino_morto_outros = 'COMPOSTAGEM', "
        "numero_car = 'MS-5003702-ABCD', numero_titulo = 'TIT-4455' where id_propriedade_rural = 600"));
    database.exec(
        QStringLiteral("insert into quaro_pec.propriedade_rural_distancia values (901, 600, 1, 42, 8)"));
    relatorio->edtPecuaristaInicial->setValue(kZulmira);
    relatorio->edtPecuaristaFinal->setValue(kZulmira);
    relatorio->q_PropriedadeRural->close();
    relatorio->q_PropriedadeRural->open();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("todas.pdf"));
    relatorio->exportar_pdf(relatorio->ppReport3, pdf);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Relatório exportado com sucesso"));
    // Lines of text, with runs of blanks between the columns of the page made one blank.
    const QString texto =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")})
            .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    const char* const legendas[] = {"Nome:",
                                    "Endereço:",
                                    "Nro:",
                                    "Bairro:",
                                    "Cidade:",
                                    "UF:",
                                    "Cep:",
                                    "Inscrição Produtor:",
                                    "Telefone:",
                                    "Distância Asfaltada:",
                                    "Distância Terra:",
                                    "Distância Total:",
                                    "Roteiro:",
                                    "Observação:",
                                    "Alíquota Desconto:",
                                    "Habilitada U.E.:",
                                    "NIRF:",
                                    "INCRA:",
                                    "Área:",
                                    "Tipo Estabelecimento:",
                                    "Latitude:",
                                    "Longitude:",
                                    "Município Próximo:",
                                    "Acesso a Propriedade:",
                                    "Classificação Produtor:",
                                    "Cad Ambiental Rural:",
                                    "N. Título Propriedade:",
                                    "Curral de Apartação:",
                                    "Depósito de Dejetos:",
                                    "Farmácia Veterinária:",
                                    "Embarcadouro:",
                                    "Suinocultura:",
                                    "Fábrica de Ração:",
                                    "Conchos p/ Suplementação:",
                                    "Brete de Contentação:",
                                    "Escritório:",
                                    "Depósito para Insumos:",
                                    "Instalação para Confinamento:",
                                    "Coletores de Lixo:",
                                    "Silos:",
                                    "Balança:",
                                    "Avicultura:",
                                    "Máquinas e Equipamentos:",
                                    "Cria:",
                                    "Recria:",
                                    "Engorda:",
                                    "Leite:",
                                    "Criação e Alimentação:",
                                    "Pastagem:",
                                    "Tipos de Aguada:",
                                    "Tipos de Roçada:",
                                    "Destino Animais Mortos:"};
    for (const char* l : legendas) EXPECT_TRUE(texto.contains(QString::fromUtf8(l))) << l;
    const char* const valores[] = {"ESTANCIA SEM ENDERECO",
                                   "RODOVIA MS-156 KM 12",
                                   "S/N",
                                   "ZONA NORTE",
                                   "DOURADOS",
                                   "MS",
                                   "79800-010",
                                   "ISENTO",
                                   "(67) 3421-0000",
                                   "42",
                                   "8",
                                   "50",
                                   "ENTRADA AO LADO DO POSTO",
                                   "PORTEIRA COM CADEADO",
                                   "1,5",
                                   "NIRF-77",
                                   "INCRA-88",
                                   "350,25",
                                   "Confinamento",
                                   "-22.2211",
                                   "-54.8056",
                                   "ITAPORA",
                                   "ESTRADA DE CASCALHO",
                                   "CLASSE A",
                                   "MS-5003702-ABCD",
                                   "TIT-4455",
                                   "Semi-Intensivo",
                                   "BRAQUIARIA E MOMBACA",
                                   "REPRESA E POCO",
                                   "Mecânica",
                                   "Outros - COMPOSTAGEM",
                                   "Sim",
                                   "Não",
                                   "130 - ZULMIRA SEM CEP",
                                   "Propriedades Rurais - Todas as Informações",
                                   "Pecuarista : 130 - ZULMIRA SEM CEP até 130 - ZULMIRA SEM CEP",
                                   "BRAVENNA Software",
                                   "Usuário: QUARO",
                                   "Página: 1"};
    for (const char* v : valores) EXPECT_TRUE(texto.contains(QString::fromUtf8(v))) << v;
    EXPECT_TRUE(texto.contains(QStringLiteral("Habilitada U.E.: Sim"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Embarcadouro: Não")));
}

TEST_F(PropertyReportTest, ALongReportShowsItsProgressAndACancelledOneLeavesNoFile) {
    produtorComPropriedades(40, 140, QStringLiteral("ANA MARIA"), 30);
    relatorio->q_PropriedadeRural->open();
    relatorio->ppReport2->setProgressDelay(0);
    QString rotulo;
    // The user cancels once the progress window tells the second page.
    relatorio->ppReport2->setProgress([&](int paginas) {
        if (paginas == 2)
            QTimer::singleShot(0, [&] {
                auto* progresso = relatorio->findChild<QProgressDialog*>();
                ASSERT_NE(progresso, nullptr);
                rotulo = progresso->labelText();
                for (QAbstractButton* b : progresso->findChildren<QAbstractButton*>()) b->click();
            });
        return true;
    });
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cancelado.pdf"));
    // The silent abort leaves the export; a click's guard drops it without a message.
    EXPECT_THROW(relatorio->exportar_pdf(relatorio->ppReport2, pdf), report::Cancelled);
    EXPECT_TRUE(rotulo.startsWith(QStringLiteral("Gerando o relatório: "))) << rotulo.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(desk.messages.empty()) << "no success message for a cancelled report";
    EXPECT_TRUE(erros->isEmpty()) << "cancelling is no error";
    EXPECT_TRUE(relatorio->findChildren<QProgressDialog*>().isEmpty());
}

TEST_F(PropertyReportTest, TheBrowseWindowShowsItsReportWindowNotModallyAndReleasesIt) {
    relatorio.reset();
    janela = abreJanela();
    QPointer<TF_RPropriedadeRural> doNavegador = quaro::F_RPropriedadeRural;
    ASSERT_NE(doNavegador, nullptr) << "created with the browse window";
    EXPECT_EQ(doNavegador->parent(), janela.get());
    EXPECT_FALSE(doNavegador->isVisible());
    selecionaProdutor(*janela, kProdutor);
    janela->B_Print->click();
    QApplication::processEvents();
    EXPECT_TRUE(doNavegador->isVisible());
    EXPECT_FALSE(doNavegador->isModal());
    EXPECT_TRUE(desk.modalRuns.empty());
    EXPECT_EQ(doNavegador->windowTitle(), QStringLiteral("Relação de Propriedades Rurais"));
    EXPECT_EQ(doNavegador->rgImprimir->itemIndex(), 0) << "\"Dados Gerais\" chosen when built";
    janela.reset();
    EXPECT_EQ(doNavegador, nullptr) << "released with the browse window";
}

}  // namespace
}  // namespace registry_test
