#include "widgets.h"

#include "style.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCompleter>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSet>
#include <QStaticText>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace kv {

void openMenu(QMenuBar* bar, QAction* top) {
    if (!top) return;
    bar->setActiveAction(top);
    QMenu* menu = top->menu();
    if (!menu) return;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator() && a->isEnabled() && a->isVisible()) {
            menu->setActiveAction(a);
            return;
        }
    }
}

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

namespace {

// The one colour a widget is drawn on, where there is one: the background of the
// widget itself or of the nearest one under it that fills its own (a window always
// does), with no other widget under or over it, and only plain containers between,
// which draw nothing (a plain QWidget, or one marked DrawsNothing). What the widget
// draws there is then its own pixels on that colour.
std::optional<QColor> solidGround(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* at = w;;) {
        if (at->autoFillBackground() || at->isWindow()) {
            if (at->testAttribute(Qt::WA_NoSystemBackground) ||
                at->testAttribute(Qt::WA_TranslucentBackground))
                return std::nullopt;
            const QBrush b = at->palette().brush(at->backgroundRole());
            if (b.style() != Qt::SolidPattern || !b.isOpaque()) return std::nullopt;
            return b.color();
        }
        if (at != w && at->metaObject() != &QWidget::staticMetaObject &&
            !at->property(DrawsNothing).toBool())
            return std::nullopt;
        const QWidget* parent = at->parentWidget();
        if (!parent) return std::nullopt;
        r.translate(at->pos());
        for (const QObject* o : parent->children()) {
            if (o == at || !o->isWidgetType()) continue;
            const auto* sibling = static_cast<const QWidget*>(o);
            if (!sibling->isWindow() && sibling->isVisibleTo(parent) &&
                sibling->geometry().intersects(r))
                return std::nullopt;
        }
        at = parent;
    }
}

// Pictures of what the windows draw alike on every open, by what they show: kept to a
// few MB, and only for widgets on screen (the warm-up's off-screen drawing keeps none).
// A picture is made the second time its key is drawn: a window's first open draws
// directly, as it did, and only what is shown again is kept.
class KeptPictures {
public:
    const QPixmap* find(const QString& key) const {
        const auto it = pictures_.constFind(key);
        return it == pictures_.constEnd() ? nullptr : &*it;
    }
    // Whether `key` was drawn before: the first time, it is only noted.
    bool seenBefore(const QString& key) {
        if (seen_.contains(key)) return true;
        if (seen_.size() >= 4096) seen_.clear();
        seen_.insert(key);
        return false;
    }
    const QPixmap& keep(const QString& key, const QPixmap& picture) {
        const qint64 size = qint64(picture.width()) * picture.height() * 4;
        if (bytes_ + size > Budget) {
            pictures_.clear();
            bytes_ = 0;
        }
        bytes_ += size;
        return *pictures_.insert(key, picture);
    }

private:
    // Every window's own pictures take about 2.6 MB.
    static constexpr qint64 Budget = 4 << 20;
    QHash<QString, QPixmap> pictures_;
    QSet<QString> seen_;
    qint64 bytes_ = 0;
};

KeptPictures& keptPictures() {
    static KeptPictures kept;
    return kept;
}

QString rgbaKey(const QColor& c) {
    return QString::number(c.rgba(), 16);
}

