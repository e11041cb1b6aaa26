// Every text a clerk reads comes in the chosen language: the catalogues are complete and finished,
// and every window of the module, built in Spanish and in English, shows no caption, hint, tab,
// column title, item or title left as its Portuguese source, and asks the dispatcher for no text
// its catalogues lack. The report layouts' captions are held to the same. Windows built before the
// host hands the session's language over (the module's own dialogs are built when it loads) show
// that language all the same.

#include "ModuleWindows.h"
#include "RegistryFixture.h"
#include "accounting/U_ProcessarContabilizacaoInconsistencia.h"
#include "base/ModuleObjects.h"
#include "forms/U_Preview.h"
#include "forms/U_RelatorioExportar.h"
#include "module/ModuleLifecycle.h"
#include "module/U_Erro.h"
#include "monitoring/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "postalcode/U_CEP.h"
#include "postalcode/U_CepCadastro.h"
#include "postalcode/U_CepCadastroDetalhe.h"
#include "postalcode/U_Relatorio_Cep.h"
#include "registry/PropertyReportLayouts.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_RPropriedadeRural.h"
#include "search/C_FiltroGlobal.h"
#include "search/C_FiltroGlobal2.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "ui/DBLabel.h"
#include "ui/DBLookupComboBox.h"
#include "ui/LanguageDispatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QXmlStreamReader>

using namespace quaro;

namespace registry_test {
namespace {

// One message of a catalogue.
struct Entrada {
    QString contexto, fonte, traducao, tipo;
};

std::vector<Entrada> leCatalogo(const QString& caminho) {
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    std::vector<Entrada> entradas;
    QXmlStreamReader xml(&f);
    QString contexto;
    Entrada atual;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            contexto = xml.readElementText();
        } else if (xml.name() == u"message") {
            atual = Entrada{contexto, {}, {}, {}};
        } else if (xml.name() == u"source") {
            atual.fonte = xml.readElementText();
        } else if (xml.name() == u"translation") {
            atual.tipo = xml.attributes().value(QStringLiteral("type")).toString();
            atual.traducao = xml.readElementText();
            entradas.push_back(atual);
        }
    }
    EXPECT_FALSE(xml.hasError()) << caminho.toStdString() << ": " << xml.errorString().toStdString();
    return entradas;
}

// The catalogues of a language ("es", "en"): every <area>_<language>.ts of the module.
std::vector<Entrada> catalogos(const QString& idioma) {
    std::vector<Entrada> todas;
    const QDir pasta(QStringLiteral(QUARO_TRANSLATIONS_DIR));
    for (const QString& nome : pasta.entryList({QStringLiteral("*_") + idioma + QStringLiteral(".ts")})) {
        auto entradas = leCatalogo(pasta.filePath(nome));
        todas.insert(todas.end(), entradas.begin(), entradas.end());
    }
    return todas;
}

QChar mnemonico(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("(?<!&)&([^&\\s])"));
    const auto m = re.match(texto);
    return m.hasMatch() ? m.captured(1).at(0) : QChar();
}

QStringList marcadores(const QString& texto) {
    static const QRegularExpression re(QStringLiteral("%\\d"));
    QStringList lista;
    for (auto it = re.globalMatch(texto); it.hasNext();) lista << it.next().captured();
    lista.sort();
    return lista;
}

