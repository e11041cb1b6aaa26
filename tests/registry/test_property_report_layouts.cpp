// The three layouts of the rural property report, read from the page model the preview shows:
// producer ranges and their range line, empty city, state and distance, groups kept on one page or
// starting new pages, route and observation texts pushing the block down, and the PDF of the full
// layout read back with pdftotext.

#include "PropertyReportFixture.h"
#include "ReferencePages.h"
#include "ui/LanguageDispatcher.h"

namespace registry_test {
namespace {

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
            // A report without pages would pass the loop over its pages unnoticed, so an empty
            // model ends the test here.
            ASSERT_GT(m.pageCount(), 0) << "layout " << layout;
            EXPECT_EQ(textos(m, n::pecuarista), c.pecuaristas) << "layout " << layout;
            for (const report::Page& p : m.pages()) {
                ASSERT_NE(p.first(n::intervalo), nullptr);
                EXPECT_EQ(p.first(n::intervalo)->text, QString::fromUtf8(c.intervalo));
                EXPECT_EQ(p.first(n::usuario)->text, QStringLiteral("QUARO"));
                EXPECT_EQ(p.first(n::pagina)->text, QString::number(p.number));
                // The time of printing changes from run to run, so only its form is checked: three
                // pairs of digits with slashes, a blank, then two pairs with a colon.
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

// A property stays in the report when its postal code or its distance leads to no row; just the
// cells that come from there are empty. The added property 601 gives ZULMIRA SEM CEP a postal code
// with no match, beside property 600, which has none.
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
        // `value` gives an empty string for a key that is not there, so the size is checked first:
        // the four columns must be present before their emptiness means anything.
        ASSERT_EQ(l.size(), 4) << nome;
        EXPECT_EQ(l.value(QStringLiteral("Cidade")), QString()) << nome;
        EXPECT_EQ(l.value(QStringLiteral("UF")), QString()) << nome;
        EXPECT_EQ(l.value(QStringLiteral("Distancia KM")), QString()) << nome;
    }
    // The block of layout 2 shows the missing distances empty too, each of the three.
    const report::PageModel bloco = visualiza(kZulmira, kZulmira, 2);
    // Two empty strings are expected, one for each property of the producer: the elements are on
    // the page and hold no text. An empty list would mean that they were not drawn at all.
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
    // Two groups of 158 mm would need 316 mm, more than the 243.5 mm of a page, so BRUNO moves.
    // CAIO's 80 lines alone take 296 mm. Below BRUNO 85.5 mm are left, enough for the heading and
    // some 20 lines, and the other 60 take 222 mm on page 3; hence three pages.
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
    // The split between the two pages depends on the line height, so the sum is checked: no line
    // is lost or printed twice at the break.
    EXPECT_EQ(nomesNaPagina(1, QStringLiteral("CAIO")) + nomesNaPagina(2, QStringLiteral("CAIO")), 80);
    EXPECT_GT(nomesNaPagina(1, QStringLiteral("CAIO")), 0) << "a group no page can hold starts where it is";
    EXPECT_EQ(m.page(1).named(n::pecuarista).size(), 2u);
    // Each group ends with its rule; the column captions head every page.
    EXPECT_EQ(m.page(0).named(n::fimDoGrupo).size(), 1u);
    for (const report::Page& p : m.pages())
        EXPECT_EQ(p.first(n::legenda(QStringLiteral("Distancia KM")))->text, QStringLiteral("Distância KM"));
    nadaAbaixoDoRodape(m);
}

// Both layouts break the page before a producer, so a page has one heading at most. ANA MARIA,
// code 140, is added to show the order: she comes first, ahead of code 100, as the producers go by
// name and not by code.
TEST_F(PropertyReportTest, LayoutsTwoAndThreeStartEachProducerOnANewPage) {
    produtorComPropriedades(40, 140, QStringLiteral("ANA MARIA"), 4);
    for (int layout : {2, 3}) {
        const report::PageModel m = visualiza(0, 0, layout);
        QStringList primeiros;
        for (const report::Page& p : m.pages()) {
            const auto cabecalhos = p.named(n::pecuarista);
            ASSERT_LE(cabecalhos.size(), 1u) << "page " << p.number;
            // A producer whose properties need more than one page goes on without a second
            // heading, so a page without one is no failure.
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
        // Eight rules for eight properties: four of ANA MARIA, two of JOAO DA SILVA and one each
        // of MARIA INATIVA and ZULMIRA SEM CEP.
        EXPECT_EQ(textos(m, n::fimDoRegistro).size(), 8u) << "one closing rule per property";
        nadaAbaixoDoRodape(m);
    }
}

// The elements below the route have no fixed place: a long route moves the observation down, and a
// long observation moves the rows under it. The test follows that chain from the route to the
// closing rule, comparing the bottom of one element with the top of the next.
TEST_F(PropertyReportTest, LongRouteAndObservationPushTheRowsBelowThemDown) {
    const QString roteiro = QStringLiteral(
                                "Saindo pela rodovia BR-163, seguir ao norte e entrar na estrada "
                                "vicinal depois da ponte. ")
                                .repeated(12);
    const QString observacao =
        QStringLiteral("Curral reformado em 2023, acesso difícil em época de chuva. ").repeated(14);
    // Property A is the first of its producer by name, so its block opens page 1 and `first` finds
    // its elements rather than those of the second property.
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
        // The small tolerance lets two elements touch: edges reached by different sums can differ
        // in the last digits.
        EXPECT_GE(obs->rect.top(), rot->rect.bottom() - 1e-6);
        EXPECT_GE(legenda("Observação")->rect.top(), rot->rect.bottom() - 1e-6);
        EXPECT_GE(legenda("ALIQUOTA_FUNRURAL")->rect.top(), obs->rect.bottom() - 1e-6);
        // The last row of the block differs by layout: layout 3 goes on to the
        // DESTINO_ANIMAL_MORTO row, layout 2 ends with the NUMERO_CAR row.
        EXPECT_GE(p.first(n::fimDoRegistro)->rect.top(),
                  legenda(layout == 3 ? "DESTINO_ANIMAL_MORTO" : "NUMERO_CAR")->rect.bottom() - 1e-6);
        // No two texts of the page overlap.
        std::vector<const report::Primitive*> textosDaPagina;
        // Empty texts are left out: they print nothing, so they cannot cover another. The pointers
        // stay valid because the model `m` lives until the end of this pass.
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
        // With texts this long the second property may move to the next page; the check applies
        // only when both are on this one.
        if (nomes.size() > 1) {
            EXPECT_GT(nomes[1]->rect.top(), p.first(n::fimDoRegistro)->rect.top());
        }
        nadaAbaixoDoRodape(m);
    }
}

// Unlike the tests that read the page model, this one checks what ends up in the file. Stored
// flags and letters have to come out as the text that stands for them: 1 as "Sim", 0 as "Não",
// tipos_rocada 'E' as "Mecânica", and destino_animal_morto 'O' joined to its free text as "Outros
// - COMPOSTAGEM".
TEST_F(PropertyReportTest, APdfOfLayoutThreeHoldsEveryCaptionAndEveryValueOfAProperty) {
    // Numbers are stored with a point and printed with a comma, 350.25 as "350,25" and 1.5 as
    // "1,5"; latitude and longitude are stored as text and keep their point. The city comes from
    // the postal code: 79800-010 gives DOURADOS, MS.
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
    // The last two numbers are the two distances, printed as 42 and 8 and added up to 50.
    database.exec(
        QStringLiteral("insert into quaro_pec.propriedade_rural_distancia values (901, 600, 1, 42, 8)"));
    relatorio->edtPecuaristaInicial->setValue(kZulmira);
    relatorio->edtPecuaristaFinal->setValue(kZulmira);
    // The export is called directly, so the query is reopened by hand once the codes and the
    // updates are in place; rows read earlier would show neither.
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
    // Here the range line has one blank after the colon, where the page model holds three, because
    // runs of blanks were joined above.
    for (const char* v : valores) EXPECT_TRUE(texto.contains(QString::fromUtf8(v))) << v;
    // The loops above find a text anywhere in the file, and "Sim" and "Não" stand in many places;
    // these two checks tie a flag to its own caption: habilitado_ue = 1 and embarcadouro = 0.
    EXPECT_TRUE(texto.contains(QStringLiteral("Habilitada U.E.: Sim"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Embarcadouro: Não")));
}

// The language matters while the report is drawn: the page model keeps the finished texts, so it
// can be read after the language has been set back.
TEST_F(PropertyReportTest, ReadsInTheClerksLanguageCaptionsAndTheValuesItsStatementWrites) {
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Spanish);
    const report::PageModel m = visualiza(kZulmira, kZulmira, 3);
    // The dispatcher is shared by the whole program. Setting Portuguese back before the first
    // assertion matters, because a failed ASSERT leaves the test at once and the tests after it
    // would run in Spanish.
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Portuguese);
    ASSERT_GT(m.pageCount(), 0);
    const report::Page& p = m.pages().front();
    const auto texto = [&](const QString& nome) {
        const auto* e = p.first(nome);
        return e != nullptr ? e->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(texto(n::titulo), QStringLiteral("Establecimientos rurales - Toda la información"));
    EXPECT_EQ(texto(n::intervalo),
              QStringLiteral("Ganadero :   130 - ZULMIRA SEM CEP hasta 130 - ZULMIRA SEM CEP"));
    EXPECT_EQ(texto(n::legenda(QStringLiteral("HABILITADO_UE"))), QStringLiteral("Habilitada U.E.:"));
    EXPECT_EQ(texto(n::valor(QStringLiteral("HABILITADO_UE"))), QStringLiteral("No"));
    EXPECT_EQ(texto(n::valor(QStringLiteral("TIPO_ESTABELECIMENTO"))), QStringLiteral("Cría"));
    EXPECT_EQ(texto(n::valor(QStringLiteral("Nome_Propriedade"))), QStringLiteral("ESTANCIA SEM ENDERECO"))
        << "data stays as it is";
}

// Each layout's pages, element by element, against its reference: a band that moves or a column
// that runs into its neighbour shows in the diff.
TEST_F(PropertyReportTest, ReferencePagesOfTheThreeLayouts) {
    for (int layout = 1; layout <= 3; ++layout) {
        SCOPED_TRACE(layout);
        // The layout number picks the reference file, one for each layout. The time of printing is
        // named last, as it changes from run to run and could not match a stored page.
        testing_support::expectReferencePages(
            visualiza(0, 0, layout),
            QStringLiteral("registry/reference-pages/property-report-layout-%1.pages").arg(layout),
            {n::emissao});
    }
}

}  // namespace
}  // namespace registry_test
