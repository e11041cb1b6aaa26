// The identifiers and coordinates of a property in the detail window: a verdict beside each
// checked field on leaving it (no dialog), "&Grava" asking once before saving values that fail a
// confirmed rule, the monitoring button refusing a CAR that fails its checks with nothing written,
// and the map of the point against the municipal seats.

#include "RegistryFixture.h"
#include "db/Query.h"
#include "registry/CoordinateMap.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "ui/DBEdit.h"
#include "ui/LanguageDispatcher.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace quaro;

namespace registry_test {
namespace {

// Works through property A's detail window (row 500) and checks both what is shown and what is
// stored. digita enters a value and leaves the field, the window puts its verdict in the label
// beside it, and cor tells how that verdict is ranked: red for a failed check, green for a pass,
// amber for an unconfirmed rule. A click on B_Grava then takes the answers queued on the desk
// beforehand, and gravado reads the row back from the database.
const QString kChave = QStringLiteral("3457E7D71CFC4DAAB29587924CE28F7B");
// Property A's postal code is of Campo Grande/MS (5002704), seat -20.4486, -54.6295.
const QString kCarValido = QStringLiteral("MS-5002704-") + kChave;
// Differs from the valid CAR in the state prefix alone, so the only thing that can fail is the
// match between state and municipality.
const QString kCarDeGoias = QStringLiteral("GO-5002704-") + kChave;

// Types into a field of the window and leaves it for the next one, as the clerk does.
void digita(TF_PropriedadeRuralDetalhe& d, ui::DBEdit* campo, const QString& texto) {
    // The fields are on this page, and a widget on a hidden page cannot hold the keyboard focus,
    // so leaving it would trigger nothing.
    d.PageControl1->setCurrentWidget(d.TabSheet3);
    campo->setFocus();
    // Selecting and deleting clears the stored value first; otherwise the new text would be added
    // to it.
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Return);  // Enter moves to the next control
    // Lets events posted by the change of focus run before the caller reads a verdict.
    QApplication::processEvents();
}

// A label draws its text in the WindowText role, so this is the colour the clerk sees.
QColor cor(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

const QColor kVermelho(200, 0, 0), kVerde(0, 128, 0);

class IdentifiersDetailTest : public RegistryTest {
protected:
    // Property A's detail window, failing when the steps did not run in it.
    void naPropriedadeA(const PassosNoDetalhe& passos) {
        // The expectations live inside the callback, so without this flag a window that never
        // opened would let a test pass with nothing checked.
        bool rodou = false;
        noDetalheDaPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha) {
            rodou = true;
            passos(d, linha);
        });
        EXPECT_TRUE(rodou) << "the detail window did not open";
    }
    // Counts over all messages the desk still holds, so the figure is cumulative: one question
    // answered No and another answered Yes give 2.
    int confirmacoes() const {
        int n = 0;
        for (const auto& m : desk.messages) n += m.kind == ui::MessageKind::Confirmation ? 1 : 0;
        return n;
    }
    // Reads the table and not the window, so it shows what was really saved. The column name is
    // joined into the statement as text, so pass a fixed name.
    QVariant gravado(const char* coluna) {
        return scalar(QStringLiteral("select ") + QString::fromLatin1(coluna) +
                      QStringLiteral(" from quaro_pec.propriedade_rural where id_propriedade_rural = 500"));
    }
};

TEST_F(IdentifiersDetailTest, ACarOfTheWrongStateShowsItsVerdictAndSavingAsksOnce) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        digita(d, d.DBEdit17, kCarDeGoias);
        EXPECT_EQ(d.lblVereditoCAR->text(),
                  QStringLiteral("a UF GO não confere com o município 5002704, que é de MS"));
        EXPECT_EQ(cor(d.lblVereditoCAR), kVermelho);
        EXPECT_TRUE(desk.messages.empty()) << "a verdict, not a dialog";

        // The answer has to be queued before the click, because the question is asked and answered
        // inside it.
        desk.queueAnswer(ui::Answer::No);
        d.B_Grava->click();
        ASSERT_EQ(confirmacoes(), 1);
        EXPECT_TRUE(desk.messages.back().text.contains(QStringLiteral("CAR: a UF GO não confere")))
            << desk.messages.back().text.toStdString();
        EXPECT_TRUE(d.isVisible()) << "No keeps the window open";
        EXPECT_TRUE(gravado("numero_car").isNull());

        // A No is not remembered: the same value is asked about again, which brings the count to
        // 2.
        desk.queueAnswer(ui::Answer::Yes);
        d.B_Grava->click();
        EXPECT_EQ(confirmacoes(), 2);
        EXPECT_EQ(gravado("numero_car").toString(), kCarDeGoias) << "stored as typed";
        // Zero here means that no question came up beyond the two that had a queued answer.
        EXPECT_EQ(desk.unscriptedQuestions, 0);
    });
}

