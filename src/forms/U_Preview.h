#pragma once
// TF_Preview: the preview window of the designed reports. A viewer fills the window; the tool bar
// holds leave and print, the paging group "Paginação" (first, prior, page number field, next,
// last) and the zoom group "Zoom"; a status line runs along the bottom. The report is produced the
// first time the page number field gets the focus in each showing; the window system showing it
// again (restored from minimized) is no new showing. Ctrl+G and Ctrl+Z put the focus on the page
// number field and on the zoom list, from the page number field too. In the page number field
// Page Up / Page Down scroll by ten steps and turn the page at the top / bottom, Ctrl+Home /
// Ctrl+End go to the first / last page, Home / End scroll to the top / bottom, the arrows scroll
// by one step, and Enter (or leaving the field) goes to the page it holds.

#include "ui/Window.h"
#include "ui_C_Preview.h"

#include <QPointer>

class QKeyEvent;
class QAction;

namespace report {
class Report;
}  // namespace report

namespace ui {
class ToolButton;
}

namespace quaro {

// The viewer, the status line and the paging and zoom groups come from C_Preview.ui.
class TF_Preview : public ui::Window, public Ui::TF_Preview {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* owner = nullptr);
    ~TF_Preview() override;

    // Attaches the report and shows the window modally; returns when it is closed.
    void Execute(report::Report* Report);

    bool Executed = false;

    ui::ToolButton* B_Sair = nullptr;
    ui::ToolButton* B_Imprime = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* IrPagina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

    void cbZoomChange(int item);
    void NumEdit1Exit();

protected:
    void shown() override;
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    bool pageKey(int key, Qt::KeyboardModifiers modifiers);
    // The zoom list's item for the viewer's current zoom (-1 when none matches).
    int zoomItem() const;
};

}  // namespace quaro
