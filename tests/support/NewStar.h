// The one way a test stores a star row, as the catalogue would hold it:
//     const int id = NewStar("SS CYG").Harvard("2138+43").Type("UGSS").Add();
// Unset texts are empty, the source is "F" (a star of the lists), and the id
// the next free one unless Id gives it.
#pragma once

#include "db/Database.h"
#include "db/VStar.h"
#include "support/RecordBuilder.h"

#include <gtest/gtest.h>

class NewStar : public RecordBuilder<NewStar>
{
public:
    explicit NewStar(const wxString& name)
    {
        m_star.name = name;
        m_star.source = "F";
    }

    NewStar& Id(int id) { return Set(m_star.id, id); }
    NewStar& Harvard(const wxString& harvard) { return Set(m_star.harvard, harvard); }
    NewStar& Auid(const wxString& auid) { return Set(m_star.auid, auid); }
    NewStar& Type(const wxString& type) { return Set(m_star.type, type); }
    NewStar& Source(const wxString& source) { return Set(m_star.source, source); }

    // Stores the row and returns its id; the test fails when it cannot be stored.
    int Add() const
    {
        const int id = m_star.id > 0 ? m_star.id : db::NextId("star");
        EXPECT_EQ(db::Modify("insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,?6)",
                             [&](wxSQLite3Statement& st) {
                                 st.Bind(1, id);
                                 st.Bind(2, m_star.name);
                                 st.Bind(3, m_star.harvard);
                                 st.Bind(4, m_star.auid);
                                 st.Bind(5, m_star.type);
                                 st.Bind(6, m_star.source);
                             }),
                  1)
            << m_star.name;
        return id;
    }

private:
    VStar m_star;
};
