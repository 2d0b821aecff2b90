// The Import Observations dialog: formats, folders, observers, the questions and the closing message.
#include "ui/catalog/ScopeTestSupport.h"

#include "app/VConfig.h"
#include "db/ObservationDb.h"
#include "import/ImportConfig.h"
#include "import/ImportFormats.h"
#include "import/ui/Import.h"
#include "import/ui/ImportClosingDlg.h"
#include "support/NewStar.h"
#include "core/import/ImportTestSupport.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

using namespace scopetest;

namespace
{
// The directory macro has to be a string literal: the compiler joins it with "/import/" before the
// name is added.
wxString Fixture(const wxString& name)
{
    return TESSEL_FIXTURES_DIR "/import/" + name;
}

// Gives each test a store with two stars, the observer ABC and one instrument of that observer,
// then an Import dialog that is never run modally. Tests call SelectFormat, ChoosePath and
// RunImport in that order; DEF is deliberately left unregistered.
class ImportDlgTest : public ScopeUiTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as the stores written below and the frame the dialog is built on
        // are used right after it.
        ScopeUiTest::SetUp();
        NewStar("R CAR").Harvard("0942-62").Type("M").Add();
        NewStar("SS CYG").Harvard("2138+43").Type("M").Add();
        VConfig::Get().Write(cfg::Users, "ABC");
        VScope scope;
        scope.observer = "ABC";
        scope.name = "80/400";
        scope.type = 2;
        scope.status = 1;
        scope.parameter = "80/400";
        VScopeDb::Get().Insert(scope);
        // Built last, so that the stars, the user and the instrument are in place before the
        // dialog can look for them.
        dialog = new Import(m_frame);
    }

    void TearDown() override
    {
        // The dialog goes before the base fixture takes down what it was built on.
        dialog->Destroy();
        ScopeUiTest::TearDown();
    }

    wxListBox* List(int id) const { return static_cast<wxListBox*>(dialog->FindWindow(id)); }

    void SelectFormat(int format)
    {
        // SetSelection sends no event, so the list box event is made by hand for the dialog to
        // react to the new format.
        List(Import::ID_FORMAT)->SetSelection(format);
        wxCommandEvent event(wxEVT_LISTBOX, Import::ID_FORMAT);
        event.SetInt(format);
        event.SetEventObject(List(Import::ID_FORMAT));
        List(Import::ID_FORMAT)->ProcessWindowEvent(event);
    }

    Import* dialog = nullptr;
};
}  // namespace

TEST_F(ImportDlgTest, StartsWithTheFileFormatAndNothingToImport)
{
    EXPECT_EQ(dialog->GetTitle(), "Import Observations");
    EXPECT_EQ(List(Import::ID_FORMAT)->GetCount(), 4u);
    EXPECT_EQ(List(Import::ID_FORMAT)->GetSelection(), 0);
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
    // The first format takes a single file, and the observer list has nothing to choose from until
    // a path is given.
    EXPECT_FALSE(List(Import::ID_OBSERVERS)->IsEnabled());
    SelectFormat(IMPORT_FEROX3);
    EXPECT_EQ(static_cast<wxStaticText*>(dialog->FindWindow(Import::ID_PATH_LABEL))->GetLabel(), "&Data folder");
}

TEST_F(ImportDlgTest, FolderWithoutFilesOfTheFormatIsRefused)
{
    SelectFormat(IMPORT_RIBAL);
    // The folder does exist and holds files, but of another format, so the refusal comes from the
    // format check and leaves OK disabled.
    wxTEST_DIALOG(dialog->ChoosePath(Fixture("ferox3")),
                  ExpectMessage("There are no observation file of selected format in this folder.",
                                "Import Observations"));
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
}

