// Small fixtures of the star catalogue tests: rows written with plain SQL, list
// streams, a progress recorder and a log catcher.
#pragma once

#include "app/BasePercentageReporter.h"
#include "db/Database.h"
#include "support/NewObservation.h"
#include "support/NewStar.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <string>

namespace startest
{
inline void Exec(const wxString& sql, const db::Binder& bind = {})
{
    ASSERT_GT(db::Modify(sql, bind), 0) << sql;
}

inline void AddStarData(int star, int type, const wxString& subtype, const wxString& value)
{
    Exec("insert into stardata(id,type,subtype,value) values(?1,?2,?3,?4)", [&](wxSQLite3Statement& st) {
        st.Bind(1, star);
        st.Bind(2, type);
        st.Bind(3, subtype);
        st.Bind(4, value);
    });
}

inline void AddAlias(const wxString& alias, int star)
{
    Exec("insert into alias values(?1,?2)", [&](wxSQLite3Statement& st) {
        st.Bind(1, alias);
        st.Bind(2, star);
    });
}

inline long long Scalar(const wxString& sql)
{
    return db::ScalarOr(sql, {}, -1);
}

// Rows that refer to a star that does not exist.
inline long long Orphans()
{
    return Scalar("select (select count(*) from observation where star not in (select id from star))"
                  " + (select count(*) from stardata where id not in (select id from star))"
                  " + (select count(*) from alias where id not in (select id from star))");
}

// A list file held in memory (the stream reads the text in place, so the
// text is kept first).
struct ListText
{
    std::string text;
};

class ListStream : private ListText, public wxMemoryInputStream
{
public:
    explicit ListStream(std::string listText)
        : ListText{std::move(listText)}, wxMemoryInputStream(text.data(), text.size())
    {
    }
};

class RecordingReporter : public BasePercentageReporter
{
public:
    void SetMessage(const wxString& message) override
    {
        BasePercentageReporter::SetMessage(message);
        ++messages;
    }
    void SetPercentage(int percentage) override
    {
        BasePercentageReporter::SetPercentage(percentage);
        ++percentages;
    }
    int messages = 0;
    int percentages = 0;
};

// Collects the log lines written while it exists.
class LogCatcher : public wxLog
{
public:
    LogCatcher() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCatcher() override { wxLog::SetActiveTarget(m_previous); }

    bool Has(const wxString& line) const { return lines.Index(line) != wxNOT_FOUND; }
    bool HasStart(const wxString& start) const
    {
        for (const wxString& line : lines)
        {
            if (line.StartsWith(start))
                return true;
        }
        return false;
    }

    wxArrayString lines;

protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override { lines.Add(msg); }

private:
    wxLog* m_previous;
};
}  // namespace startest
