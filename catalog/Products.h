// The product list of the data archive (products.txt): commercial instruments by maker.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class wxInputStream;

// Lines hold "maker|model|type|first|second": the type is an instrument type
// code; first and second (optional) are magnification and aperture for
// binoculars, aperture and focal length for other telescopes, in millimetres.
// Empty lines, lines beginning with ";" and lines of fewer than three fields
// are ignored.

struct ProductItem
{
    wxString label;  // the model, with its parameters for telescopes: "Explorer 200P (200/1000)"
    wxString line;   // the whole line of products.txt
};

// The products of one maker that follow each other in the file; a maker whose
// lines are interrupted by another maker's forms a second category.
struct ProductCategory
{
    wxString maker;
    std::vector<ProductItem> items;
};

// The fields of a line, or none for a line that is ignored.
wxArrayString ProductFields(const wxString& line);
// The label of a product in the list of instruments of `type`.
wxString ProductLabel(const wxArrayString& fields, int type);
// The categories of the products of `type`, in file order.
std::vector<ProductCategory> ReadProducts(wxInputStream& stream, int type);
// ReadProducts from products.txt of the data archive; false when it cannot be opened.
bool LoadProducts(int type, std::vector<ProductCategory>& categories);

// What a chosen product puts into the instrument dialog.
struct ProductChoice
{
    wxString product;        // maker, a blank and model
    bool hasValues = false;  // a telescope line with both values
    wxString first;
    wxString second;
};
ProductChoice ChooseProduct(const wxString& line, int type);
