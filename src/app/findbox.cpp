#include "findbox.h"

#include "finder.h"

#include "calcform/widgets.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace kv::app {

namespace {

constexpr int VisibleRows = 7;
constexpr int TargetRole = Qt::UserRole;

// Draws a row's text from a layout kept for its text, face and width, as the style
// lays it out: a key that changes the rows repaints every row, and shaping each row
// again was most of that key's cost. A row too wide for the list, which the style
// elides, is left to the style.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // One line of the list's face, as wide as the list whatever its text (a longer
    // one is elided): no row's size owes anything to its text, so a row that takes a
    // new text never needs the list laid out again (FindList).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect room = textRoom(opt, style, widget);
        const QTextLayout* text = laidOut(opt, room.width());
        if (!text || (opt.features & QStyleOptionViewItem::WrapText)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        opt.text.clear();
        // A row is kept as drawn, on the list's own background, for the rows shown
        // again as the typing goes on: drawn on the same opaque colour, the kept row is
        // the same pixels. Rows drawn off screen (the warm-up's) are not kept.
        const auto* view = qobject_cast<const QAbstractScrollArea*>(widget);
        const QWidget* viewport = view ? view->viewport() : nullptr;
        const QBrush back =
            viewport ? viewport->palette().brush(viewport->backgroundRole()) : QBrush();
        if (!viewport || !viewport->isVisible() || !viewport->autoFillBackground() ||
            back.style() != Qt::SolidPattern || !back.isOpaque()) {
            drawRow(painter, opt, style, widget, room, *text);
            return;
        }
        const qreal dpr = painter->device()->devicePixelRatio();
        const QString key =
            fontKey_ + u'\n' + QString::number(room.width()) + u'\n' +
            QString::number(int(opt.displayAlignment)) + u'\n' + QString::number(int(opt.state)) +
            u'\n' + QString::number(opt.palette.cacheKey()) + u'\n' +
            QString::number(back.color().rgba()) + u'\n' + QString::number(opt.rect.width()) +
            u'x' + QString::number(opt.rect.height()) + u'@' + QString::number(dpr) + u'\n' +
            index.data(Qt::DisplayRole).toString();
        auto it = rows_.constFind(key);
        if (it == rows_.constEnd()) {
            if (rows_.size() >= 64) rows_.clear(); // a few screens of rows, a few MB at most
            QPixmap row(opt.rect.size() * dpr);
            row.setDevicePixelRatio(dpr);
            row.fill(back.color());
            QPainter p(&row);
            p.setRenderHints(painter->renderHints());
            QStyleOptionViewItem at = opt;
            at.rect.moveTopLeft(QPoint(0, 0));
            drawRow(&p, at, style, widget, room.translated(-opt.rect.topLeft()), *text);
            p.end();
            it = rows_.insert(key, row);
        }
        painter->drawPixmap(opt.rect.topLeft(), *it);
    }

private:
    // The row as the style draws it, its text from the kept layout.
    static void drawRow(QPainter* painter, const QStyleOptionViewItem& opt, const QStyle* style,
                        const QWidget* widget, const QRect& room, const QTextLayout& text) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QPalette::ColorGroup group =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected)
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));
        painter->setClipRect(room, Qt::IntersectClip);
        const QRect at =
            QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                QSize(room.width(), int(text.boundingRect().height())), room);
        text.draw(painter, QPointF(room.x(), at.y()));
        painter->restore();
    }

private:
    // Where the style puts a row's text, asked once for rows of one size and kind:
    // the rows differ only in their place, and asking for every row of every key was
    // a third of the list's paint.
    QRect textRoom(const QStyleOptionViewItem& opt, const QStyle* style,
                   const QWidget* widget) const {
        if (opt.rect.size() != roomFor_.size || opt.features != roomFor_.features ||
            opt.direction != roomFor_.direction || opt.decorationSize != roomFor_.decoration ||
            !(opt.font == roomFor_.font) || style != roomFor_.style) {
            QStyleOptionViewItem at = opt;
            at.rect.moveTopLeft(QPoint(0, 0));
            const int margin =
                style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            roomFor_ = {opt.rect.size(),
                        opt.features,
                        opt.direction,
                        opt.decorationSize,
                        opt.font,
                        style,
                        style->subElementRect(QStyle::SE_ItemViewItemText, &at, widget)
                            .adjusted(margin, 0, -margin, 0)};
        }
        return roomFor_.room.translated(opt.rect.topLeft());
    }

    // The row's text laid out on one line, or nullptr where it does not fit.
    const QTextLayout* laidOut(const QStyleOptionViewItem& opt, int width) const {
        if (!keyed_ || !(opt.font == *keyed_)) {
            keyed_ = opt.font;
            fontKey_ = opt.font.key();
        }
        const QString key = fontKey_ + u'\n' + QString::number(width) + u'\n' +
                            QString::number(int(opt.displayAlignment)) + u'\n' + opt.text;
        auto it = layouts_.find(key);
        if (it == layouts_.end()) {
            if (layouts_.size() >= 512) layouts_.clear(); // the labels are a few hundred
            auto text = std::make_shared<QTextLayout>(opt.text, opt.font);
            QTextOption option;
            option.setWrapMode(QTextOption::ManualWrap);
            option.setTextDirection(opt.direction);
            option.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
            text->setTextOption(option);
            text->setCacheEnabled(true);
            text->beginLayout();
            QTextLine line = text->createLine();
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
            const bool fits = !text->createLine().isValid() && line.naturalTextWidth() <= width;
            text->endLayout();
            it = layouts_.insert(key, fits ? text : nullptr);
        }
        return it->get();
    }

    struct Room {
        QSize size;
        QStyleOptionViewItem::ViewItemFeatures features;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QSize decoration;
        QFont font;
        const QStyle* style = nullptr;
        QRect room;
    };
    mutable Room roomFor_;
    mutable std::optional<QFont> keyed_; // the face fontKey_ is of
    mutable QString fontKey_;
    mutable QHash<QString, std::shared_ptr<QTextLayout>> layouts_;
    mutable QHash<QString, QPixmap> rows_; // drawn rows, by text, state, colours and size
};