TEST_F(IdentifiersDetailTest, OnceConfirmedASaveRefusedForAnotherReasonDoesNotAskAgain) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query& linha) {
        // The typed check digit is 0 where 9 is expected, so saving has to ask first.
        digita(d, d.DBEdit11, QStringLiteral("1234567-0"));
        EXPECT_EQ(d.lblVereditoNIRF->text(), QStringLiteral("o dígito verificador seria 9"));
        // Emptying the district in the row itself gives the save a second reason to fail, one that
        // comes up only after the question has been answered.
        linha.fieldByName(QStringLiteral("Bairro")).setValue(QString());
        desk.queueAnswer(ui::Answer::Yes);
        d.B_Grava->click();  // confirmed, then refused by the district check
        EXPECT_EQ(confirmacoes(), 1);
        // Still null although the answer was Yes: the refusal left nothing half written.
        EXPECT_TRUE(gravado("nirf").isNull());
        linha.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("ZONA RURAL"));
        // No answer is queued this time, since the earlier Yes still holds for the unchanged NIRF.
        d.B_Grava->click();
        EXPECT_EQ(confirmacoes(), 1) << "the same values are not asked about twice";
        EXPECT_EQ(gravado("nirf").toString(), QStringLiteral("1234567-0"));
    });
}

TEST_F(IdentifiersDetailTest, AValidCarNirfAndPointSaveWithoutAQuestion) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        // The check accepts lower case, and the save keeps it: the stored value below is compared
        // in lower case too.
        digita(d, d.DBEdit17, kCarValido.toLower());
        EXPECT_EQ(d.lblVereditoCAR->text(), QStringLiteral("CAR válido (Campo Grande/MS)"));
        EXPECT_EQ(cor(d.lblVereditoCAR), kVerde);
        digita(d, d.DBEdit11, QStringLiteral("0.000.001-9"));
        EXPECT_EQ(d.lblVereditoNIRF->text(), QStringLiteral("NIRF válido"));
        // The check digits do not match here, yet the save further down asks nothing, because a
        // rule that is not confirmed never leads to a question.
        digita(d, d.DBEdit12, QStringLiteral("950.041.123.455-4"));
        EXPECT_EQ(d.lblVereditoINCRA->text(),
                  QStringLiteral("dígitos verificadores não conferem, seriam 155 (regra não confirmada)"));
        EXPECT_EQ(cor(d.lblVereditoINCRA), QColor(184, 110, 0)) << "an unconfirmed rule only warns";
        // Two notations are read: 20°30' S is -(20 + 30/60) = -20.5, and the decimal comma in
        // -54,60 gives -54.6.
        digita(d, d.DBEdit14, QStringLiteral("20°30'00\" S"));
        digita(d, d.DBEdit15, QStringLiteral("-54,60"));
        EXPECT_EQ(d.lblVereditoLatitude->text(), QStringLiteral("-20.500000°"));
        // Only the start and the end of the text are compared, which leaves the computed distance
        // between them open.
        EXPECT_TRUE(d.lblVereditoLongitude->text().startsWith(QStringLiteral("-54.600000° · a ")) &&
                    d.lblVereditoLongitude->text().endsWith(QStringLiteral(" km da sede de Campo Grande/MS")))
            << d.lblVereditoLongitude->text().toStdString();
        d.B_Grava->click();
        EXPECT_EQ(confirmacoes(), 0);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(gravado("numero_car").toString(), kCarValido.toLower()) << "stored as typed";
        EXPECT_EQ(gravado("incra").toString(), QStringLiteral("950.041.123.455-4"));
    });
}

