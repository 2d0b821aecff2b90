// The help book's pages of the dialogs that had none of their own, for the
// dialog base to open on F1 and with their Help button.
#pragma once

namespace help_page
{
inline constexpr const char* ObserverList = "mn_observers.html";
inline constexpr const char* ProductList = "mn_productlist.html";
inline constexpr const char* ReportCheck = "mn_reportcheck.html";
inline constexpr const char* Restore = "mn_restore.html";
inline constexpr const char* About = "mn_about.html";
}  // namespace help_page