// Paints `w` by `draw`, or copies what it drew before. On screen, alone over a plain
// colour (solidGround), what it drew there is read back from the window's own backing
// store the second time it is drawn, kept under `key` (with its size, scale and that
// colour), and copied on later paints: exact on every platform, whatever the style and
// the font engine do, and a window's first open draws as it always did. Not at a
// fractional scale, where a widget's pixels fall between the window's.
void paintKept(QWidget* w, const QString& key, const std::function<void()>& draw) {
    const qreal dpr = w->devicePixelRatio();
    const std::optional<QColor> ground =
        w->isVisible() && dpr == std::floor(dpr) ? solidGround(w) : std::nullopt;
    if (!ground) {
        draw();
        return;
    }
    const QString kept = key + u'\n' + QString::number(w->width()) + u'x' +
                         QString::number(w->height()) + u'@' + QString::number(dpr) + u' ' +
                         rgbaKey(*ground);
    if (const QPixmap* picture = keptPictures().find(kept)) {
        QPainter p(w);
        p.drawPixmap(0, 0, *picture);
        return;
    }
    // Where this paint goes: the window's backing store, or a picture being made of
    // the window (a grab), whose pixels are no screen's.
    QPaintDevice* target = nullptr;
    {
        QPainter probe(w);
        target = probe.paintEngine() ? probe.paintEngine()->paintDevice() : nullptr;
    }
    draw();
    if (!keptPictures().seenBefore(kept)) return;
    QBackingStore* store = w->window()->backingStore();
    if (!store || !target || target != store->paintDevice() ||
        target->devType() != QInternal::Image)
        return;
    const QImage& drawn = *static_cast<const QImage*>(target);
    const QRect at(w->mapTo(w->window(), QPoint(0, 0)) * dpr, w->size() * dpr);
    if (!drawn.rect().contains(at)) return;
    QPixmap picture = QPixmap::fromImage(drawn.copy(at));
    picture.setDevicePixelRatio(dpr);
    keptPictures().keep(kept, picture);
}

} // namespace

// Whether QLabel itself must draw the caption: a picture, rich text, a mnemonic, a
// frame, and the lines through or under a text, which a kept layout does not draw.
bool Caption::drawnByQLabel() const {
    const QString caption = text();
    return caption.isEmpty() || textFormat() == Qt::RichText ||
           (textFormat() == Qt::AutoText && Qt::mightBeRichText(caption)) ||
           caption.contains(u'&') || font().underline() || font().strikeOut() ||
           font().overline() || frameWidth() != 0 || margin() != 0 || indent() >= 0 ||
           (alignment() & Qt::AlignVertical_Mask) != Qt::AlignTop;
}

const QStaticText& Caption::laidOut() const {
    const QRect room = contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    static QHash<QString, QStaticText> kept;
    const QString key = fontKey(font()) + u'\n' + QString::number(room.width()) + u'\n' +
                        QString::number(int(align) | (wordWrap() ? 1 << 30 : 0)) + u'\n' + text();
    auto it = kept.find(key);
    if (it == kept.end()) {
        // Captions a window writes as it computes are texts without end: kept to a
        // few hundred, more than all the windows' own.
        if (kept.size() >= 1024) kept.clear();
        QStaticText st(text());
        st.setTextFormat(Qt::PlainText);
        QTextOption option(align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        st.setTextOption(option);
        st.setTextWidth(room.width());
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), font());
        it = kept.insert(key, st);
    }
    return *it;
}

void Caption::drawText(QPainter& p) const {
    QStyleOption option;
    option.initFrom(this);
    const QRect room = contentsRect();
    p.setClipRect(room, Qt::IntersectClip);
    p.setPen(option.palette.color(foregroundRole()));
    p.drawStaticText(room.topLeft(), laidOut());
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const auto draw = [&] {
        if (fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QPushButton::paintEvent(event);
            return;
        }
        QStyleOptionButton face = option;
        face.text.clear();
        QStylePainter p(this);
        p.drawControl(QStyle::CE_PushButton, face);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, option.text);
    };
    if (!option.icon.isNull()) {
        draw();
        return;
    }
    QString key = QStringLiteral("button ") + fontKey(font()) + u' ' +
                  QString::number(int(option.state)) + u' ' +
                  QString::number(int(option.features)) + u' ' +
                  QString::number(int(layoutDirection()));
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
          QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow,
          QPalette::Highlight})
        key += u' ' + rgbaKey(option.palette.color(role));
    paintKept(this, key + u'\n' + option.text, draw);
}

