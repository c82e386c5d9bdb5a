#include "widgets.h"

#include "style.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace kv {

RuleLine::RuleLine(const Control& line, QWidget* parent)
    : QWidget(parent), colour_(qtColour(line.fore, parent->palette())),
      thickness_((line.flags & Thick) ? 2 : 1) {
    // A line control's geometry is its two end points, not a box.
    const QPoint a(px(line.left), px(line.top)), b(px(line.width), px(line.height));
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .adjusted(0, 0, thickness_, thickness_);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RuleLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(from_, to_).normalized().adjusted(0, 0, thickness_ - 1, thickness_ - 1),
               colour_);
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    const QString caption = option.text;
    option.text.clear();
    QStylePainter p(this);
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void ChoiceBox::changeEvent(QEvent* event) {
    // The popup is the box's one direct child frame; the line edit is not a frame.
    if (event->type() == QEvent::FontChange &&
        !findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        updateGeometry();
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

} // namespace kv
