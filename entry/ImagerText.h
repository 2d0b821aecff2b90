// The imager's product text that the entry dialog keeps in the comments.
#pragma once

#include <wx/string.h>

// Puts `product` into `comments` in place of the previous `imagerText` (or
// at the start when that is not there), keeping the observer's own words
// around it, and makes it the new imager text. An empty product removes the
// previous text.
void PutImagerText(wxString& comments, wxString& imagerText, const wxString& product);

// Takes `imagerText` out of `comments`, joining what stood around it with one
// blank; the imager text becomes empty.
void RemoveImagerText(wxString& comments, wxString& imagerText);
