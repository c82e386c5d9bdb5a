#include "formulacard.h"

#include "style.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

FormulaCard::FormulaCard(const QString& caption, const QString& text, QWidget* calculator)
    : QDialog(calculator, FixedWindowFlags) {
    setObjectName(QStringLiteral("formulaCard"));
    setWindowTitle(caption + QStringLiteral("の計算式"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(calculator->font());

    text_ = new QPlainTextEdit(text, this);
    text_->setObjectName(QStringLiteral("cardText"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setAccessibleName(windowTitle());
    QPalette pal = text_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    text_->setPalette(pal);
    text_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    // As large as the text, within the screen; a longer text scrolls.
    const QFontMetrics fm(text_->font());
    int width = 0;
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const int margin = 2 * int(text_->document()->documentMargin()) + 4;
    QSize size(width + margin + fm.averageCharWidth(),
               int(lines.size()) * fm.lineSpacing() + margin + fm.lineSpacing() / 2);
    if (const QScreen* s = calculator->screen()) {
        const QSize room = s->availableGeometry().size() * 9 / 10;
        if (size.width() > room.width() || size.height() > room.height())
            text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        size = size.boundedTo(room);
    }
    setFixedSize(size);
}

bool FormulaCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            close();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kv
