/*
 * Builds the animals table, and drives it through a list window whose buttons hand work to one
 * record window. A test calls criaTabela first, because the list's SQL reads and writes that
 * table. The list sets up the query with its select, its three write statements and the ID given
 * to a new record. New, change and delete then pass that same query to the record window, which
 * binds its edits when it is shown.
 */
#pragma once
// A small list/record pair derived from the templates as a module window would be: a list of
// animals over a test table, and its record window. The table refuses a negative weight and an
// empty name (so a save can fail) and the delete of animal 99 (so a delete can fail).

#include "TestDatabase.h"
#include "db/Query.h"
#include "forms/C_DetailGrid5.h"
#include "forms/C_EntryGrid5.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"

#include <QVBoxLayout>

namespace exemplo {

// Call once for each database: the CREATE statements have no IF NOT EXISTS, so a second call
// fails. The quoted name is a single identifier with a dot inside it. A weight of 0 or NULL passes
// the CHECK; -1 does not.
inline void criaTabela(testing_support::TestDatabase& database) {
    database.session().executeNative(QStringLiteral(
        "CREATE TABLE \"QUARO.TESTE_ANIMAL\" (ID NUMERIC NOT NULL PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, "
        "NASCIMENTO DATE, PESO NUMERIC CHECK (PESO >= 0));"
        "CREATE TRIGGER \"QUARO.TESTE_ANIMAL_PROTEGIDO\" BEFORE DELETE ON \"QUARO.TESTE_ANIMAL\" WHEN OLD.ID "
        "= 99 "
        "BEGIN SELECT RAISE(ABORT, 'ORA-02292: integrity constraint violated - child record found'); END;"));
}

class TF_AnimalDetalhe : public quaro::TF_DetailGrid5 {
public:
    explicit TF_AnimalDetalhe(QWidget* owner) : TF_DetailGrid5(owner, "TF_AnimalDetalhe") {
        setWindowTitle(QStringLiteral("Animal"));
        auto* layout = new QVBoxLayout(content());
        EditNome = new ui::DBEdit(content());
        EditNome->setDataField(QStringLiteral("NOME"));
        EditPeso = new ui::DBEdit(content());
        EditPeso->setDataField(QStringLiteral("PESO"));
        GradeVacinas = new ui::DBGrid(content());
        GradeVacinas->setReadOnly(false);
        layout->addWidget(EditNome);
        layout->addWidget(EditPeso);
        layout->addWidget(GradeVacinas);
        FirstTabField = EditNome;
    }
    // Binds the edits before the base FormShow runs, so whatever that does finds them already
    // attached to MainTable.
    void FormShow() override {
        EditNome->setDataSource(MainTable);
        EditPeso->setDataSource(MainTable);
        TF_DetailGrid5::FormShow();
    }

    ui::DBEdit* EditNome;
    ui::DBEdit* EditPeso;
    ui::DBGrid* GradeVacinas;
};

class TF_ListaAnimais : public quaro::TF_EntryGrid5 {
public:
    explicit TF_ListaAnimais(QWidget* owner = nullptr) : TF_EntryGrid5(owner, "TF_ListaAnimais") {
        setWindowTitle(QStringLiteral("Animais"));
        // The two marker lines are plain SQL comments, so the statement runs as it stands, sorted
        // by ID. The inner select is wrapped so that an outer clause can name its columns.
        MainTable->setSql(
            QStringList{QStringLiteral("SELECT * FROM ("),
                        QStringLiteral("select id, nome, nascimento, peso from quaro.teste_animal"),
                        QStringLiteral(")"), QStringLiteral("/* Clausula WHERE */"),
                        QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY ID")});
        // Change and delete find the row by :OLD_ID. The update never sets id, so a changed ID
        // would not be written.
        MainTable->setUpdateSql(db::UpdateSql{
            {QStringLiteral("insert into quaro.teste_animal (id, nome, nascimento, peso) "
                            "values (:ID, :NOME, :NASCIMENTO, :PESO)")},
            {QStringLiteral(
                "update quaro.teste_animal set nome = :NOME, nascimento = :NASCIMENTO, peso = :PESO "
                "where id = :OLD_ID")},
            {QStringLiteral("delete quaro.teste_animal where id = :OLD_ID")}});
        // The counter is static, so all the lists in the process share it and it does not restart
        // between tests: the first new record gets 1001, the next 1002. It never yields 99, the ID
        // whose delete is refused.
        MainTable->onNewRecord = [](db::Query& q) {
            static double proximo = 1000;
            q.fieldByName(QStringLiteral("ID")).setValue(++proximo);
        };
        DBGrid1 = new ui::DBGrid(content());
        auto* layout = new QVBoxLayout(content());
        layout->addWidget(DBGrid1);
        DBGrid1->setDataSource(MainTable);
        Grid = DBGrid1;
        connect(DBGrid1, &ui::DBGrid::titleClicked, this,
                [this](const QString& campo) { CliqueTitulo(DBGrid1, campo); });
        Detalhe = new TF_AnimalDetalhe(this);
    }
    void B_NovoClick(QObject*) override { Detalhe->NovoRegistro(MainTable); }
    void B_AlteraClick(QObject*) override { Detalhe->AlteraRegistro(MainTable); }
    void B_ExcluiClick(QObject*) override { Detalhe->ExcluiRegistro(MainTable, true, quaro::mrNo); }

    ui::DBGrid* DBGrid1;
    TF_AnimalDetalhe* Detalhe;
};

}  // namespace exemplo
