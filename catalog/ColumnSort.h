// The sort column of a list and its direction, as clicks on the headers change them.
#pragma once

struct ColumnSort
{
    int column = 0;
    bool ascending = true;

    // A click on the header of `clicked`: the sort column again reverses the
    // direction, another column becomes the sort column in the same direction.
    void Click(int clicked)
    {
        if (clicked == column)
            ascending = !ascending;
        else
            column = clicked;
    }
};
