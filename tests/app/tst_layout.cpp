// Every calculator window as drawn in the faces actually installed: each control
// inside the client area, no two controls over one another (but where a window puts
// one on another on purpose, as its table says), every caption whole in its label or
// button or beside its check box, every item of a list whole in its box and in the
// open list, every input box and check box a Tab stop. Results at typical values are
// checked where the case files write them.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using namespace kv;

namespace {

bool intended(const FormTable& table, const QString& a, const QString& b) {
    for (const auto& [x, y] : table.overlaps)
        if ((a == QLatin1String(x) && b == QLatin1String(y)) ||
            (a == QLatin1String(y) && b == QLatin1String(x)))
            return true;
    return false;
}

// Where a control draws: a label its text as laid out, any other control its whole box.
QRect inkOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->pixmap().isNull()) {
        if (l->text().isEmpty()) return {};
        const QRect room = l->contentsRect();
        const QRect text =
            l->fontMetrics().boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text());
        return text.intersected(room).translated(l->pos());
    }
    // A borderless box draws only its lines of text: one at least, for the result to
    // come.
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w); e && e->frameShape() == QFrame::NoFrame) {
        const int margin = int(e->document()->documentMargin());
        const int lines = std::max(1, e->document()->lineCount());
        return QRect(w->x(), w->y() + margin, w->width(),
                     std::min(w->height() - margin, lines * e->fontMetrics().lineSpacing()));
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w); e && !e->hasFrame()) {
        const int h = e->fontMetrics().height();
        return QRect(w->x(), w->y() + (w->height() - h) / 2, w->width(), h);
    }
    return w->geometry();
}

// What a text laid out in `room` lacks, if it does not fit there.
QString fits(const QFontMetrics& fm, const QRect& room, int flags, const QString& text) {
    const QRect need = fm.boundingRect(room, flags | Qt::TextWordWrap, text);
    if (need.width() <= room.width() && need.height() <= room.height()) return {};
    return QString("needs %1×%2, has %3×%4")
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

QString fitsLabel(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    return fits(l->fontMetrics(), l->contentsRect(), int(l->alignment()), l->text());
}

QString fitsButton(const QPushButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    return fits(b->fontMetrics(), room, Qt::AlignCenter, b->text());
}

// A check box's caption whole beside its box.
QString fitsCheck(const QCheckBox* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
    return fits(b->fontMetrics(), room, Qt::AlignLeft | Qt::AlignVCenter, b->text());
}

// Each item whole in the closed box, and in the open list.
QStringList itemFaults(const QString& name, QComboBox* cb) {
    QStringList faults;
    QLineEdit* edit = kv::editorOf(cb);
    const int room =
        edit->width() - 2 * 2 - edit->textMargins().left() - edit->textMargins().right();
    for (int i = 0; i < cb->count(); ++i) {
        const int need = edit->fontMetrics().horizontalAdvance(cb->itemText(i));
        if (need > room)
            faults << QString("%1 item \"%2\" needs %3 px, its box shows %4")
                          .arg(name, cb->itemText(i))
                          .arg(need)
                          .arg(room);
    }
    cb->showPopup();
    QAbstractItemView* view = cb->view();
    for (int i = 0; i < cb->count(); ++i) {
        const int need = view->fontMetrics().horizontalAdvance(cb->itemText(i)) + 2 * 4;
        if (need > view->viewport()->width())
            faults << QString("%1 item \"%2\" needs %3 px, its list shows %4")
                          .arg(name, cb->itemText(i))
                          .arg(need)
                          .arg(view->viewport()->width());
    }
    cb->hidePopup();
    return faults;
}

} // namespace