TEST_F(ImportDlgTest, FeroxFolderAsksForTheUnknownObserverAndSaysWhatHappened)
{
    SelectFormat(IMPORT_FEROX3);
    dialog->ChoosePath(Fixture("ferox3"));
    wxListBox* observers = List(Import::ID_OBSERVERS);
    // An assertion rather than an expectation: the next line reads rows 0 and 1.
    ASSERT_EQ(observers->GetCount(), 2u);
    EXPECT_TRUE(observers->IsSelected(0) && observers->IsSelected(1));
    EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());

    // The expected dialogs are matched in this order: the question about DEF, answered with No,
    // then the closing message. Declining one observer does not stop the import, so ABC's two
    // observations are stored and DEF is named as left out.
    wxTEST_DIALOG(dialog->RunImport(),
                  ExpectMessage("The imported observer DEF is not registered in the Tessel.\n\nDo You want to import "
                                "his/her observations, and add him/her to the observer list?",
                                "Import Observations", wxID_NO),
                  ExpectDialog<ImportClosingDlg>([](ImportClosingDlg*) { return wxID_OK; }));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
    EXPECT_TRUE(dialog->GetClosingMessage().StartsWith("Import was successfull.")) << dialog->GetClosingMessage();
    EXPECT_TRUE(dialog->GetClosingMessage().Contains("ABCCumulative.txt"));
    EXPECT_TRUE(dialog->GetClosingMessage().Contains("Not imported, as they were not to be registered: DEF"))
        << dialog->GetClosingMessage();
}

TEST_F(ImportDlgTest, SingleFileNeedsItsObserver)
{
    wxTEST_DIALOG(dialog->ChoosePath(Fixture("badcode.visual.aavso")),
                  ExpectMessage("'badcode.visual.aavso' cannot be imported: no valid observer code was found in "
                                "it.\n\nAn AAVSO file names its observer in a #OBSCODE= line of three letters or "
                                "digits after its #TYPE line; a fixed-column report has it in columns 63 to 67 of "
                                "every record.",
                                "Import Observations"));
    // A refused file leaves no observer behind, so the valid file chosen next starts from an empty
    // list and ends with exactly one entry.
    EXPECT_EQ(List(Import::ID_OBSERVERS)->GetCount(), 0u);
    EXPECT_FALSE(dialog->FindWindow(wxID_OK)->IsEnabled());
    dialog->ChoosePath(Fixture("ABC.visual.aavso"));
    ASSERT_EQ(List(Import::ID_OBSERVERS)->GetCount(), 1u);
    EXPECT_EQ(List(Import::ID_OBSERVERS)->GetString(0), "ABC");
    wxTEST_DIALOG(dialog->RunImport(), ExpectDialog<ImportClosingDlg>([](ImportClosingDlg*) { return wxID_OK; }));
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 4);
}

TEST_F(ImportDlgTest, TheFolderChosenIsRememberedForTheNextImport)
{
    SelectFormat(IMPORT_FEROX3);
    dialog->ChoosePath(Fixture("ferox3"));
    // Loaded afresh from the configuration, without RunImport having been called: choosing the
    // path is enough to store the folder.
    ImportSettings settings;
    settings.Load();
    EXPECT_EQ(settings.folder, Fixture("ferox3"));
}

