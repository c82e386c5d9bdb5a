// Background colours set at run time: a warning colour and the usual one it goes
// back to.
#include "calcform.h"

#include "style.h"

#include <QLabel>

namespace kv {

void CalcForm::setBackground(const char* name, VbColour colour) {
    QWidget* w = control(name);
    QPalette pal = w->palette();
    pal.setColor(qobject_cast<QLabel*>(w) ? QPalette::Window : QPalette::Base,
                 qtColour(colour, palette()));
    w->setPalette(pal);
}

void CalcForm::restoreBackground(const char* name) {
    const Control& c = *entry(name).control;
    if (c.kind == Kind::Label && c.back == NoColour) return;
    setBackground(name, usualBackground(c));
}

} // namespace kv