// The find list. QListView lays every row out again on a change of any row's data,
// a frame later, and then draws the whole list a second time; here a row's size
// never follows its data (RowDelegate), so a changed row is only drawn again, in the
// frame that shows the key typed.
class FindList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    }
};

} // namespace

FindBox::FindBox(const Finder& finder, QWidget* parent)
    : QWidget(parent), finder_(finder), field_(new QLineEdit(this)), list_(new FindList(this)),
      announcer_(new Announcer(this)) {
    setObjectName(QStringLiteral("findBox"));
    setProperty(DrawsNothing, true); // a box of its field and list, on the window's colour
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(3);

    field_->setObjectName(QStringLiteral("findText"));
    field_->setStyle(boxStyle());
    field_->setAccessibleName(QStringLiteral("計算の検索"));
    field_->setPlaceholderText(QStringLiteral("計算の名前・略語・薬剤名"));
    field_->setClearButtonEnabled(false);
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &FindBox::refill);
    box->addWidget(field_);

    list_->setObjectName(QStringLiteral("findList"));
    list_->setAccessibleName(QStringLiteral("検索結果"));
    // The typing stays in the field; the list is stepped from there.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new RowDelegate(list_));
    list_->addItem(QStringLiteral("該当なし"));
    list_->setFixedHeight(list_->sizeHintForRow(0) * VisibleRows + 2 * list_->frameWidth());
    list_->clear();
    connect(list_, &QListWidget::itemClicked, this, &FindBox::choose);
    box->addWidget(list_);
}

void FindBox::start(const QString& text, std::vector<int> recent) {
    recent_ = std::move(recent);
    const QSignalBlocker quiet(field_);
    field_->setText(text);
    refill();
    if (!shown_.empty()) list_->setCurrentRow(0);
}

void FindBox::refill() {
    const QString query = field_->text();
    const bool typed = !query.simplified().isEmpty();
    std::vector<int> found = typed ? finder_.match(query) : recent_;
    const bool none = found.empty() && typed;
    // A key that leaves the matches as they were keeps the rows, and the one picked.
    if (found == shown_ && none == none_) return;
    shown_ = std::move(found);
    none_ = none;
    // The rows there are take the new texts: cheaper for the list than new rows.
    const int rows = int(shown_.size()) + (none ? 1 : 0);
    const bool recount = rows != list_->count();
    while (list_->count() > rows)
        delete list_->takeItem(list_->count() - 1);
    static const Qt::ItemFlags pickable = QListWidgetItem().flags();
    for (int i = 0; i < rows; ++i) {
        QListWidgetItem* item = list_->item(i);
        if (!item) item = new QListWidgetItem(list_);
        if (i < int(shown_.size())) {
            const int target = shown_[std::size_t(i)];
            item->setText(finder_.targets()[std::size_t(target)].label);
            item->setData(TargetRole, target);
            if (item->flags() != pickable) item->setFlags(pickable); // each set repaints
        } else {
            // Read like a row, but nothing to pick.
            item->setText(QStringLiteral("該当なし"));
            item->setData(TargetRole, QVariant());
            if (item->flags() != Qt::ItemIsEnabled) item->setFlags(Qt::ItemIsEnabled);
        }
    }
    // Rows come and go with a layout that QListView puts off to a later frame: done
    // now, the rows are drawn in the frame that shows the key typed, and drawn once.
    if (recount && list_->isVisible()) list_->doItemsLayout();
    // No row takes the focus to be read: said once, as the typing comes to it.
    if (none) announcer_->say(QStringLiteral("該当なし"));
    list_->setCurrentRow(shown_.empty() ? -1 : 0);
    emit refilled();
}

void FindBox::step(int rows) {
    const int count = list_->count();
    if (count == 0 || !list_->item(0)->data(TargetRole).isValid()) return;
    list_->setCurrentRow(std::clamp(list_->currentRow() + rows, 0, count - 1));
}

void FindBox::choose(const QListWidgetItem* item) {
    if (item && item->data(TargetRole).isValid()) emit chosen(item->data(TargetRole).toInt());
}

bool FindBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    switch (key->key()) {
    case Qt::Key_Up: step(-1); return true;
    case Qt::Key_Down: step(1); return true;
    case Qt::Key_PageUp: step(-(VisibleRows - 1)); return true;
    case Qt::Key_PageDown: step(VisibleRows - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(list_->currentItem()); return true;
    default: return false;
    }
}

} // namespace kv::app
