// The rural property report window: the exit step and search of the producer codes, the inverted
// range, preview and print through their windows (released on failure, cancelled without a file),
// and the browse window's print button.

#include "PropertyReportFixture.h"

namespace registry_test {
namespace {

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
            // Selecting first makes the typed digits replace what the previous case left in the
            // field; without it "102" could be added to "100".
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
                // Code 0 is accepted, so the next pass can leave this field quietly. With 999
                // still there, the focus change would warn after that pass had cleared the
                // messages and spoil its count.
                campo->setValue(0);
                campo->setFocus();
            } else {
                EXPECT_TRUE(desk.messages.empty());
            }
        }
    }
}

// Each search is queued before the click or key that opens it, because the queued function takes
// the place of the user while the dialog runs. Three choices and one cancelled search make the
// four modal runs counted at the end.
TEST_F(PropertyReportTest, TheSearchButtonsAndF3WriteTheChosenCode) {
    // Chooses the row whose "Entidade" is `codigo` in the producer search.
    auto escolhe = [&](int codigo) {
        // The code is captured by value: the function runs after `escolhe` has returned, when a
        // reference to its parameter would be dead.
        desk.queueModal([codigo](QDialog& d) {
            auto& pesquisa = static_cast<quaro::TF_PesquisaGlobal5&>(d);
            db::Query& q = *pesquisa.Query;
            QStringList linhas;
            for (q.first(); !q.eof(); q.next()) linhas << q.field(1).asString();
            EXPECT_TRUE(linhas.contains(QStringLiteral("< Todos >")));
            EXPECT_FALSE(linhas.contains(QStringLiteral("CLIENTE SA"))) << "producers only";
            // Field 0 holds the code and field 1 the name. The loop stops with the query's cursor
            // on the wanted row, and accepting the dialog then hands that row's code to the field.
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

// Preview and print make the same check before they open the query or a window, so one pass over
// the two buttons gives two warnings, no modal run and an inactive query.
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

// Runs the preview five times: once for each layout, once with a failure inside it, and once more
// to show that the failure left nothing behind.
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
    // Comparing the whole list also proves that the failure was reported once and that the three
    // good previews reported nothing.
    EXPECT_EQ(*erros, QStringList{QStringLiteral("Falha ao gerar o relatório")});
    EXPECT_EQ(quaro::F_Preview, nullptr);
    EXPECT_TRUE(relatorio->findChildren<quaro::TF_Preview*>().isEmpty());
    EXPECT_FALSE(relatorio->BotaoClicado);
    desk.queueModal([](QDialog&) { return int(QDialog::Accepted); });
    relatorio->B_Visualiza->click();
    EXPECT_EQ(desk.modalRuns.size(), 5u);
}

// The queued dialogs are used in the order they were queued, so the first click meets the refusal
// and the second the accepted print.
TEST_F(PropertyReportTest, PrintingGoesThroughThePrintDialog) {
    QTemporaryDir dir;
    const QString impresso = dir.filePath(QStringLiteral("impresso.pdf"));
    // Button 1 is layout 2, whose report `ppReport2` gets the progress function further down; the
    // two must name the same layout.
    relatorio->rgImprimir->button(1)->click();
    // The user cancels the dialog: nothing is printed. Then prints to a file the dialog offers.
    desk.queueModal([](QDialog& d) {
        EXPECT_NE(dynamic_cast<QPrintDialog*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    desk.queueModal([&](QDialog& d) {
        // The .pdf ending makes Qt's printer write a PDF, so no real printer is needed.
        static_cast<QPrintDialog&>(d).printer()->setOutputFileName(impresso);
        return int(QDialog::Accepted);
    });
    relatorio->B_Imprime->click();
    EXPECT_FALSE(QFile::exists(impresso));
    relatorio->B_Imprime->click();
    ASSERT_TRUE(QFile::exists(impresso));
    // The line end after the 3 keeps a count such as 30 from matching.
    EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {impresso})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
        << "three producers, each on its page";
    EXPECT_TRUE(runTool(QStringLiteral("pdftotext"), {impresso, QStringLiteral("-")})
                    .contains(QStringLiteral("Propriedades Rurais - Dados Gerais e Complementares")));
    // A print job cancelled half way leaves no file either.
    const QString cancelado = dir.filePath(QStringLiteral("cancelado.pdf"));
    // Returns true for page 1 and false for page 2, which stops a job of three pages after it has
    // begun.
    relatorio->ppReport2->setProgress([](int paginas) { return paginas < 2; });
    desk.queueModal([&](QDialog& d) {
        static_cast<QPrintDialog&>(d).printer()->setOutputFileName(cancelado);
        return int(QDialog::Accepted);
    });
    relatorio->B_Imprime->click();
    EXPECT_FALSE(QFile::exists(cancelado));
    EXPECT_TRUE(erros->isEmpty()) << erros->join(QLatin1Char('\n')).toStdString();
}

TEST_F(PropertyReportTest, ALongReportShowsItsProgressAndACancelledOneLeavesNoFile) {
    produtorComPropriedades(40, 140, QStringLiteral("ANA MARIA"), 30);
    // The export is called directly, without a button, so the query has to be opened here, after
    // the producer's 30 properties are in the database.
    relatorio->q_PropriedadeRural->open();
    // With no delay the progress window is there by the second page; otherwise a quick report
    // could end before it shows.
    relatorio->ppReport2->setProgressDelay(0);
    QString rotulo;
    // The user cancels once the progress window tells the second page.
    relatorio->ppReport2->setProgress([&](int paginas) {
        // A timer of 0 ms postpones the clicks until events are next processed, so the window is
        // used from outside the progress function, as a user would. The function itself returns
        // true each time: the cancel comes from the window alone.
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
    // The fixture's own window goes first, so that the global pointer read below names the one
    // built with the browse window.
    relatorio.reset();
    janela = abreJanela();
    // A QPointer turns null when its object is destroyed, which the last check relies on; a plain
    // pointer would dangle there.
    QPointer<quaro::TF_RPropriedadeRural> doNavegador = quaro::F_RPropriedadeRural;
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
