#pragma once
// The window export: opens the rural property browse window, modally after checking the server
// clock, or modeless without that check.

namespace quaro {

// Creates a new browse window owned by the application object and points F_PropriedadeRural at
// it. Modal: when the server clock differs from the local one by more than 0.125 day, warns and
// frees the window without showing it; otherwise shows it modally and frees it when it closes.
// Modeless: shows it and returns at once; closing only hides it.
void Ex_F_PropriedadeRural(bool modal);

}  // namespace quaro