void Caption::paintEvent(QPaintEvent* event) {
    const auto draw = [&] {
        if (drawnByQLabel()) {
            QLabel::paintEvent(event);
        } else {
            QPainter p(this);
            drawText(p);
        }
    };
    if (text().isEmpty() || !isEnabled()) {
        draw();
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    paintKept(this,
              QStringLiteral("caption ") + fontKey(font()) + u' ' +
                  QString::number(int(alignment()) | (wordWrap() ? 1 << 30 : 0)) + u' ' +
                  QString::number(int(textFormat())) + u' ' + QString::number(margin()) + u' ' +
                  QString::number(indent()) + u' ' + QString::number(frameWidth()) + u' ' +
                  QString::number(int(layoutDirection())) + u' ' +
                  rgbaKey(option.palette.color(foregroundRole())) + u' ' +
                  rgbaKey(option.palette.color(QPalette::Link)) + u'\n' + text(),
              draw);
}

namespace {

QCompleter* standInCompleter() {
    static QPointer<QCompleter> standIn;
    if (!standIn) standIn = new QCompleter(qApp);
    return standIn;
}

} // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // As an editable box is: the input method is asked as the focus arrives.
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) editor();
    });
    // A screen reader reads and writes a box through its field, focused or not: with
    // one listening, every box has its field from the start.
    if (QAccessible::isActive()) editor();
}

QLineEdit* ChoiceBox::editor() {
    if (QLineEdit* built = lineEdit()) return built;
    // A line edit of our own: setEditable() also builds the drop-down list's popup at
    // once, which the box builds anyway on first use. It comes with a stand-in
    // completer: without one, QComboBox builds a completer over its model (a proxy
    // model and a dozen connections, most of what the field costs), only for it to be
    // dropped below. A completer costs its proxy model even bare, so every box shares
    // the one stand-in, which the box lets go of below (it completes nothing, and is on
    // no widget).
    auto* edit = new QLineEdit(this);
    edit->setCompleter(standInCompleter());
    // In the Tab chain right after its box, where a field built with the box stands: a
    // widget built later joins the chain at its end. Moved before the box becomes its
    // focus proxy, which Qt's reordering does not expect of a field.
    QWidget::setTabOrder(this, edit);
    setLineEdit(edit); // takes the current item's text
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // typing must not pick or complete an item
    edit->setMaxLength(NoLengthLimit);
    // Qt picks a typed item when the box loses the focus and raises the selection
    // event for it; only a pick or an arrow step may raise it.
    QObject::disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    edit->setAccessibleName(accessibleName()); // the field takes the focus: it speaks the name
    emit editorBuilt(edit);
    return edit;
}

void ChoiceBox::writeText(const QString& text) {
    if (!text.isEmpty()) editor();
    if (lineEdit()) setEditText(text);
}

void ChoiceBox::focusInEvent(QFocusEvent* event) {
    editor();
    QComboBox::focusInEvent(event);
}

void ChoiceBox::showPopup() {
    editor();
    QComboBox::showPopup();
}

void ChoiceBox::paintEvent(QPaintEvent* event) {
    if (lineEdit()) {
        QComboBox::paintEvent(event);
        return;
    }
    // The empty editable box: its frame and arrow, and a field that holds nothing.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    option.state &= ~QStyle::State_Selected; // a non-editable box's mark of the focus
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
}

QLineEdit* editorOf(QComboBox* box) {
    if (auto* choice = qobject_cast<ChoiceBox*>(box)) return choice->editor();
    return box->lineEdit();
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

bool hasUnbreakableRun(const QString& text) {
    if (text.size() <= LongestWord) return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    while (breaks.toNextBoundary() >= 0) {
        if (breaks.position() - last > LongestWord) return true;
        last = breaks.position();
    }
    return false;
}

bool hasUnbreakableRun(const QTextDocument* doc) {
    for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next())
        if (hasUnbreakableRun(b.text())) return true;
    return false;
}

} // namespace

