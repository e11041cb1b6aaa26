#include "C_PropriedadeRural.h"

#include "ui/DBGrid.h"
#include "ui/DBLabel.h"
#include "ui/LanguageDispatcher.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quaro {
namespace {

constexpr const char* kContexto = "TF_PropriedadeRural";

}  // namespace

TCF_PropriedadeRural::TCF_PropriedadeRural(QWidget* owner) : TF_EntryGrid5(owner, kContexto) {
    setObjectName(QStringLiteral("F_PropriedadeRural"));
    ui::bindText(this, "windowTitle", kContexto, "Propriedades Rurais");
    resize(1010, 560);

    addSeparator(QStringLiteral("Separator_Bloquear"), 8);
    B_Bloquear =
        addButton(QStringLiteral("B_Bloquear"), "&Bloquear", "Bloquear ou Desbloquear a Propriedade", 90);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(4, 4, 4, 4);

    Panel1 = new QWidget(content());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::bindText(Label1, "text", kContexto, "Pecuarista");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setMinimumWidth(90);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(90);
    Label1->setBuddy(Edit1);
    SpeedButton12 = new ui::SpeedButton(Panel1);
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton12->setText(QStringLiteral("..."));
    ui::bindText(SpeedButton12, "toolTip", kContexto, "Pesquisa Código dos Pecuaristas");
    DBText1 = new ui::DBLabel(Panel1);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    QFont negrito = DBText1->font();
    negrito.setBold(true);
    DBText1->setFont(negrito);
    DBText1->setStyleSheet(QStringLiteral("color: navy;"));
    linha->addWidget(Label1);
    linha->addWidget(Edit1);
    linha->addWidget(SpeedButton12);
    linha->addWidget(DBText1, 1);
    layout->addWidget(Panel1);

    DBGrid1 = new ui::DBGrid(content());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setContextMenuPolicy(Qt::NoContextMenu);  // the window's popup menu shows instead
    layout->addWidget(DBGrid1, 1);
}

}  // namespace quaro
