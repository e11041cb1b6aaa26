#include "U_Preview.h"

#include "NumEdit.h"
#include "report/PreviewViewer.h"
#include "report/Report.h"
#include "ui/ControlHelpers.h"
#include "ui/ErrorRouting.h"
#include "ui/FormText.h"
#include "ui/LanguageDispatcher.h"
#include "ui/ToolButton.h"
#include "ui/WindowFit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

namespace quaro {

namespace {
const char* const kContext = "TF_Preview";
}  // namespace

TF_Preview::TF_Preview(QWidget* owner) : ui::Window(owner, kContext) {
    setObjectName(QStringLiteral("F_Preview"));
    ui::bindText(this, "windowTitle", kContext, QT_TRANSLATE_NOOP("TF_Preview", "Visualização"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(900, 650);

    B_Sair = addButton(QStringLiteral("B_Sair"), QT_TRANSLATE_NOOP("TF_Preview", "&Sair"),
                       QT_TRANSLATE_NOOP("TF_Preview", "Fechar a janela"));
    B_Imprime = addButton(QStringLiteral("B_Imprime"), QT_TRANSLATE_NOOP("TF_Preview", "&Imprime"),
                          QT_TRANSLATE_NOOP("TF_Preview", "Imprimir o relatório"));
    const QWidget* divisor = addSeparator(QStringLiteral("ToolButton1"), 8);

    setupUi(content());
    ui::followLanguage(*this, content());
    B_Primeira->setPicture(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    B_Anterior->setPicture(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    B_Proxima->setPicture(style()->standardIcon(QStyle::SP_MediaSeekForward));
    B_Ultima->setPicture(style()->standardIcon(QStyle::SP_MediaSkipForward));
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignmentKind(Qt::AlignHCenter);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);

    // The paging and zoom groups carry captions, so they stand on the tool bar strip itself, which
    // grows to hold them; the caption buttons keep their place on the button bar. The form keeps
    // them outside its layout to be moved there, side by side after the divider.
    for (QGroupBox* g : {GB_Paginacao, GB_Zoom}) g->setParent(toolBarPanel());
    ui::fitDropDowns(*this);  // the zoom list as wide as its longest item, before the group is sized
    const int topo = 1;
    const int x = divisor->x() + divisor->width();
    const QSize paginacao = GB_Paginacao->sizeHint();
    const QSize zoom = GB_Zoom->sizeHint();
    const int altura = std::max(paginacao.height(), zoom.height());
    GB_Paginacao->setGeometry(x, topo, paginacao.width(), altura);
    GB_Zoom->setGeometry(GB_Paginacao->geometry().right() + 1 + 8, topo, zoom.width(), altura);
    // Room for the groups above the strip's bottom line (3 px).
    toolBarPanel()->setFixedHeight(std::max(toolBarPanel()->height(), topo + altura + 4));
    GB_Paginacao->raise();
    GB_Zoom->raise();
    // Tab goes from the page field (where the window's focus goes) on to the paging buttons, the
    // first and prior page after the next and last, and then the zoom list; it comes round to the
    // field through the window, so nothing may stand between the window and the field.
    const QList<QWidget*> ordem{NumEdit1, B_Proxima, B_Ultima, B_Primeira, B_Anterior, cbZoom};
    for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    Imprime1 = addMenuItem(QStringLiteral("Imprime1"), QT_TRANSLATE_NOOP("TF_Preview", "Imprime"),
                           QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    addMenuSeparator(QStringLiteral("N1"));
    IrPagina1 =
        addMenuItem(QStringLiteral("IrPagina1"), QT_TRANSLATE_NOOP("TF_Preview", "Ir para página ..."),
                    QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addMenuItem(QStringLiteral("Zoom1"), QT_TRANSLATE_NOOP("TF_Preview", "Zoom"),
                        QKeySequence(Qt::CTRL | Qt::Key_Z));
    addMenuSeparator(QStringLiteral("N2"));
    Sair1 = addMenuItem(QStringLiteral("Sair1"), QT_TRANSLATE_NOOP("TF_Preview", "Sair"),
                        QKeySequence(Qt::Key_Escape), B_Sair);

    ui::onClick(B_Sair, this, [this] { close(); });
    ui::onClick(B_Imprime, this, [this] { ppViewer1->print(); });
    ui::onClick(B_Primeira, this, [this] { ppViewer1->firstPage(); });
    ui::onClick(B_Anterior, this, [this] { ppViewer1->priorPage(); });
    ui::onClick(B_Proxima, this, [this] { ppViewer1->nextPage(); });
    ui::onClick(B_Ultima, this, [this] { ppViewer1->lastPage(); });
    ui::onTriggered(IrPagina1, this, [this] { NumEdit1->setFocus(Qt::ShortcutFocusReason); });
    ui::onTriggered(Zoom1, this, [this] { cbZoom->setFocus(Qt::ShortcutFocusReason); });
    connect(cbZoom, &QComboBox::activated, this, ui::guardedSlot([this](int item) { cbZoomChange(item); }));
    connect(ppViewer1, &report::PreviewViewer::pageChanged, this,
            [this](int page) { NumEdit1->setValue(page); });
    connect(ppViewer1, &report::PreviewViewer::statusChanged, L_Status, &QLabel::setText);
    connect(NumEdit1, &TNumEdit::exited, this, ui::guardedSlot([this] { NumEdit1Exit(); }));
    NumEdit1->installEventFilter(this);
    setFocusProxy(NumEdit1);
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::Execute(report::Report* Report) {
    ppViewer1->setReport(Report);
    setWindowState(windowState() | Qt::WindowMaximized);
    showModal();
}

void TF_Preview::shown() {
    Executed = false;
    {
        // The list shows the zoom the viewer starts with (page width unless the caller chose
        // another one, as the listings' whole page).
        const QSignalBlocker quiet(cbZoom);
        cbZoom->setCurrentIndex(zoomItem());
    }
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

int TF_Preview::zoomItem() const {
    using Z = report::PreviewViewer::ZoomSetting;
    switch (ppViewer1->zoomSetting()) {
        case Z::PageWidth:
            return 0;
        case Z::WholePage:
            return 1;
        case Z::Percentage:
            break;
    }
    return cbZoom->findText(QString::number(qRound(ppViewer1->zoomPercentage())) + QLatin1Char('%'));
}

void TF_Preview::cbZoomChange(int item) {
    using Z = report::PreviewViewer::ZoomSetting;
    if (item == 0)
        ppViewer1->setZoomSetting(Z::PageWidth);
    else if (item == 1)
        ppViewer1->setZoomSetting(Z::WholePage);
    else if (item == 2)
        ppViewer1->setZoomPercentage(100);
    else if (item > 2)
        ppViewer1->setZoomPercentage(cbZoom->itemText(item).remove(QLatin1Char('%')).toInt());
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::NumEdit1Exit() {
    ppViewer1->gotoPage(int(NumEdit1->Value()));
}

bool TF_Preview::pageKey(int key, Qt::KeyboardModifiers modifiers) {
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    const bool ctrlAlone =
        (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            NumEdit1Exit();
            NumEdit1->selectAll();
            return true;
        case Qt::Key_PageUp:
            if (v->value() == 0) {
                ppViewer1->priorPage();
                v->setValue(v->maximum());
            } else {
                v->setValue(v->value() - 10 * v->singleStep());
            }
            return true;
        case Qt::Key_PageDown:
            if (v->value() >= v->maximum()) {
                ppViewer1->nextPage();
                v->setValue(0);
            } else {
                v->setValue(v->value() + 10 * v->singleStep());
            }
            return true;
        case Qt::Key_Home:
            if (ctrlAlone)
                ppViewer1->firstPage();
            else
                v->setValue(0);
            return true;
        case Qt::Key_End:
            if (ctrlAlone)
                ppViewer1->lastPage();
            else
                v->setValue(v->maximum());
            return true;
        case Qt::Key_Up:
            v->setValue(v->value() - v->singleStep());
            return true;
        case Qt::Key_Down:
            v->setValue(v->value() + v->singleStep());
            return true;
        case Qt::Key_Left:
            h->setValue(h->value() - h->singleStep());
            return true;
        case Qt::Key_Right:
            h->setValue(h->value() + h->singleStep());
            return true;
        default:
            return false;
    }
}

bool TF_Preview::filterEvent(QObject* watched, QEvent* event) {
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn && !Executed) {
            // The report is produced once per showing, when the page field first gets the focus.
            Executed = true;
            ui::guarded([this] { ppViewer1->produce(); });
        } else if (event->type() == QEvent::ShortcutOverride) {
            // The window's menu keys win over the field's own editing keys: Ctrl+Z goes to the
            // zoom list, it is no undo here.
            if (ui::actionForKey(popupMenu()->actions(), *static_cast<QKeyEvent*>(event))) {
                event->ignore();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            bool used = false;
            ui::guarded([&] { used = pageKey(key->key(), key->modifiers()); });
            if (used)
                return true;
        }
    }
    return ui::Window::filterEvent(watched, event);
}

}  // namespace quaro
