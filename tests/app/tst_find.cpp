// The menu window's find box, driven as a user drives it: keys typed into the menu
// window through its window (QTest's focus-window path, as the platform delivers
// them), Japanese text committed by an input method to whatever has the focus.
#include "app/findbox.h"
#include "app/finder.h"
#include "app/menutable.h"
#include "app/menuwindow.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "menufixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

using namespace kv;
using namespace kv::app;

namespace {

// As the platform's input context does: the text goes to the focus object.
void commit(const QString& text, const QString& preedit = {}) {
    QObject* target = QGuiApplication::focusObject();
    QVERIFY(target);
    QInputMethodEvent event(preedit, {});
    if (preedit.isEmpty()) event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// A key press in the focus window, delivered to whatever has the focus there.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// ASCII through key presses, anything else as an input method's commit.
void type(const QString& text) {
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(nullptr, text);
    else
        commit(text);
}

QStringList rows(const FindBox* box) {
    QStringList out;
    for (int i = 0; i < box->list()->count(); ++i)
        out << box->list()->item(i)->text();
    return out;
}

} // namespace

class tst_find : public QObject {
    Q_OBJECT

    QPointer<MenuWindow> menu;

    FindBox* box() const { return menu->findBox(); }

    // Back from a calculator by its close box, and the menu active again.
    void backToMenu() {
        QWidget* w = menu->openWindow();
        QVERIFY(w);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu->isVisible());
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }

