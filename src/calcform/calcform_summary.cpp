// Ctrl+Shift+C: the window as plain text for the patient's record, read from the
// control table and what the controls show.
#include "calcform.h"

#include "style.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

bool isBox(const Control& c) {
    return c.kind == Kind::Input || c.kind == Kind::Result || c.kind == Kind::Choice;
}

// What stands right of a box on its row, nearest first. A unit label and a verdict box
// sit at the box's top or a little below it, never as far down as its bottom.
std::vector<const Control*> rowRightOf(const Control& box, const std::vector<Control>& all) {
    std::vector<const Control*> row;
    for (const Control& c : all) {
        if (&c == &box || c.kind == Kind::Line || c.kind == Kind::Picture) continue;
        if (c.top >= box.top - box.height / 3 && c.top < box.top + box.height * 5 / 6 &&
            c.left >= box.left + box.width / 2)
            row.push_back(&c);
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const Control* a, const Control* b) { return a->left < b->left; });
    return row;
}

} // namespace

QString CalcForm::summary() const {
    const auto& controls = table_.controls;
    auto captionOf = [&](const Control& box) -> const Control* {
        for (const Control& c : controls)
            if (c.kind == Kind::Label && c.buddy && qstrcmp(c.buddy, box.name) == 0) return &c;
        return nullptr;
    };
    auto nameOf = [&](const Control& box) {
        const Control* caption = captionOf(box);
        return (caption ? text(caption->name) : control(box.name)->accessibleName()).trimmed();
    };
    auto shown = [&](const Control& c) {
        return text(c.name).simplified(); // a multi-line box on one line
    };
    // The colour a control stands on where it is not its usual one, else none.
    auto warning = [&](const Control& c) -> std::optional<QColor> {
        if (shown(c).isEmpty() || c.kind == Kind::Button || c.kind == Kind::Line) return {};
        const QPalette::ColorRole role = isBox(c) ? QPalette::Base : QPalette::Window;
        const QColor now = control(c.name)->palette().color(role);
        if (c.kind == Kind::Label && !control(c.name)->autoFillBackground()) return {};
        if (now == qtColour(usualBackground(c), palette())) return {};
        return now;
    };
    // "※", and what the colour means where the window says.
    auto mark = [&](const QColor& colour) {
        for (const ColourMeaning& m : table_.colourMeanings)
            if (qtColour(m.colour, palette()) == colour)
                return QStringLiteral("※ ") + QString::fromUtf8(m.words);
        return QStringLiteral("※");
    };

    QStringList lines{windowTitle()};
    if (!table_.summary.empty()) {
        for (const SummaryLine& line : table_.summary) {
            const Control& first = *entry(line.controls.front()).control;
            if (shown(first).isEmpty()) continue;
            QStringList parts;
            const QString name = line.caption ? QString::fromUtf8(line.caption) : nameOf(first);
            if (!name.isEmpty()) parts << name;
            std::optional<QColor> colour;
            for (const char* n : line.controls) {
                const Control& c = *entry(n).control;
                if (!shown(c).isEmpty()) parts << shown(c);
                if (!colour) colour = warning(c);
            }
            if (colour) parts << mark(*colour);
            lines << parts.join(u' ');
        }
        return lines.join(u'\n');
    }

    QList<const Control*> told; // verdict boxes already written beside their box
    for (const Control& c : controls) {
        if (!isBox(c) || told.contains(&c)) continue;
        const Control* caption = captionOf(c);
        QStringList parts;
        if (const QString name = nameOf(c); !name.isEmpty()) parts << name;
        parts << shown(c);
        std::optional<QColor> colour = warning(c);
        // Along the row: the unit, then the caption-less boxes that judge the value,
        // up to the next captioned box, caption or button.
        bool unitTaken = false;
        for (const Control* r : rowRightOf(c, controls)) {
            if (r->kind == Kind::Label && !r->buddy) {
                const QString unit = text(r->name).trimmed();
                if (!unitTaken && !unit.isEmpty()) parts << unit;
                unitTaken = true;
                continue;
            }
            if (!caption || !isBox(*r) || captionOf(*r)) break;
            told.append(r);
            if (!shown(*r).isEmpty()) parts << shown(*r);
            if (!colour) colour = warning(*r);
        }
        if (shown(c).isEmpty()) continue;
        if (colour) parts << mark(*colour);
        lines << parts.join(u' ');
    }
    return lines.join(u'\n');
}

} // namespace kv
