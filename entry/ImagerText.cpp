// The imager's product text in the comments.
#include "entry/ImagerText.h"

namespace
{
// What stood before and after `text` in `comments`; false when it is not there.
bool SplitAround(const wxString& comments, const wxString& text, wxString& left, wxString& right)
{
    const size_t at = comments.find(text);
    if (at == wxString::npos)
        return false;
    left = comments.Left(at);
    // Only the blanks next to the text go; those at the outer ends of the comments stay.
    left.Trim(true);
    right = comments.Mid(at + text.length());
    right.Trim(false);
    return true;
}
}  // namespace

void PutImagerText(wxString& comments, wxString& imagerText, const wxString& product)
{
    if (product.empty())
    {
        if (!imagerText.empty())
            RemoveImagerText(comments, imagerText);
        return;
    }
    // An unchanged product is not put back when the observer has deleted it from the comments.
    if (product == imagerText)
        return;
    wxString left;
    wxString right;
    // When the old text is gone, `left` stays empty and the product lands in front of the whole
    // comments.
    if (!SplitAround(comments, imagerText, left, right))
        right = comments;
    if (!left.empty())
        left += " ";
    if (!right.empty())
        right = " " + right;
    comments = left + product + right;
    imagerText = product;
}

void RemoveImagerText(wxString& comments, wxString& imagerText)
{
    wxString left;
    wxString right;
    if (!imagerText.empty() && SplitAround(comments, imagerText, left, right))
        comments = left.empty() || right.empty() ? left + right : left + " " + right;
    // Cleared even when the text was not found, so that the next product is treated as a first
    // one.
    imagerText.clear();
}