    void openByFind(const QString& query) {
        type(query);
        press(Qt::Key_Return);
        QVERIFY2(menu->openWindow(), qPrintable(query));
        backToMenu();
    }

private slots:
    void initTestCase() {
        setupApplication();
        // The fixed-size window resized for the find box: Qt's offscreen platform says
        // it has no window manager to tell, at every open and close.
        static const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (!text.contains(QLatin1String("propagateSizeHints")))
                    previous(type, context, text);
            });
    }
    void init() { QVERIFY(openMenuWindow(menu)); }
    void cleanup() { closeMenuWindow(menu); }

    void queries_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("opens"); // empty: Enter opens nothing
        QTest::newRow("an abbreviation") << "qtc" << QStringList{"循環 ＞ QTc時間"} << "frmQTc";
        QTest::newRow("upper case")
            << "LDL" << QStringList{"代謝 ＞ LDLコレステロール"} << "frmLDL";
        QTest::newRow("full-width keyword")
            << "ＢＭＩ" << QStringList{"代謝 ＞ 肥満度"} << "frmObesity";
        QTest::newRow("full-width caption")
            << "hds-r" << QStringList{"神経 ＞ ＨＤＳ－Ｒ"} << "frmHDSR";
        QTest::newRow("the word of today")
            << "認知症" << QStringList{"神経 ＞ ＨＤＳ－Ｒ"} << "frmHDSR";
        QTest::newRow("the word retired in 2004")
            << "痴呆" << QStringList{"神経 ＞ ＨＤＳ－Ｒ"} << "frmHDSR";
        QTest::newRow("hiragana for katakana")
            << "なとりうむ"
            << QStringList{"腎・電解質 ＞ 低ナトリウム血症の鑑別",
                           "腎・電解質 ＞ 高ナトリウム血症の鑑別",
                           "腎・電解質 ＞ 低Na血症の補正速度"}
            << "frmHypoNa";
        QTest::newRow("kanji") << "年齢" << QStringList{"その他 ＞ 年齢の計算"} << "frmAge";
        QTest::newRow("window title only") << "glasgow" << QStringList{"神経 ＞ GCS"} << "frmGCS";
        QTest::newRow("drug by its brand name")
            << "イノバン" << QStringList{"薬剤点滴 ＞ ドーパミン（イノバン）"} << "frmDrug1";
        QTest::newRow("drug in both drug windows")
            << "ボスミン" << QStringList{"薬剤点滴 ＞ ボスミン", "薬剤静注 ＞ ボスミン"}
            << "frmDrug1";
        QTest::newRow("one word") << "カリウム"
                                  << QStringList{"腎・電解質 ＞ 低カリウム血症の鑑別",
                                                 "腎・電解質 ＞ 高カリウム血症の鑑別"}
                                  << "frmHypokalemia";
        QTest::newRow("a second word narrows")
            << "カリウム　高" << QStringList{"腎・電解質 ＞ 高カリウム血症の鑑別"}
            << "frmHyperkalemia";
        QTest::newRow("words in any order and text")
            << "o2 ボンベ" << QStringList{"呼吸 ＞ 酸素ボンベ使用可能時間"} << "frmBombe";
        // The kidney-function, sodium-correction and pneumonia windows by what a ward
        // physician types for them.
        QTest::newRow("egfr") << "eGFR" << QStringList{"腎・電解質 ＞ eGFR・CCrの計算"}
                              << "frmEGFR";
        QTest::newRow("ccr") << "ccr" << QStringList{"腎・電解質 ＞ eGFR・CCrの計算"} << "frmEGFR";
        QTest::newRow("creatinine")
            << "クレアチニン" << QStringList{"腎・電解質 ＞ eGFR・CCrの計算"} << "frmEGFR";
        QTest::newRow("correction")
            << "補正"
            << QStringList{"腎・電解質 ＞ カルシウム濃度の補正", "腎・電解質 ＞ 低Na血症の補正速度"}
            << "frmCa";
        QTest::newRow("sodium correction")
            << "na 補正" << QStringList{"腎・電解質 ＞ 低Na血症の補正速度"} << "frmNaCorrection";
        QTest::newRow("adrop") << "adrop" << QStringList{"呼吸 ＞ A-DROP（市中肺炎の重症度）"}
                               << "frmADROP";
        QTest::newRow("pneumonia")
            << "肺炎" << QStringList{"呼吸 ＞ A-DROP（市中肺炎の重症度）"} << "frmADROP";
        QTest::newRow("af risk by its score")
            << "chads" << QStringList{"循環 ＞ 心房細動の塞栓・出血リスク"} << "frmAFRisk";
        QTest::newRow("af risk by the disease")
            << "心房細動" << QStringList{"循環 ＞ 心房細動の塞栓・出血リスク"} << "frmAFRisk";
        QTest::newRow("bleeding score")
            << "has-bled" << QStringList{"循環 ＞ 心房細動の塞栓・出血リスク"} << "frmAFRisk";
        QTest::newRow("liver by its scores")
            << "child" << QStringList{"代謝 ＞ 肝予備能（Child-Pugh・MELD）"} << "frmLiver";
        QTest::newRow("meld") << "MELD" << QStringList{"代謝 ＞ 肝予備能（Child-Pugh・MELD）"}
                              << "frmLiver";
        QTest::newRow("cirrhosis")
            << "肝硬変" << QStringList{"代謝 ＞ 肝予備能（Child-Pugh・MELD）"} << "frmLiver";
        QTest::newRow("sofa") << "sofa" << QStringList{"その他 ＞ SOFA・qSOFA"} << "frmSOFA";
        QTest::newRow("sepsis") << "敗血症" << QStringList{"その他 ＞ SOFA・qSOFA"} << "frmSOFA";
        QTest::newRow("no match") << "xyz" << QStringList{"該当なし"} << "";
    }
    void queries() {
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        QFETCH(QString, opens);
        type(query);
        QVERIFY(menu->finding());
        QCOMPARE(box()->field()->text(), query);
        QCOMPARE(box()->field()->hasFocus(), true);
        QCOMPARE(rows(box()), listed);
        press(Qt::Key_Return);
        if (opens.isEmpty()) {
            QVERIFY(!menu->openWindow());
            QVERIFY(menu->isVisible() && menu->finding());
            return;
        }
        auto* w = qobject_cast<CalcForm*>(menu->openWindow());
        QVERIFY(w);
        QCOMPARE(w->objectName(), opens);
        QVERIFY(w->isVisible() && !menu->isVisible());
    }

    // The same path as the drug's entry in the window's own menu: the drug's lines,
    // and the focus where that entry puts it.
    void drugOpensFilledIn() {
        type("イノバン");
        press(Qt::Key_Return);
        auto* found = qobject_cast<CalcForm*>(menu->openWindow());
        QVERIFY(found);
        std::unique_ptr<CalcForm> picked(createWindow("frmDrug1"));
        picked->buildMenus();
        picked->findChild<QAction*>("mnuDA")->trigger();
        for (const char* box : {"Text9", "Text5", "Text6", "Text7", "Text10", "Text11", "Text8"})
            QCOMPARE(found->text(box), picked->text(box));
        QCOMPARE(found->text("Text9"), QString("イノバン"));
        QCOMPARE(found->focusWidget()->objectName(), picked->focusWidget()->objectName());
    }

    void everyDrugIsItsWindowsMenuEntry() {
        const Finder finder;
        int drugs = 0;
        for (const DrugChoice& d : drugChoices()) {
            std::unique_ptr<CalcForm> w(d.window->create());
            w->buildMenus();
            auto* entry = w->findChild<QAction*>(d.entry);
            QVERIFY2(entry, d.entry);
            QCOMPARE(entry->text(), QString(d.caption));
            QVERIFY(finder.indexOf(d.window, d.entry) >= 0);
            ++drugs;
        }
        QCOMPARE(drugs, 28 + 37);
    }

    void arrowsMoveAndStopAtTheEnds() {
        type("na");
        QCOMPARE(rows(box()).size(), 4);
        QCOMPARE(box()->list()->currentRow(), 0);
        press(Qt::Key_Up);
        QCOMPARE(box()->list()->currentRow(), 0);
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Down);
        QCOMPARE(box()->list()->currentRow(), 3);
        press(Qt::Key_Up);
        QCOMPARE(box()->field()->text(), QString("na")); // the arrows leave the text alone
        // A key that finds the same keeps the row picked.
        QTest::keyClicks(nullptr, " ");
        QCOMPARE(box()->list()->currentRow(), 2);
        press(Qt::Key_Enter);
        QCOMPARE(menu->openWindow()->objectName(), QString("frmNaCorrection"));
    }

    void clickOpens() {
        type("na");
        QListWidget* list = box()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QVERIFY(menu->openWindow());
        QCOMPARE(menu->openWindow()->objectName(), QString("frmHyperNa"));

        backToMenu();
        type("xyz");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QVERIFY(!menu->openWindow());
    }

    void escClosesTheBoxThenQuits() {
        QSignalSpy quit(menu.data(), &MenuWindow::quitRequested);
        const QSize size = menu->size();
        const QImage before = menu->grab().toImage();
        type("qtc");
        QVERIFY(menu->finding());
        QTRY_VERIFY(menu->height() > size.height());
        QCOMPARE(menu->width(), size.width()); // the fixed width holds the box
        press(Qt::Key_Escape);
        QVERIFY(!menu->finding());
        QCOMPARE(quit.count(), 0);
        QVERIFY(menu->isVisible());
        QTRY_COMPARE(menu->size(), size);
        QCOMPARE(menu->grab().toImage(), before);
        press(Qt::Key_Escape);
        QCOMPARE(quit.count(), 1);
    }

    void openingAgainStartsAfresh() {
        type("qtc");
        press(Qt::Key_Escape);
        type("ldl");
        QCOMPARE(box()->field()->text(), QString("ldl"));
        // Ctrl+F in the open box selects what is typed, so the next word replaces it.
        press(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(nullptr, "gcs");
        QCOMPARE(rows(box()), QStringList{"神経 ＞ GCS"});
        // A calculator opened from the find box leaves the menu as it was.
        press(Qt::Key_Return);
        backToMenu();
        QVERIFY(!menu->finding());
    }

    void emptyQueryListsTheRecent() {
        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(menu->finding());
        QCOMPARE(box()->field()->text(), QString());
        QCOMPARE(rows(box()), QStringList{}); // nothing opened yet in this run
        press(Qt::Key_Return);
        QVERIFY(!menu->openWindow());
        press(Qt::Key_Escape);

        openByFind("qtc");
        menu->findChild<QAction*>("mnuAGE")->trigger(); // from the menu itself
        backToMenu();
        openByFind("イノバン");
        openByFind("qtc"); // again: moves to the top, listed once

        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(rows(box()), (QStringList{"循環 ＞ QTc時間", "薬剤点滴 ＞ ドーパミン（イノバン）",
                                           "その他 ＞ 年齢の計算"}));
        // Typing finds; taking the words away again lists the recent.
        QTest::keyClicks(nullptr, "ldl");
        QCOMPARE(rows(box()), QStringList{"代謝 ＞ LDLコレステロール"});
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Backspace);
        QCOMPARE(rows(box()).size(), 3);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        auto* w = qobject_cast<CalcForm*>(menu->openWindow());
        QCOMPARE(w->objectName(), QString("frmDrug1"));
        QCOMPARE(w->text("Text9"), QString("イノバン"));

        // Kept by this menu window only: the next run starts with none.
        cleanup();
        init();
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(rows(box()), QStringList{});
    }

    void inputMethodComposition() {
        // The composition starts on the menu window, which has no text box of its own:
        // the find field shows it while the window keeps the focus (an input method
        // resets a composition whose focus moves, committing its first letters alone),
        // the candidates go by the field, and the field takes the focus with the commit.
        QCOMPARE(QGuiApplication::focusObject(), menu.data());
        commit({}, "ｎ");
        QVERIFY(menu->finding());
        commit({}, "なと");
        QCOMPARE(QGuiApplication::focusObject(), menu.data());
        QCOMPARE(box()->field()->text(), QString());
        const QRect at =
            QGuiApplication::inputMethod()->queryFocusObject(Qt::ImCursorRectangle, {}).toRect();
        QVERIFY(QRect(box()->field()->mapTo(menu, QPoint(0, 0)), box()->field()->size())
                    .contains(at.center()));
        commit("なとりうむ");
        QCOMPARE(box()->field()->text(), QString("なとりうむ"));
        QCOMPARE(QGuiApplication::focusObject(), box()->field());
        QCOMPARE(rows(box()).size(), 3);
        // A composition in the field now goes on there.
        commit({}, "か");
        commit("か");
        QCOMPARE(box()->field()->text(), QString("なとりうむか"));
    }

    void namedForAScreenReader() {
        type("na");
        QCOMPARE(box()->field()->accessibleName(), QString("計算の検索"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box()->list());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), QString("検索結果"));
        QCOMPARE(list->childCount(), 4);
        QCOMPARE(list->child(1)->role(), QAccessible::ListItem);
        QCOMPARE(list->child(1)->text(QAccessible::Name),
                 QString("腎・電解質 ＞ 高ナトリウム血症の鑑別"));
    }

    // A whole keyword or caption first, then a word's start, then inside a word; the
    // menu order between equals. `leading` is the start of the list in order, `after`
    // a target listed after the leading ones (one a query merely runs into).
    void ranking_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("leading");
        QTest::addColumn<QString>("after");
        QTest::newRow("a keyword before its place inside another")
            << "qt" << QStringList{"循環 ＞ QTc時間", "循環 ＞ シャント率"} << "";
        QTest::newRow("na: the sodium windows first")
            << "na"
            << QStringList{"腎・電解質 ＞ 低ナトリウム血症の鑑別",
                           "腎・電解質 ＞ 高ナトリウム血症の鑑別"}
            << "腎・電解質 ＞ 腎不全の判定";
        // "cap" (A-DROP) and "cal/n" (輸液成分) start a word: after the whole keyword.
        QTest::newRow("ca: calcium, a word's start, then Scale")
            << "ca" << QStringList{"腎・電解質 ＞ カルシウム濃度の補正"} << "神経 ＞ GCS";
        QTest::newRow("k: potassium before Ankle")
            << "k"
            << QStringList{"腎・電解質 ＞ 低カリウム血症の鑑別",
                           "腎・電解質 ＞ 高カリウム血症の鑑別"}
            << "循環 ＞ Ankle Pressure Index";
        QTest::newRow("a kanji word after Latin starts a word, not one inside kanji")
            << "時間" << QStringList{"循環 ＞ QTc時間", "呼吸 ＞ 酸素ボンベ使用可能時間"} << "";
        QTest::newRow("katakana after kanji starts a word")
            << "カリ"
            << QStringList{"腎・電解質 ＞ 低カリウム血症の鑑別",
                           "腎・電解質 ＞ 高カリウム血症の鑑別"}
            << "";
        QTest::newRow("several words: the worst fit decides")
            << "ca 補正" << QStringList{"腎・電解質 ＞ カルシウム濃度の補正"} << "";
        QTest::newRow("equals keep the menu order")
            << "ボスミン" << QStringList{"薬剤点滴 ＞ ボスミン", "薬剤静注 ＞ ボスミン"} << "";
    }
    void ranking() {
        QFETCH(QString, query);
        QFETCH(QStringList, leading);
        QFETCH(QString, after);
        const Finder finder;
        QStringList listed;
        for (const int i : finder.match(query))
            listed << finder.targets()[std::size_t(i)].label;
        QCOMPARE(listed.mid(0, leading.size()), leading);
        if (!after.isEmpty()) QVERIFY2(listed.indexOf(after) >= leading.size(), qPrintable(after));
    }

    void wordStarts_data() {
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("fit");
        using F = Finder::Fit;
        QTest::newRow("a whole keyword") << "qtc qt ecg"
                                         << "qt" << int(F::Exact);
        QTest::newRow("a whole line") << "gcs\nglasgow coma scale"
                                      << "gcs" << int(F::Exact);
        QTest::newRow("after a slash") << "shunt qs/qt"
                                       << "qt" << int(F::WordStart);
        QTest::newRow("after a hyphen") << "hds-r"
                                        << "r" << int(F::WordStart);
        QTest::newRow("Latin after kanji") << "低k"
                                           << "k" << int(F::WordStart);
        QTest::newRow("kanji after Latin") << "qtc時間"
                                           << "時間" << int(F::WordStart);
        QTest::newRow("kanji inside kanji") << "使用可能時間"
                                            << "時間" << int(F::Inside);
        QTest::newRow("the long-vowel mark is katakana") << "バルーン"
                                                         << "ン" << int(F::Inside);
        QTest::newRow("digits go with letters") << "hco3"
                                                << "3" << int(F::Inside);
        QTest::newRow("inside a Latin word") << "glasgow coma scale"
                                             << "ca" << int(F::Inside);
        QTest::newRow("the best place counts") << "scale cal/n"
                                               << "ca" << int(F::WordStart);
        QTest::newRow("nowhere") << "scale"
                                 << "x" << int(F::None);
    }
    void wordStarts() {
        QFETCH(QString, texts);
        QFETCH(QString, word);
        QFETCH(int, fit);
        QCOMPARE(int(Finder::fit(texts, word)), fit);
    }

    // Every row is drawn in the list's own face: a character it lacks loads a
    // fallback face, and its pages, for one glyph.
    void rowsNeedNoFallbackFace() {
        press(Qt::Key_F, Qt::ControlModifier);
        QFont own = box()->list()->font();
        own.setStyleStrategy(QFont::NoFontMerging);
        const QFontMetrics fm(own);
        const Finder finder;
        for (const FindTarget& t : finder.targets())
            for (const QChar c : t.label)
                QVERIFY2(fm.inFont(c), qPrintable(t.label + ": " + c));
    }

    // Rows are drawn from kept layouts, pixel for pixel as the style draws them,
    // picked or not.
    void rowsLookAsTheStyleDrawsThem() {
        type("na");
        QListWidget* list = box()->list();
        QTRY_VERIFY(list->isVisible());
        const QImage kept = list->grab().toImage();
        QStyledItemDelegate plain;
        QAbstractItemDelegate* own = list->itemDelegate();
        list->setItemDelegate(&plain);
        const QImage drawn = list->grab().toImage();
        list->setItemDelegate(own);
        QCOMPARE(kept, drawn);
    }

    // A key that changes the rows draws the list once, in the key's own frame: not laid
    // out again and drawn a second time a frame later, QListView's way with any change
    // of a row's data.
    void changedRowsDrawnOnce_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::newRow("rows replaced, fewer") << "q"
                                              << "t";
        QTest::newRow("the same number of rows") << "qt"
                                                 << "c";
        QTest::newRow("rows replaced, more") << "qt"
                                             << "\b";
    }
    void changedRowsDrawnOnce() {
        QFETCH(QString, before);
        QFETCH(QString, key);
        type(before);
        QTRY_VERIFY(box()->list()->isVisible());
        QTest::qWait(50);
        const QStringList was = rows(box());
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++count;
                return false;
            }
        } paints;
        box()->list()->viewport()->installEventFilter(&paints);
        // Straight to the field, as a key arrives: QTest's keys run the event loop,
        // which would lay the list out before the frame.
        const Qt::Key k = key == "\b" ? Qt::Key_Backspace : Qt::Key(key.at(0).toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, key == "\b" ? QString() : key);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, key == "\b" ? QString() : key);
        QCoreApplication::sendEvent(box()->field(), &press);
        QCoreApplication::sendEvent(box()->field(), &release);
        QVERIFY(rows(box()) != was);
        QCoreApplication::sendPostedEvents(); // the key's frame
        QCOMPARE(paints.count, 1);
        QTest::qWait(50); // and nothing after it
        QCOMPARE(paints.count, 1);
    }

    void foldingRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("full-width Latin") << "ＢＭＩ"
                                          << "bmi";
        QTest::newRow("half-width katakana") << "ｽﾋﾟﾛﾉﾗｸﾄﾝ"
                                             << "スピロノラクトン";
        QTest::newRow("hiragana, small and voiced") << "ぢょばゔ"
                                                    << "ヂョバヴ";
        QTest::newRow("ideographic space") << "ｋ　高"
                                           << "k 高";
        QTest::newRow("katakana and kanji kept") << "低ナトリウム"
                                                 << "低ナトリウム";
    }
    void foldingRules() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldForFind(text), folded);
    }
};

QTEST_MAIN(tst_find)
#include "tst_find.moc"
