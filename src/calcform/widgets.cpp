#include "widgets.h"

#include "style.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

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

namespace {

// Longer than any word, short enough that a wrap search over it costs nothing.
constexpr qsizetype LongestWord = 200;

bool hasUnbreakableRun(const QTextDocument* doc) {
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        if (text.size() <= LongestWord) continue;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype last = 0;
        while (breaks.toNextBoundary() >= 0) {
            if (breaks.position() - last > LongestWord) return true;
            last = breaks.position();
        }
    }
    return false;
}

} // namespace

NoteBox::NoteBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {
    // Before the layout takes the change: the slow layout is the one to avoid.
    connect(document(), &QTextDocument::contentsChange, this, [this] { fitWrapMode(); });
    fitWrapMode();
}

void NoteBox::fitWrapMode() {
    const QTextOption::WrapMode mode = hasUnbreakableRun(document())
                                           ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) setWordWrapMode(mode);
}

} // namespace kv
