// The camera's product text kept in the comments of camera observations.
#include "entry/ImagerText.h"

#include "support/TestEnv.h"

TEST(ImagerText, PutsReplacesAndRemovesTheProductText)
{
    struct Case
    {
        const char* comments;
        const char* imagerText;
        const char* product;
        const char* expectedComments;
        const char* expectedImagerText;
    };
    const Case cases[] = {
        {"", "", "ST-8", "ST-8", "ST-8"},
        {"thin clouds", "", "ST-8", "ST-8 thin clouds", "ST-8"},
        // The observer's own words around the old text stay.
        {"hazy ST-8  near moon", "ST-8", "ASI 1600", "hazy ASI 1600 near moon", "ASI 1600"},
        // The old text was deleted by hand: the new one goes first.
        {"near moon", "ST-8", "ASI 1600", "ASI 1600 near moon", "ASI 1600"},
        {"ST-8 near moon", "ST-8", "ST-8", "ST-8 near moon", "ST-8"},
        // A camera without a product text takes the old one out.
        {"hazy ST-8 near moon", "ST-8", "", "hazy near moon", ""},
        {"ST-8", "ST-8", "", "", ""},
    };
    for (const Case& c : cases)
    {
        wxString comments = c.comments;
        wxString imagerText = c.imagerText;
        PutImagerText(comments, imagerText, c.product);
        EXPECT_EQ(comments, c.expectedComments) << c.comments << " / " << c.product;
        EXPECT_EQ(imagerText, c.expectedImagerText);
    }
}

TEST(ImagerText, RemovingTextThatIsGoneLeavesTheComments)
{
    wxString comments = "near moon";
    wxString imagerText = "ST-8";
    RemoveImagerText(comments, imagerText);
    EXPECT_EQ(comments, "near moon");
    EXPECT_EQ(imagerText, "");
}