TEST(Catalogues, AreFinishedAndMatchTheirSources) {
    QSet<QString> chaves[2];
    int i = 0;
    for (const char* idioma8 : {"es", "en"}) {
        const QString idioma = QString::fromLatin1(idioma8);
        SCOPED_TRACE(idioma8);
        const auto entradas = catalogos(idioma);
        EXPECT_GT(entradas.size(), 500u);
        for (const Entrada& e : entradas) {
            const std::string onde = (e.contexto + QStringLiteral(": ") + e.fonte).toStdString();
            EXPECT_TRUE(e.tipo.isEmpty()) << onde << " is " << e.tipo.toStdString();
            EXPECT_FALSE(e.traducao.isEmpty()) << onde;
            EXPECT_EQ(mnemonico(e.fonte).isNull(), mnemonico(e.traducao).isNull())
                << onde << " -> " << e.traducao.toStdString() << ": an accelerator is kept, and only one";
            EXPECT_EQ(marcadores(e.fonte), marcadores(e.traducao))
                << onde << " -> " << e.traducao.toStdString();
            EXPECT_FALSE(chaves[i].contains(e.contexto + QChar(0) + e.fonte)) << onde << " twice";
            chaves[i].insert(e.contexto + QChar(0) + e.fonte);
        }
        ++i;
    }
    EXPECT_EQ(chaves[0], chaves[1]) << "Spanish and English hold the same texts";
}

// Texts a catalogue of the active language keeps as they are (codes such as "CEP", "&OK").
QSet<QString> iguaisNaTraducao(int idioma) {
    QSet<QString> iguais;
    for (const Entrada& e : catalogos(idioma == 2 ? QStringLiteral("es") : QStringLiteral("en")))
        if (e.traducao == e.fonte)
            iguais.insert(e.fonte);
    return iguais;
}

// Whether `texto` could legitimately read the same in every language: no lower-case letter
// (numbers, codes and abbreviations, the upper-case data of the registry) or kept as it is by the
// catalogue, alone or followed by such a part.
bool neutro(const QString& texto, const QSet<QString>& iguais) {
    static const QRegularExpression minuscula(QStringLiteral("\\p{Ll}"));
    if (!texto.contains(minuscula) || iguais.contains(texto))
        return true;
    // A kept text followed by a number or a code ("Total:" and its count).
    for (const QString& igual : iguais)
        if (texto.startsWith(igual) && !texto.mid(igual.size()).contains(minuscula))
            return true;
    return false;
}

using Textos = QMap<QString, QString>;  // where -> text

// Whether `w` is shown with `raiz`: no widget between them is hidden, except the pages of a tab or
// stack that are not in front.
bool mostrado(const QWidget* w, const QWidget* raiz) {
    for (; w != nullptr && w != raiz; w = w->parentWidget())
        if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr)
            return false;
    return true;
}

QString caminho(const QObject* o, const QObject* raiz) {
    QStringList partes;
    for (; o != nullptr && o != raiz; o = o->parent()) {
        QString nome = o->objectName();
        if (nome.isEmpty() && o->parent() != nullptr) {
            int n = 0;
            for (const QObject* irmao : o->parent()->children()) {
                if (irmao == o)
                    break;
                if (irmao->metaObject() == o->metaObject())
                    ++n;
            }
            nome = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('#') + QString::number(n);
        }
        partes.prepend(nome);
    }
    return partes.join(QLatin1Char('/'));
}

