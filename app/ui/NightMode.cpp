// The red-on-black look for the eyepiece.
#include "app/ui/NightMode.h"

#include "app/ConfigKeys.h"
#include "app/VConfig.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <unordered_map>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

namespace
{
bool g_night = false;
bool g_read = false;

// The colours a window had of its own before night mode took them; an
// invalid colour stands for the system's.
struct DayColours
{
    wxColour background;
    wxColour foreground;
};
std::unordered_map<wxWindow*, DayColours> g_day;

void Forget(wxWindowDestroyEvent& event)
{
    g_day.erase(dynamic_cast<wxWindow*>(event.GetEventObject()));
    event.Skip();
}

double Lightness(const wxColour& c)
{
    return (0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue()) / 255;
}

bool IsLight(const wxColour& c)
{
    return c.IsOk() && Lightness(c) > 0.5;
}

void Colour(wxWindow* window)
{
    const bool known = g_day.count(window) > 0;
    if (g_night)
    {
        if (!known)
        {
            g_day[window] = {window->UseBgCol() ? window->GetBackgroundColour() : wxColour(),
                             window->UseForegroundColour() ? window->GetForegroundColour() : wxColour()};
            window->Bind(wxEVT_DESTROY, &Forget);
        }
        // A colour a parent passed down may be a night colour already: a
        // background stays dark and a text bright whatever it was.
        const DayColours& day = g_day[window];
        window->SetBackgroundColour(IsLight(day.background) ? ForNightMode(day.background) : NightBackground());
        window->SetForegroundColour(day.foreground.IsOk() && !IsLight(day.foreground) ? ForNightMode(day.foreground)
                                                                                        : NightText());
    }
    else if (known)
    {
        const DayColours day = g_day[window];
        window->SetBackgroundColour(day.background.IsOk() ? day.background : wxNullColour);
        window->SetForegroundColour(day.foreground.IsOk() ? day.foreground : wxNullColour);
    }
}

#ifdef __WXGTK__
// The toolkit's own widgets (menus, tool bars, buttons, fields, tabs) take
// their colours from a style sheet over the whole screen. The toolkit is the
// one wxWidgets runs on, so its functions are looked up in the running program.
const char* const NightStyle =
    "* { color: #ff3020; background-color: #080000; background-image: none; border-color: #601010;"
    " caret-color: #ff3020; outline-color: #ff3020; -gtk-icon-effect: dim; }"
    " *:disabled { color: #e02c1c; }"
    " *:selected, *:selected:focus, menuitem:hover { background-color: #501008; color: #ff8060; }"
    " entry, textview text, spinbutton, treeview, list { background-color: #140000; }";

void StyleToolkit(bool night)
{
    using Provider = void*;
    static Provider provider = nullptr;
    auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    auto screen = reinterpret_cast<void* (*)()>(find("gdk_screen_get_default"));
    auto add = reinterpret_cast<void (*)(void*, Provider, unsigned)>(find("gtk_style_context_add_provider_for_screen"));
    auto remove = reinterpret_cast<void (*)(void*, Provider)>(find("gtk_style_context_remove_provider_for_screen"));
    auto create = reinterpret_cast<Provider (*)()>(find("gtk_css_provider_new"));
    auto load = reinterpret_cast<int (*)(Provider, const char*, long, void**)>(find("gtk_css_provider_load_from_data"));
    if (!screen || !add || !remove || !create || !load || !screen())
        return;
    if (!provider)
    {
        provider = create();
        load(provider, NightStyle, -1, nullptr);
    }
    const unsigned userPriority = 800;  // GTK_STYLE_PROVIDER_PRIORITY_USER
    if (night)
        add(screen(), provider, userPriority);
    else
        remove(screen(), provider);
}
#else
void StyleToolkit(bool)
{
}
#endif

// Colours each window as the toolkit makes it, and each top-level window
// with its children as it is shown.
class NightModeFilter : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (g_night && (type == wxEVT_CREATE || type == wxEVT_SHOW))
        {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (window && type == wxEVT_CREATE)
                Colour(window);
            else if (window && window->IsTopLevel() && window->IsShown())
                ApplyNightMode(window);
        }
        return Event_Skip;
    }
};
} // namespace

bool IsNightMode()
{
    if (!g_read)
    {
        g_night = VConfig::Get().Read(cfg::NightMode);
        g_read = true;
    }
    return g_night;
}

void SetNightMode(bool on)
{
    g_night = on;
    g_read = true;
    VConfig::Get().Write(cfg::NightMode, on);
    StyleToolkit(on);
    for (wxWindow* window : wxTopLevelWindows)
        ApplyNightMode(window);
}

void InstallNightMode()
{
    static NightModeFilter filter;
    static bool installed = false;
    if (!installed)
        wxEvtHandler::AddFilter(&filter);
    installed = true;
    StyleToolkit(IsNightMode());
}

void ApplyNightMode(wxWindow* window)
{
    Colour(window);
    for (wxWindow* child : window->GetChildren())
        ApplyNightMode(child);
    window->Refresh();
}

wxColour ForNightMode(const wxColour& day)
{
    if (!IsNightMode() || !day.IsOk())
        return day;
    // Perceived brightness, turned round: white paper becomes black, black ink bright red.
    const double level = 1 - Lightness(day);
    const unsigned char red = static_cast<unsigned char>(level < 0.25 ? 20 + level * 80 : 70 + level * 185);
    return wxColour(red, static_cast<unsigned char>(level < 0.25 ? 0 : level * 24), 0);
}

wxColour NightBackground()
{
    return wxColour(8, 0, 0);
}

wxColour NightText()
{
    return wxColour(255, 48, 32);
}