TEST_F(ImportDlgTest, PreviewShowsTheFileAsTheChosenEncodingReadsIt)
{
    // Windows-1250, as the older programs of Central Europe wrote it.
    const wxString path = env.Path("ABC.visual.aavso");
    {
        // The six parameter lines an AAVSO file starts with fill the first lines.
        const std::string bytes = "#TYPE=VISUAL\n#OBSCODE=ABC\n#SOFTWARE=Ferox 3.2\n#DELIM=,\n#DATE=JD\n"
                                  "#OBSTYPE=Visual\nR CAR,2456293.5123,8.0,na,80,82,070613,Gy\xF5r\n";
        // Binary mode and an explicit length put the bytes down unconverted, so \xF5 stays a
        // single byte. The enclosing block closes the file before the dialog reads it.
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
    }
    wxChoice* encoding = static_cast<wxChoice*>(dialog->FindWindow(Import::ID_ENCODING));
    ASSERT_TRUE(encoding);
    EXPECT_EQ(encoding->GetSelection(), ENCODING_AUTO);
    dialog->ChoosePath(path);
    // The preview starts with the record and not with the parameter lines, which show nothing of
    // how accented letters are read.
    EXPECT_TRUE(dialog->GetPreview().StartsWith(wxString::FromUTF8("R CAR,"))) << dialog->GetPreview();
    wxWindow* preview = dialog->FindWindow(Import::ID_PREVIEW);
    ASSERT_TRUE(preview);
    EXPECT_GE(preview->GetClientSize().x, preview->GetTextExtent(dialog->GetPreview()).x)
        << "the record is seen whole, remarks and all";
    // Byte F5 is ő in Windows-1250 and õ in Latin-1. The automatic choice has to arrive at the
    // first here, and the explicit Latin-1 below turns the same byte into the second.
    EXPECT_TRUE(dialog->GetPreview().Contains(wxString::FromUTF8("070613,Győr"))) << dialog->GetPreview();

    encoding->SetSelection(ENCODING_LATIN1);
    wxCommandEvent chosen(wxEVT_CHOICE, Import::ID_ENCODING);
    chosen.SetEventObject(encoding);
    // The preview is rebuilt by the handler of this event; changing the selection alone sends
    // none.
    encoding->ProcessWindowEvent(chosen);
    EXPECT_TRUE(dialog->GetPreview().Contains(wxString::FromUTF8("070613,Gyõr"))) << dialog->GetPreview();

    // No event is sent this time, so the import has to take the encoding from the control itself.
    // The setting loaded at the end confirms that it did.
    encoding->SetSelection(ENCODING_CP1250);
    wxTEST_DIALOG(dialog->RunImport(), ExpectDialog<ImportClosingDlg>([](ImportClosingDlg*) { return wxID_OK; }));
    const ObservationList stored = ObservationDb::Get().Query(0, 0, "", SORT_BY_ID, "ABC");
    ASSERT_EQ(stored.size(), 1u) << dialog->GetClosingMessage();
    EXPECT_EQ(stored[0].remarks, wxString::FromUTF8("Győr"));
    ImportSettings settings;
    settings.Load();
    EXPECT_EQ(settings.encoding, ENCODING_CP1250);
}

TEST_F(ImportDlgTest, ClosingOfAFolderOfManyFilesFitsTheScreenAndItsListCanBeSaved)
{
    const wxString folder = env.Path("ribal");
    wxMkdir(folder);
    const wxString text = importtest::FixtureText("ribal/ABC0101.raw");
    ASSERT_FALSE(text.empty());
    // Makes ABC0000.raw to ABC0499.raw with the same contents. Each copy is closed at the end of
    // its turn, so all are complete before the folder is chosen.
    for (int i = 0; i < 500; ++i)
    {
        wxFFile copy(folder + wxString::Format("/ABC%04d.raw", i), "w");
        copy.Write(text);
    }
    SelectFormat(IMPORT_RIBAL);
    dialog->ChoosePath(folder);
    // Height and summary are copied out while the closing dialog exists, since it can no longer be
    // asked once RunImport has returned.
    int height = 0;
    wxString summary;
    const wxString saved = env.Path("import.txt");
    wxTEST_DIALOG(dialog->RunImport(), ExpectDialog<ImportClosingDlg>([&](ImportClosingDlg* closing) {
                      height = closing->GetSize().GetHeight();
                      summary = static_cast<wxStaticText*>(closing->FindWindow(ImportClosingDlg::ID_SUMMARY))->GetLabel();
                      closing->SaveTo(saved);
                      return wxID_OK;
                  }));
    EXPECT_LE(height, wxGetDisplaySize().GetHeight());
    // Either opening is accepted, because this test is about the size of the message and not about
    // whether repeated records count as problems.
    EXPECT_TRUE(summary.StartsWith("There were problems") || summary.StartsWith("Import was successfull.")) << summary;
    EXPECT_FALSE(summary.Contains("ABC0499.raw")) << "the files are listed below the totals";
    wxFFile file(saved);
    wxString list;
    ASSERT_TRUE(file.ReadAll(&list));
    EXPECT_TRUE(list.Contains("ABC0499.raw"));
    // Trim drops white space at the end of the saved text, so a final line break does not count as
    // a difference.
    EXPECT_EQ(list.Trim(true), dialog->GetClosingMessage());
}
