// The listing of the registry's suspicious identifiers, from the browse window's popup menu beside
// "&Imprime" (Ctrl+Shift+P). It lists every producer's properties, so it does not wait for a
// producer to be chosen.

#include "SuspiciousIdentifiersListing.h"
#include "U_PropriedadeRural.h"
#include "ui/ErrorRouting.h"

#include <QAction>
#include <QMenu>

namespace quaro {

void TF_PropriedadeRural::configuraIdentificadoresSuspeitos() {
    IdentificadoresSuspeitos1 =
        addMenuItem(QStringLiteral("IdentificadoresSuspeitos1"), "Identificadores S&uspeitos",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // Right after "&Imprime", before the separator that precedes "&Sair".
    QAction* separador = menuItem(QStringLiteral("N2"));
    popupMenu()->removeAction(IdentificadoresSuspeitos1);
    popupMenu()->insertAction(separador, IdentificadoresSuspeitos1);
    connect(IdentificadoresSuspeitos1, &QAction::triggered, this,
            ui::guardedSlot([this] { IdentificadoresSuspeitos1Click(); }));
}

void TF_PropriedadeRural::IdentificadoresSuspeitos1Click() {
    registry::ImprimeIdentificadoresSuspeitos(this);
}

}  // namespace quaro
