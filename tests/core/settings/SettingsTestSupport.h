// Small file and environment helpers for the settings tests.
#pragma once

#include "settings/FolderOptions.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <vector>

inline wxString ReadText(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

inline void WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

inline void MakeFolder(const wxString& path)
{
    // The full flag also makes missing parent folders.
    wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const wxString& value) : m_name(name)
    {
        // The old value must be fetched before it is replaced. m_had tells a variable that was not
        // set from one set to an empty text, so that the destructor removes the first and restores
        // the second.
        m_had = wxGetEnv(name, &m_previous);
        wxSetEnv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            wxSetEnv(m_name, m_previous);
        else
            wxUnsetEnv(m_name);
    }

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object, as a string literal does.
    const char* m_name;
    wxString m_previous;
    bool m_had;
};

// Answers the questions of saving as told, and notes what was asked and said.
class RecordingPrompts : public FolderPrompts
{
public:
    bool AskMoveDatabase() override
    {
        asked.push_back("move");
        return moveAnswer;
    }
    bool AskOverwrite(const wxString& name) override
    {
        asked.push_back("overwrite " + name);
        return overwriteAnswer;
    }
    void Tell(const wxString& message) override { told.push_back(message); }
    void TellDatabaseStays(const wxString& folder) override { told.push_back("stays " + folder); }
    bool AskCreateDatabaseFolder(const wxString& folder) override
    {
        asked.push_back("create " + folder);
        return createAnswer;
    }

    // Each question is answered with yes unless a test changes the answer before saving.
    bool moveAnswer = true;
    bool overwriteAnswer = true;
    bool createAnswer = true;
    // Questions and answers-free messages are kept apart, each in the order of the calls.
    std::vector<wxString> asked;
    std::vector<wxString> told;
};
