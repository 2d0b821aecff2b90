// Key codes of the entry controls: the keypad's navigation keys read as the main ones.
#pragma once

// WXK_NUMPAD_UP gives WXK_UP and so on; every other code is returned as it is.
int MainKeyCode(int keyCode);
