#pragma once
// The flat caption button of the tool bar strip: bold navy caption with an '&' accelerator
// (Alt+letter clicks it at once), the hint as tool tip, an optional picture above the caption.
// Like the speed buttons it stands for, it never takes the keyboard focus. The tag orders
// buttons for ReordenaBotoes.

#include <QToolButton>

namespace ui {

class ToolButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int tag READ tag WRITE setTag)
public:
    explicit ToolButton(QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void setPicture(const QIcon& icon);

protected:
    bool event(QEvent* event) override;

private:
    int tag_ = 0;
};

}  // namespace ui