NoteBox::NoteBox(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {
    // Typing: a run grows a key at a time, so it crosses the bound while still short.
    connect(document(), &QTextDocument::contentsChange, this, [this] { fitWrapMode(); });
    fitWrapMode();
}

void NoteBox::setNote(const QString& text) {
    arriving(text, [&] { setPlainText(text); });
}

void NoteBox::insertFromMimeData(const QMimeData* source) {
    const QString text = source->hasText() ? source->text() : QString();
    arriving(text, [&] { QPlainTextEdit::insertFromMimeData(source); });
}

// The mode is set for a text before it arrives: the document is emptied first, and
// the mode that empty document would take must not be the one the text is laid out in.
void NoteBox::arriving(const QString& text, const std::function<void()>& insert) {
    incoming_ = &text;
    fitWrapMode();
    insert();
    incoming_ = nullptr;
    fitWrapMode();
}

void NoteBox::fitWrapMode() {
    const QTextOption::WrapMode mode =
        (incoming_ && hasUnbreakableRun(*incoming_)) || hasUnbreakableRun(document())
            ? QTextOption::WrapAnywhere
            : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) setWordWrapMode(mode);
}

Balloon::Balloon(QWidget* window)
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("balloon"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setMargin(4);
}

void Balloon::showBeside(QWidget* box, const QString& text, QRect beside) {
    box_ = box;
    // The info colours, as the formula card takes them: readable under any palette.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qtColour(InfoBackground, pal));
    pal.setColor(QPalette::WindowText, textColourOn(InfoBackground, pal));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(box->window()->font());
    // A number keeps its unit and a range its two ends on one line ("21～100 %"):
    // lines break between the Japanese characters only.
    setText(QString(text)
                .replace(u' ', QChar(0x00A0))
                .replace(QStringLiteral("～"), QStringLiteral("\u2060～\u2060")));
    // As narrow as a short message needs, wrapping a long one at about 22 letters.
    const int widest = fontMetrics().horizontalAdvance(QStringLiteral("あ")) * 22;
    setFixedWidth(std::min(widest, fontMetrics().horizontalAdvance(text) + 2 * margin() + 4));
    setFixedHeight(heightForWidth(width()));

    // Right of the box, else below it; then moved onto the screen.
    const QRect at = beside.isValid() ? beside : QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect room = box->screen() ? box->screen()->availableGeometry() : QRect();
    QRect place(at.topRight() + QPoint(4, 0), size());
    if (room.isValid() && place.right() > room.right())
        place.moveTopLeft(at.bottomLeft() + QPoint(0, 4));
    if (room.isValid()) {
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    move(place.topLeft());
    qApp->installEventFilter(this);
    show();
}

bool Balloon::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: hide(); break;
    default: break;
    }
    return false; // the key or click goes on to where it was going
}

void Balloon::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}

namespace {

QAccessibleInterface* accessibleAnnouncer(const QString& key, QObject* object) {
    if (key == QLatin1String("kv::Announcer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

void deaf(QAccessibleEvent*) {}

// A text box as assistive technology reads it. Qt 6.4's own gives every offset a text
// attribute run that ends where it starts, and Orca, which reads a box's text run by
// run, then leaves out its last character: a box holding 65 is read as "6". Here the
// whole text is one run; the rest is as Qt's.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value && edit()->echoMode() == QLineEdit::Normal)
            str = edit()->text();
        if (str.isEmpty()) str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description) str = edit()->placeholderText();
        return str;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return edit()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size()) return {};
        const QFontMetrics fm(edit()->font());
        const QRect room = edit()->contentsRect();
        const int x = room.left() + fm.horizontalAdvance(t.left(offset));
        const QRect r(x, room.top() + (room.height() - fm.height()) / 2,
                      fm.horizontalAdvance(t.at(offset)), fm.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > *end) *start = *end = offset;
        return {};
    }

