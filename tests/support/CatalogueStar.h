// A star stored in the catalogue for a test, as the star lists would hold it.
#pragma once

#include "db/VStarDb.h"

#include <gtest/gtest.h>

// The new star's id; the test fails when it cannot be stored.
inline int AddCatalogueStar(const wxString& name, const wxString& harvard, const wxString& auid = wxEmptyString,
                            const wxString& source = "F", const wxString& type = "M")
{
    VStar star;
    star.name = name;
    star.harvard = harvard;
    star.auid = auid;
    star.type = type;
    star.source = source;
    EXPECT_GT(VStarDb::Get().Insert(star), 0) << name;
    return star.id;
}
