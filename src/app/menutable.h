// The one registry of calculator windows: which menu holds each entry, its control
// name and caption, the window it opens and how to create that window, and what the
// menu window's find box finds it by. The menu window, the tests and the benchmarks
// all go through this table.
#pragma once

#include <span>

namespace kv {
class CalcForm;
}

namespace kv::app {

using Factory = CalcForm* (*)();

struct MenuEntry {
    const char* menu;    // top-level menu control name
    const char* name;    // entry control name
    const char* caption; // nullptr: a separator
    const char* window;  // window name, also the created window's objectName
    Factory create;      // nullptr: the window is not built yet and its entry is disabled
    const char* title;   // the window's title bar, which the find box also searches
    // What a physician types to find it beyond its captions: abbreviations and names,
    // separated by spaces.
    const char* keywords;
};

// A drug of a calculator window's own drug menus, which the find box lists too:
// choosing it opens the window and triggers that menu entry.
struct DrugChoice {
    const MenuEntry* window;
    const char* label;   // the window's short name in the find box ("薬剤点滴")
    const char* entry;   // the drug's menu entry control name in the window
    const char* caption; // the drug's menu entry caption
    const char* name;    // the drug name the window shows, when it differs
};

struct TopMenu {
    const char* name;
    const char* caption;
};

std::span<const TopMenu> topMenus();
std::span<const MenuEntry> menuEntries();
// In the order of the windows' menus.
std::span<const DrugChoice> drugChoices();

// The entry that opens `window`, or nullptr.
const MenuEntry* findWindow(const char* window);

// A new calculator window by its window name; nullptr for an unknown or unbuilt one.
CalcForm* createWindow(const char* window);

} // namespace kv::app