    void deleteText(int start, int end) override {
        edit()->setSelection(start, end - start);
        edit()->del();
    }
    void insertText(int offset, const QString& text) override {
        edit()->setCursorPosition(offset);
        edit()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        edit()->setSelection(start, end - start);
        edit()->insert(text);
    }
};

QAccessibleInterface* accessibleBox(const QString& key, QObject* object) {
    if (key == QLatin1String("QLineEdit"))
        if (auto* e = qobject_cast<QLineEdit*>(object)) return new BoxAccessible(e);
    return nullptr;
}

} // namespace

void installAccessibleBoxes() {
    static const bool installed = (QAccessible::installFactory(&accessibleBox), true);
    (void)installed;
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(&accessibleAnnouncer), true);
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString& words) {
    if (words.isEmpty()) return;
    hide();
    setAccessibleName(words);
    show();
}

namespace {

// The application's style, but for a text box's panel: its base and its antialiased,
// rounded frame are most of what drawing a box costs, and every key typed draws them
// again. Where the box stands alone on a plain colour, drawn once on that colour for a
// size, state and set of colours, and copied after.
class BoxStyle : public QProxyStyle {
public:
    // A style of its own underneath: a proxy set over the application's style
    // instance would take over that style's calls for every widget.
    BoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QBrush base = option->palette.base();
        const qreal dpr = painter->device()->devicePixelRatio();
        if (element != PE_PanelLineEdit || !frame || !widget || !widget->isVisible() ||
            base.style() != Qt::SolidPattern || dpr != std::floor(dpr) ||
            painter->transform().type() > QTransform::TxTranslate || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const std::optional<QColor> ground =
            option->rect == widget->rect() ? solidGround(widget) : std::nullopt;
        if (!ground) { // blended over nothing, its soft edges would round otherwise
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QString key =
            QStringLiteral("box ") + QString::number(option->rect.width()) + u'x' +
            QString::number(option->rect.height()) + u'@' + QString::number(dpr) + u' ' +
            QString::number(int(option->state)) + u' ' + QString::number(frame->lineWidth) + u' ' +
            QString::number(frame->midLineWidth) + u' ' + QString::number(int(frame->features)) +
            u' ' + QString::number(int(frame->frameShape)) + u' ' + rgbaKey(*ground);
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
              QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
              QPalette::Shadow, QPalette::Highlight})
            key += u' ' + rgbaKey(option->palette.color(role));
        const QPixmap* picture = keptPictures().find(key);
        if (!picture && !keptPictures().seenBefore(key)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (!picture) {
            QPixmap drawn(option->rect.size() * dpr);
            drawn.setDevicePixelRatio(dpr);
            drawn.fill(*ground);
            QPainter on(&drawn);
            QStyleOptionFrame at = *frame;
            at.rect.moveTopLeft(QPoint(0, 0));
            QProxyStyle::drawPrimitive(element, &at, &on, widget);
            on.end();
            picture = &keptPictures().keep(key, drawn);
        }
        painter->drawPixmap(option->rect.topLeft(), *picture);
    }
};

} // namespace

QStyle* boxStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new BoxStyle;
        style->setParent(qApp);
    }
    return style;
}

QString fontKey(const QFont& font) {
    static std::array<std::pair<QFont, QString>, 4> known;
    static std::size_t next = 0;
    for (const auto& [f, key] : known)
        if (!key.isEmpty() && f == font) return key;
    auto& slot = known[next++ % known.size()];
    slot = {font, font.key()};
    return slot.second;
}

void unheard(const std::function<void()>& change) {
    const QAccessible::UpdateHandler was = QAccessible::installUpdateHandler(&deaf);
    change();
    QAccessible::installUpdateHandler(was);
}

} // namespace kv
