#!/usr/bin/python3
"""Reads the running program the way a screen reader does, over AT-SPI.

The menu window must be a frame named "KorvandaMenu" with its menu entries; every
calculator opened from its menu entry must appear as a frame named with its title,
holding input and result boxes that all carry names; the About window as a named
dialog. Run by run_accessibility.sh inside its own D-Bus session and X server.
"""
import subprocess
import sys
import time

import pyatspi

# Menu entry -> the title its window shows.
WINDOWS = {
    "A-aDO2, RespiratoryIndex": "A-aDO2",
    "肺コンプライアンス": "肺コンプライアンス",
    "Hugh-Jones分類": "呼吸困難の程度",
    "酸素濃度": "酸素濃度",
    "酸素ボンベ使用可能時間": "ボンベ使用可能時間",
    "心エコー（EFの計算）": "Echo",
    "最大心拍数の計算": "最大心拍数の計算",
    "SwanGantzの計算": "SwanGantzの計算",
    "右室梗塞の判定": "右室梗塞の判定",
    "シャント率": "シャント率の計算",
    "QTc時間": "QTc",
    "WPW症候群": "WPW症候群",
    "Ankle Pressure Index": "Ankle Pressure Index",
    "バルーン径": "BalloonSize",
    "GCS": "Glasgow Coma Scale",
    "JCS": "Japan Coma Scale",
    "ＨＤＳ－Ｒ": "HDS-R",
    "薬剤点滴投与速度の計算": "薬剤点滴速度の計算",
    "薬剤静注投与量の計算": "薬剤静注投与量の計算",
    "輸液成分の計算": "輸液成分の計算",
    "必要アルブミン投与量の算出": "必要アルブミン投与量の算出",
    "必要輸血量の算出": "必要輸血量の算出",
    "腎不全の判定": "急性腎不全の判定",
    "血漿浸透圧の概算式": "血漿浸透圧の概算式",
    "酸塩基データの計算": "酸塩基データの計算",
    "メイロンの投与量の計算": "メイロンの投与量の計算",
    "低カリウム血症の鑑別": "低カリウム血症の鑑別",
    "高カリウム血症の鑑別": "高カリウム血症の鑑別",
    "低ナトリウム血症の鑑別": "低ナトリウム血症の鑑別",
    "高ナトリウム血症の鑑別": "高ナトリウム血症の鑑別",
    "カルシウム濃度の補正": "カルシウム濃度補正",
    "LDLコレステロール": "LDL-C",
    "肥満度": "肥満度判定",
    "基礎代謝量": "基礎代謝量の計算",
    "糖尿病の食事療法": "糖尿病の食事療法",
    "腎不全の食事療法": "腎不全の食事療法",
    "日数の計算": "日数の計算",
    "年齢の計算": "年齢計算",
    "和暦・西暦変換": "和暦・西暦変換",
    "圧力表示変換": "圧力表示換算",
    "フレンチ・ゲージサイズ変換": "フレンチ，ゲージサイズ",
}
BOXES = {"text", "password text", "combo box", "entry"}

passed = failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
        print("ok:", what)
    else:
        failed += 1
        print("FAIL:", what)
    return ok


def wait_for(probe, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "Korvanda":
            return a
    return None


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def top_windows(app, name=None):
    out = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and showing(w) and (name is None or w.name == name):
            out.append(w)
    return out


def descendants(acc):
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is None:
            continue
        yield c
        yield from descendants(c)


def press(acc):
    actions = acc.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) in ("Press", "press", "click"):
            actions.doAction(i)
            return True
    return False


def key_in(title, key):
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         capture_output=True, text=True).stdout.split()
    if wid:
        subprocess.run(["xdotool", "windowfocus", wid[0]], capture_output=True)
        time.sleep(0.2)
    subprocess.run(["xdotool", "key", key], capture_output=True)


def main():
    app = wait_for(application)
    if not check(app is not None, "the program is on the accessibility bus"):
        return
    menu = wait_for(lambda: top_windows(app, "KorvandaMenu"))
    if not check(bool(menu), "the menu window is shown, named KorvandaMenu"):
        return
    menu = menu[0]
    check(menu.getRoleName() == "frame", "the menu window is a frame (%s)" % menu.getRoleName())

    entries = {}
    for d in descendants(menu):
        if d.getRoleName() == "menu item" and d.name:
            entries[d.name] = d
    check(all(e in entries for e in WINDOWS), "every calculator has its menu entry")
    check("終了" in entries and "Korvandaについて" in entries, "終了 and Korvandaについて are entries")

    for entry, title in WINDOWS.items():
        item = entries.get(entry)
        if item is None or not item.getState().contains(pyatspi.STATE_ENABLED):
            continue  # a window not built yet has a disabled entry
        press(item)
        frame = wait_for(lambda: top_windows(app, title), 5)
        if not check(bool(frame), "%s opens a window named %s" % (entry, title)):
            continue
        frame = frame[0]
        check(frame.getRoleName() == "frame", "%s is a frame (%s)" % (title, frame.getRoleName()))
        parts = list(descendants(frame))
        boxes = [d for d in parts if d.getRoleName() in BOXES]
        nameless = ["%s in %s %r" % (d.getRoleName(), d.parent.getRoleName(), d.parent.name) for d in boxes if not d.name]
        check(not nameless, "%s: its %d boxes all have names %s" % (title, len(boxes), nameless or ""))
        back = [d for d in parts if d.getRoleName() == "push button" and d.name == "Back to Menu"]
        if back:
            press(back[0])
        else:
            key_in(title, "Escape")
        check(wait_for(lambda: not top_windows(app, title) and top_windows(app, "KorvandaMenu"), 5),
              "%s goes back to the menu" % title)

    press(entries["Korvandaについて"])
    about = wait_for(lambda: top_windows(app, "ﾊﾞｰｼﾞｮﾝ情報"), 5)
    if check(bool(about), "the About window is shown, named ﾊﾞｰｼﾞｮﾝ情報"):
        check(about[0].getRoleName() in ("dialog", "frame"),
              "the About window is a window (%s)" % about[0].getRoleName())
        key_in("ﾊﾞｰｼﾞｮﾝ情報", "Escape")
        check(wait_for(lambda: not top_windows(app, "ﾊﾞｰｼﾞｮﾝ情報"), 5), "the About window closes")


main()
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