class tst_layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void eachWindow_data() {
        QTest::addColumn<QString>("window");
        for (const app::MenuEntry& e : app::menuEntries())
            if (e.create) QTest::newRow(e.window) << QString::fromUtf8(e.window);
    }

    void eachWindow() {
        QFETCH(QString, window);
        QPointer<CalcForm> w = app::createWindow(window.toUtf8().constData());
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QWidget* client = w->findChild<QWidget*>(QStringLiteral("client"));
        QVERIFY(client);

        QStringList faults;
        struct Placed {
            QString name;
            QRect ink;
        };
        QList<Placed> placed;
        for (const Control& c : w->table().controls) {
            QWidget* widget = w->control(c.name);
            const QString name = QString::fromUtf8(c.name);
            // Text ends two pixels short of the window's right edge, as it does in a box.
            const QRect ink = c.kind == Kind::Line ? QRect() : inkOf(widget);
            if (!ink.isEmpty() && qobject_cast<QLabel*>(widget) && client->rect().contains(ink) &&
                ink.right() > client->width() - 3)
                faults << QString("%1 \"%2\" runs to the window's edge (%3,%4 %5×%6)")
                              .arg(name, w->text(c.name))
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height());
            if (!client->rect().contains(c.kind == Kind::Line || ink.isEmpty() ? widget->geometry()
                                                                               : ink))
                faults << QString("%1 at %2,%3 %4×%5 lies outside the %6×%7 client area")
                              .arg(name)
                              .arg(widget->x())
                              .arg(widget->y())
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(client->width())
                              .arg(client->height());
            if (c.kind == Kind::Line) continue;
            QString cut;
            if (auto* l = qobject_cast<QLabel*>(widget)) cut = fitsLabel(l);
            if (auto* b = qobject_cast<QPushButton*>(widget)) cut = fitsButton(b);
            if (auto* b = qobject_cast<QCheckBox*>(widget)) cut = fitsCheck(b);
            if (!cut.isEmpty())
                faults << QString("%1 \"%2\" is cut: %3").arg(name, w->text(c.name), cut);
            if (auto* cb = qobject_cast<QComboBox*>(widget)) faults << itemFaults(name, cb);
            if (ink.isEmpty()) continue;
            // Neighbours that share a pixel where twips round to pixels only touch.
            for (const Placed& p : placed)
                if (const QRect both = p.ink.intersected(ink);
                    !both.isEmpty() && both.width() > 1 && both.height() > 1 &&
                    !intended(w->table(), p.name, name))
                    faults << QString("%1 and %2 overlap by %3×%4")
                                  .arg(p.name, name)
                                  .arg(p.ink.intersected(ink).width())
                                  .arg(p.ink.intersected(ink).height());
            placed.append({name, ink});
        }
        // A list another box's pick fills, in each of the lists it can hold.
        for (const Control& c : w->table().controls) {
            if (c.kind != Kind::Choice) continue;
            QComboBox* picked = w->choice(c.name);
            for (int i = 0; i < picked->count(); ++i) {
                picked->setCurrentIndex(i);
                emit picked->activated(i);
                for (const Control& other : w->table().controls)
                    if (other.kind == Kind::Choice && &other != &c)
                        for (const QString& f :
                             itemFaults(QString::fromUtf8(other.name), w->choice(other.name)))
                            if (!faults.contains(f)) faults << f;
            }
        }
        // Every box the user types into is reached by Tab as well as by a click.
        for (const Control& c : w->table().controls)
            if ((c.kind == Kind::Input || c.kind == Kind::Choice || c.kind == Kind::Check) &&
                !(w->control(c.name)->focusPolicy() & Qt::TabFocus))
                faults << QString("%1 is no Tab stop").arg(QString::fromUtf8(c.name));
        delete w.data();
        QVERIFY2(faults.isEmpty(), qPrintable("\n  " + faults.join("\n  ")));
    }

    // A screen reader is told each box's unit, a separate label on screen: the unit
    // its table row gives, and the label drawn just right of the box on its row
    // (a unit holds a letter or "%"; "=" or a caption is none).
    void unitsInDescriptions_data() { eachWindow_data(); }

    void unitsInDescriptions() {
        QFETCH(QString, window);
        QPointer<CalcForm> w = app::createWindow(window.toUtf8().constData());
        QVERIFY(w);
        QStringList faults;
        for (const Control& c : w->table().controls) {
            if (c.kind != Kind::Input && c.kind != Kind::Result && c.kind != Kind::Choice) continue;
            const QWidget* box = w->control(c.name);
            QStringList units;
            if (c.unit) units << QString::fromUtf8(c.unit);
            const QLabel* beside = nullptr;
            for (const Control& l : w->table().controls) {
                if (l.kind != Kind::Label || l.buddy) continue;
                const QLabel* label = w->label(l.name);
                const int gap = label->x() - box->geometry().right();
                const int middle = label->y() + label->fontMetrics().height() / 2;
                if (gap >= -1 && gap <= box->fontMetrics().height() && middle > box->y() &&
                    middle < box->geometry().bottom() && (!beside || label->x() < beside->x()))
                    beside = label;
            }
            if (beside) {
                const QString text = beside->text().trimmed();
                if (std::any_of(text.begin(), text.end(),
                                [](QChar ch) { return ch.isLetter() || ch == u'%'; }))
                    units << text;
            }
            const QString said = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(box))
                                     ->text(QAccessible::Description);
            for (const QString& unit : units)
                if (!said.contains(unit))
                    faults << QString("%1 is described as \"%2\", not with its unit \"%3\"")
                                  .arg(QString::fromUtf8(c.name), said, unit);
        }
        delete w.data();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(tst_layout)
#include "tst_layout.moc"
