#pragma once
// The kinds of child window, as the menus and the save and print commands tell them apart.

namespace zoqedit {

enum class WindowKind : int {
    None = 0,
    Deck = 1000,
    ZoqsedForm = 2000,
    ZoqsedSource = 2100,
    Listing = 3000,
    Log = 3500,
    Plot = 4000,
    Table = 5000,
    Output = 6000,
    OtherText = 7000,
    Diagram = 8000,
};

// Result windows are closed by family: kinds that differ by at most 100 count as one.
constexpr bool sameFamily(WindowKind a, WindowKind b)
{
    const int d = int(a) - int(b);
    return d >= -100 && d <= 100;
}

}  // namespace zoqedit