// The texts of `raiz` and of everything it holds (the windows it owns included): captions, hints,
// titles, tabs, column titles, list items and actions; never the values of data-aware controls.
Textos textosDe(QWidget& raiz) {
    Textos t;
    const QString base = QString::fromLatin1(raiz.metaObject()->className()) + QLatin1Char(':');
    const auto poe = [&](const QObject* o, const char* oque, const QString& texto) {
        if (!texto.trimmed().isEmpty())
            t.insert(base + caminho(o, &raiz) + QLatin1Char('.') + QLatin1String(oque), texto);
    };
    QList<QWidget*> widgets = raiz.findChildren<QWidget*>();
    widgets.prepend(&raiz);
    for (QWidget* w : widgets) {
        if (!mostrado(w, &raiz))
            continue;
        poe(w, "toolTip", w->toolTip());
        if (w->isWindow())
            poe(w, "windowTitle", w->windowTitle());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            poe(w, "text", b->text());
        if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && qobject_cast<ui::DBLabel*>(w) == nullptr)
            poe(w, "text", l->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            poe(w, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            poe(w, "placeholder", e->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                poe(w, qPrintable(QStringLiteral("tab%1").arg(i)), tabs->tabText(i));
        if (auto* c = qobject_cast<QComboBox*>(w);
            c != nullptr && qobject_cast<ui::DBLookupComboBox*>(w) == nullptr)
            for (int i = 0; i < c->count(); ++i)
                poe(w, qPrintable(QStringLiteral("item%1").arg(i)), c->itemText(i));
        // The titles of the columns a grid shows (its header views list the same titles).
        if (auto* v = qobject_cast<QTableView*>(w); v != nullptr && v->model() != nullptr)
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (!v->isColumnHidden(c))
                    poe(w, qPrintable(QStringLiteral("column%1").arg(c)),
                        v->model()->headerData(c, Qt::Horizontal).toString());
    }
    for (QAction* a : raiz.findChildren<QAction*>()) {
        poe(a, "text", a->text());
        if (auto* m = a->menu())
            poe(m, "title", m->title());
    }
    return t;
}

// The texts of `emOutro` still equal to those of `emPortugues` at the same place, unless neutral.
QStringList semTraducao(const Textos& emPortugues, const Textos& emOutro, const QSet<QString>& iguais) {
    QStringList faltam;
    for (auto it = emOutro.cbegin(); it != emOutro.cend(); ++it)
        if (emPortugues.value(it.key()) == it.value() && !neutro(it.value(), iguais))
            faltam << it.key() + QStringLiteral(" = \"") + it.value() + QLatin1Char('"');
    return faltam;
}

// The captions and titles of a report definition.
Textos textosDe(const report::ReportDefinition& d, const QString& nome) {
    Textos t;
    t.insert(nome + QStringLiteral(":title"), d.title);
    const auto banda = [&](const report::Band& b) {
        for (const report::Element& e : b.elements)
            if (!e.text.trimmed().isEmpty())
                t.insert(nome + QLatin1Char(':') + b.name + QLatin1Char('/') + e.name, e.text);
    };
    for (const auto* b : {&d.titleBand, &d.pageHeader, &d.columnHeader, &d.summary, &d.pageFooter})
        if (b->has_value())
            banda(**b);
    for (const report::Group& g : d.groups) {
        banda(g.header);
        banda(g.footer);
    }
    banda(d.detail);
    return t;
}

class TranslationTest : public RegistryTest {
protected:
    // Every window and report of the module built in the active language, by where each text is.
    Textos tudo() {
        Textos t;
        const auto junta = [&](const Textos& outros) { t.insert(outros); };
        naNova([&](TF_PropriedadeRuralDetalhe&, db::Query&) { junta(textosDe(*janela)); });
        janela.reset();
        for (const auto& w : outrasJanelas()) junta(textosDe(*w));
        for (int layout = 1; layout <= 3; ++layout) {
            report::ReportDefinition d;
            montaRelatorioPropriedades(d, layout);
            junta(textosDe(d, QStringLiteral("RelatorioPropriedades%1").arg(layout)));
        }
        TF_Relatorio_Cep cep(nullptr, nullptr);
        junta(textosDe(cep.definition(), QStringLiteral("F_Relatorio_Cep")));
        return t;
    }
};

TEST_F(TranslationTest, EveryWindowAndReportShowsItsTextsInSpanishAndEnglish) {
    ui::languageDispatcher().setLanguage(1);
    const Textos emPortugues = tudo();
    EXPECT_GT(emPortugues.size(), 600);
    for (const int idioma : {2, 3}) {
        SCOPED_TRACE(idioma);
        ui::languageDispatcher().setLanguage(idioma);
        ui::languageDispatcher().clearMissingTexts();
        const Textos traduzidos = tudo();
        EXPECT_EQ(traduzidos.keys(), emPortugues.keys()) << "the same texts in every language";
        const QStringList faltam = semTraducao(emPortugues, traduzidos, iguaisNaTraducao(idioma));
        EXPECT_TRUE(faltam.isEmpty()) << "left in Portuguese:\n"
                                      << faltam.join(QLatin1Char('\n')).toStdString();
        const QStringList semCatalogo = ui::languageDispatcher().missingTexts();
        EXPECT_TRUE(semCatalogo.isEmpty()) << "not in the catalogues:\n"
                                           << semCatalogo.join(QLatin1Char('\n')).toStdString();
    }
    ui::languageDispatcher().setLanguage(1);
}

// The module's own dialogs, built when it loads, and every other window built before the language
// changes, read after the host's hand-off (or the change) in the session's language.
class HandOffTranslationTest : public TranslationTest {
protected:
    // The texts of the module's dialogs and of `outras`, the module's dialogs under their own names.
    static Textos textosDoModulo(const std::vector<std::unique_ptr<QWidget>>& outras, QWidget& navegacao) {
        Textos t;
        const QList<QWidget*> doModulo{F_PesquisaGlobal.data(), F_PesquisaGlobal2.data(),
                                       F_PesquisaGlobal5.data(), F_PesquisaGlobal5Report.data(),
                                       F_Erro.data()};
        for (QWidget* w : doModulo) {
            const Textos deste = textosDe(*w);
            for (auto it = deste.cbegin(); it != deste.cend(); ++it)
                t.insert(QStringLiteral("modulo/") + it.key(), it.value());
        }
        for (const auto& w : outras) t.insert(textosDe(*w));
        t.insert(textosDe(navegacao));
        return t;
    }
};

TEST_F(HandOffTranslationTest, WindowsBuiltBeforeTheHostHandsTheLanguageOverShowThatLanguage) {
    ui::languageDispatcher().setLanguage(1);
    Textos emPortugues;
    {
        const auto outras = outrasJanelas();
        janela = abreJanela();
        emPortugues = textosDoModulo(outras, *janela);
        janela.reset();
    }
    for (const int idioma : {2, 3}) {
        SCOPED_TRACE(idioma);
        // The host starts the module, then hands its session over with the clerk's language.
        quaro::LibExit();
        ui::languageDispatcher().setLanguage(1);
        database.exec(QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) "
                                     "values ('*BDE*LANGUAGE', :c, 1)"),
                      {{QStringLiteral("c"), QString::number(idioma)}});
        quaro::CarregaModulo();
        quaro::DBSync(database.handle());
        ASSERT_EQ(ui::languageDispatcher().language(), idioma);
        // Every other window built in Portuguese too, then the language changes under it.
        ui::languageDispatcher().setLanguage(1);
        const auto outras = outrasJanelas();
        janela = abreJanela();
        ui::languageDispatcher().setLanguage(idioma);
        ui::languageDispatcher().clearMissingTexts();
        const Textos traduzidos = textosDoModulo(outras, *janela);
        janela.reset();
        QStringList soNumOuNoOutro;
        for (const QString& onde : emPortugues.keys())
            if (!traduzidos.contains(onde))
                soNumOuNoOutro << QStringLiteral("only in Portuguese: ") + onde;
        for (const QString& onde : traduzidos.keys())
            if (!emPortugues.contains(onde))
                soNumOuNoOutro << QStringLiteral("only translated: ") + onde;
        EXPECT_TRUE(soNumOuNoOutro.isEmpty()) << "the same texts in every language:\n"
                                              << soNumOuNoOutro.join(QLatin1Char('\n')).toStdString();
        const QStringList faltam = semTraducao(emPortugues, traduzidos, iguaisNaTraducao(idioma));
        EXPECT_TRUE(faltam.isEmpty()) << "left in Portuguese:\n"
                                      << faltam.join(QLatin1Char('\n')).toStdString();
        const QStringList semCatalogo = ui::languageDispatcher().missingTexts();
        EXPECT_TRUE(semCatalogo.isEmpty()) << "not in the catalogues:\n"
                                           << semCatalogo.join(QLatin1Char('\n')).toStdString();
    }
    ui::languageDispatcher().setLanguage(1);
}

}  // namespace
}  // namespace registry_test
