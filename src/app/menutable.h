// The one registry of calculator windows: which menu holds each entry, its control
// name and caption, the window it opens and how to create that window. The menu
// window, the tests and the benchmarks all go through this table.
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
};

struct TopMenu {
    const char* name;
    const char* caption;
};

std::span<const TopMenu> topMenus();
std::span<const MenuEntry> menuEntries();

// The entry that opens `window`, or nullptr.
const MenuEntry* findWindow(const char* window);

// A new calculator window by its window name; nullptr for an unknown or unbuilt one.
CalcForm* createWindow(const char* window);

} // namespace kv::app