TEST_F(IdentifiersDetailTest, SwappedCoordinatesAreNamedBesideBothFieldsAndOnTheMap) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        // These are the coordinates of the seat of Campo Grande entered the wrong way round, so
        // exchanging them gives a point inside the property's own municipality.
        digita(d, d.DBEdit14, QStringLiteral("-54.6295"));
        digita(d, d.DBEdit15, QStringLiteral("-20.4486"));
        const QString trocadas =
            QStringLiteral("latitude e longitude parecem trocadas; seriam -20.448600° e -54.629500°");
        // The swap concerns the pair, so both labels carry the same sentence, including the one of
        // the field that was left first.
        EXPECT_EQ(d.lblVereditoLatitude->text(), trocadas);
        EXPECT_EQ(d.lblVereditoLongitude->text(), trocadas);
        EXPECT_EQ(cor(d.lblVereditoLongitude), kVermelho);
        EXPECT_EQ(d.mapaCoordenadas->municipio(), 5002704);
        ASSERT_TRUE(d.mapaCoordenadas->ponto().has_value());
        // The map keeps the latitude as typed, in y; the suggested exchange is only worded in the
        // verdict and not applied to the point.
        EXPECT_DOUBLE_EQ(d.mapaCoordenadas->ponto()->y(), -54.6295);
        EXPECT_TRUE(desk.messages.empty());
        // A lost minus sign is named with what the value should be.
        digita(d, d.DBEdit15, QStringLiteral("54.6295"));
        // With the latitude right again, only the sign of the longitude is wrong: 54.6295 is
        // answered with -54.629500, and the latitude label drops the swap message.
        digita(d, d.DBEdit14, QStringLiteral("-20.4486"));
        EXPECT_EQ(d.lblVereditoLongitude->text(),
                  QStringLiteral("longitude sem o sinal de menos; seria -54.629500°"));
        EXPECT_EQ(d.lblVereditoLatitude->text(), QStringLiteral("-20.448600°"));
    });
}

TEST_F(IdentifiersDetailTest, TheVerdictsFollowTheWindowsLanguage) {
    // Set before the window opens, so the verdicts are worded in English from the start.
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::English);
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        digita(d, d.DBEdit14, QStringLiteral("-54.6295"));
        digita(d, d.DBEdit15, QStringLiteral("-20.4486"));
        EXPECT_EQ(
            d.lblVereditoLongitude->text(),
            QStringLiteral("latitude and longitude seem swapped; would be -20.448600° and -54.629500°"));
        digita(d, d.DBEdit17, kCarDeGoias);
        EXPECT_EQ(d.lblVereditoCAR->text(),
                  QStringLiteral("state GO does not match municipality 5002704, which is in MS"));
    });
    // The dispatcher is shared by the whole process, so Portuguese must be put back or tests that
    // compare Portuguese texts would fail after this one.
    ui::languageDispatcher().setLanguage(ui::LanguageDispatcher::Portuguese);
}

TEST_F(IdentifiersDetailTest, StoredIdentifiersShowTheirVerdictsWhenTheWindowOpens) {
    // Written straight to the table before the window exists, so the verdicts checked below come
    // from loading the row and not from leaving a field. The longitude lacks its minus sign.
    database.exec(
        QStringLiteral("update quaro_pec.propriedade_rural set numero_car = '") + kCarDeGoias +
        QStringLiteral("', latitude = '-20.4', longitude = '54.6' where id_propriedade_rural = 500"));
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        EXPECT_TRUE(d.lblVereditoCAR->text().startsWith(QStringLiteral("a UF GO")));
        EXPECT_TRUE(
            d.lblVereditoLongitude->text().startsWith(QStringLiteral("longitude sem o sinal de menos")));
        EXPECT_TRUE(d.mapaCoordenadas->ponto().has_value());
    });
}

