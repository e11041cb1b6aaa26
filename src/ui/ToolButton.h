#pragma once
// The caption speed button of the tool bar strip: bold navy caption with an '&' accelerator
// (Alt+letter clicks it at once), the hint as tool tip, an optional picture above the caption.
// The tag orders buttons for ReordenaBotoes.

#include "SpeedButton.h"

namespace ui {

class ToolButton : public SpeedButton {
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
