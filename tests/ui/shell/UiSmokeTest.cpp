// The UI test program starts on the display and can show a window.
#include "support/TestEnv.h"

#include <wx/frame.h>

TEST(UiSmoke, ShowsAFrame)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "smoke");
    frame->Show();
    EXPECT_TRUE(frame->IsShown());
    frame->Destroy();
}