TEST_F(IdentifiersDetailTest, TheMonitoringButtonRefusesAnInvalidOrMissingCarAndWritesNothing) {
    // One CAR for each way to be refused: a state that contradicts the municipality, a key of the
    // wrong form, and none at all.
    const struct {
        QString car;
        QString motivo;
    } casos[] = {
        {kCarDeGoias, QStringLiteral("O CAR da propriedade é inválido: a UF GO não confere")},
        {QStringLiteral("MS-5002704-AAAA"),
         QStringLiteral("O CAR da propriedade é inválido: formato inválido")},
        {QString(), QStringLiteral("O CAR da propriedade não foi informado.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.car.toStdString());
        // The empty case is bound as a null value, so the column holds NULL and the missing CAR
        // message is the one expected.
        database.exec(QStringLiteral("update quaro_pec.propriedade_rural set numero_car = :1 where "
                                     "id_propriedade_rural = 500"),
                      {{QStringLiteral("1"), caso.car.isEmpty() ? QVariant() : QVariant(caso.car)}});
        naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
            d.PageControl1->setCurrentWidget(d.tabHistoricoMonitoramento);
            // Taken just before the click, so windows already recorded on the desk do not count
            // against the button.
            const size_t antes = desk.modalRuns.size();
            d.btnIntegracaoNicePlanet->click();
            // Stops these steps when nothing was shown, since back() on an empty list is
            // undefined.
            ASSERT_FALSE(desk.messages.empty());
            EXPECT_EQ(desk.messages.back().kind, ui::MessageKind::Warning);
            EXPECT_TRUE(
                desk.messages.back().text.startsWith(QStringLiteral("Monitoramento não solicitado.\n")));
            EXPECT_TRUE(desk.messages.back().text.contains(caso.motivo))
                << desk.messages.back().text.toStdString();
            EXPECT_EQ(desk.modalRuns.size(), antes) << "no priority window: nothing is asked of the service";
        });
        // Neither an order nor a log entry exists, so the refusal came before the first write.
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.ordem_compra_monitoramento")), 0);
        EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_mat.integracao_log")), 0);
        // Drops the fixture's window, so the next case does not go on with one opened before its
        // own update.
        janela.reset();
    }
}

TEST_F(IdentifiersDetailTest, TheMapDrawsTheSeatsTheMunicipalitysSeatAndThePoint) {
    naPropriedadeA([&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
        digita(d, d.DBEdit14, QStringLiteral("-16.6864"));  // Goiânia, far from Campo Grande
        digita(d, d.DBEdit15, QStringLiteral("-49.2643"));
        // The property belongs to MS, so a point that falls in GO is reported by naming that
        // state.
        EXPECT_TRUE(d.lblVereditoLongitude->text().contains(QStringLiteral("o ponto parece estar em GO")))
            << d.lblVereditoLongitude->text().toStdString();
        registry::CoordinateMap& mapa = *d.mapaCoordenadas;
        // The size is fixed before the picture is taken, because posicao must give positions for
        // the same size as the image.
        mapa.resize(230, 230);
        const QImage imagem = mapa.grab().toImage();
        // Whether a pixel next to where a place falls has the colour.
        const auto pinta = [&](double lat, double lon, const QColor& esperada) {
            // The position is rounded to a whole pixel, so the 3 by 3 pixels around it are
            // searched and a marker drawn one pixel off is still found.
            const QPoint centro = mapa.posicao(lat, lon).toPoint();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (imagem.pixelColor(centro + QPoint(dx, dy)) == esperada)
                        return true;
            return false;
        };
        // Three kinds of seat are told apart by colour: green for the property's own municipality,
        // blue for others in its state, grey for the rest.
        EXPECT_TRUE(pinta(-20.4486, -54.6295, QColor(0, 140, 0))) << "the seat of Campo Grande";
        EXPECT_TRUE(pinta(-16.6864, -49.2643, QColor(220, 0, 0))) << "the property's point";
        // A seat of São Paulo state: grey; one of Mato Grosso do Sul (the property's state): blue.
        EXPECT_TRUE(pinta(-23.5329, -46.6395, QColor(175, 175, 175)));
        EXPECT_TRUE(pinta(-22.2231, -54.812, QColor(40, 90, 200)));
        // The same São Paulo seat must not be blue as well, which shows that the colour depends on
        // the state and that no blue seat lies close enough to confuse the search.
        EXPECT_FALSE(pinta(-23.5329, -46.6395, QColor(40, 90, 200)));
    });
}

}  // namespace
}  // namespace registry_test
