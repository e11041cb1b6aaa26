/*
 * Holds the module-wide references as QPointers, which turn null when their object is deleted, and
 * creates the hidden application widget on first use.
 */
#include "ModuleObjects.h"

namespace quaro {

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
QPointer<TF_Erro> F_Erro;
QPointer<TDataModule_Library> DataModule_Library;

namespace {
QPointer<QWidget>& applicationWindow() {
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

QWidget& aplicacao() {
    QPointer<QWidget>& application = applicationWindow();
    if (!application) {
        application = new QWidget(nullptr, Qt::Window);
        application->setObjectName(QStringLiteral("ModuleApplication"));
        application->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *application;
}

void liberaAplicacao() {
    // Deletes the child objects too and nulls the pointer, so a repeated call does nothing.
    delete applicationWindow().data();
}

}  // namespace quaro
