// Key codes of the entry controls.
#include "entry/EntryKeys.h"

#include <wx/defs.h>

// Maps the keypad's arrow, paging, Home, End and space codes to the main keyboard's, so that
// JdKeyFor needs only one case for each such key.
int MainKeyCode(int keyCode)
{
    switch (keyCode)
    {
    case WXK_NUMPAD_UP: return WXK_UP;
    case WXK_NUMPAD_DOWN: return WXK_DOWN;
    case WXK_NUMPAD_LEFT: return WXK_LEFT;
    case WXK_NUMPAD_RIGHT: return WXK_RIGHT;
    case WXK_NUMPAD_HOME: return WXK_HOME;
    case WXK_NUMPAD_END: return WXK_END;
    case WXK_NUMPAD_PAGEUP: return WXK_PAGEUP;
    case WXK_NUMPAD_PAGEDOWN: return WXK_PAGEDOWN;
    case WXK_NUMPAD_SPACE: return ' ';
    default: return keyCode;
    }
}
