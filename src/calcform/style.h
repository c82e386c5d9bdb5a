// How the window descriptions' measures, faces and colours become Qt's.
#pragma once

#include "formtable.h"

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;
class QPalette;

namespace kv {

// 15 twips to a device-independent pixel.
constexpr int px(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

// Font substitutions for the Japanese faces, the program icon and the style every
// window expects. Called once, before the first window, by the program and by tests.
void setupApplication();

QFont qtFont(const Font& font, const QFont& fallback);

// &H00BBGGRR& to a colour; &H800000nn& to the matching role of the palette.
QColor qtColour(VbColour colour, const QPalette& palette);

QIcon programIcon();

void centreOnScreen(QWidget* window);

// A top-level window of fixed size with title, minimise and close boxes, no maximise.
inline constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace kv
