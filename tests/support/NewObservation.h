// The one way a test stores an observation row as another part of the program
// (or another release) would have left it, without ObservationDb:
//     NewObservation(star).Observer("DEF").Magnitude(9.5).Add();
// Unset, it is a visual estimate of star 1 by ABC, magnitude 10 at JD
// 2456000.5 with instrument 1, no imager (NULL), the next free id.
#pragma once

#include "db/Database.h"
#include "support/RecordBuilder.h"

#include <gtest/gtest.h>

#include <optional>

class NewObservation : public RecordBuilder<NewObservation>
{
public:
    explicit NewObservation(int star = 1) : m_star(star) {}

    NewObservation& Id(int id) { return Set(m_id, id); }
    NewObservation& Observer(const wxString& observer) { return Set(m_observer, observer); }
    NewObservation& Type(int type) { return Set(m_type, type); }
    NewObservation& Jd(double jd) { return Set(m_jd, jd); }
    NewObservation& Magnitude(double magnitude) { return Set(m_magnitude, magnitude); }
    NewObservation& Scope(int scope) { return Set(m_scope, scope); }
    NewObservation& Imager(int imager)
    {
        m_imager = imager;
        return *this;
    }

    // Stores the row and returns its id; the test fails when it cannot be stored.
    int Add() const
    {
        const int id = m_id > 0 ? m_id : db::NextId("observation");
        EXPECT_EQ(db::Modify("insert into observation(id,observer,status,type,star,jd,magnitude,scope,instrument,"
                             "fainter_flag,uncertain_flag) values(?1,?2,0,?3,?4,?5,?6,?7,?8,0,0)",
                             [&](wxSQLite3Statement& st) {
                                 st.Bind(1, id);
                                 st.Bind(2, m_observer);
                                 st.Bind(3, m_type);
                                 st.Bind(4, m_star);
                                 st.Bind(5, m_jd);
                                 st.Bind(6, m_magnitude);
                                 st.Bind(7, m_scope);
                                 if (m_imager)
                                     st.Bind(8, *m_imager);
                                 else
                                     st.BindNull(8);
                             }),
                  1)
            << "observation of star " << m_star;
        return id;
    }

private:
    int m_star;
    int m_id = 0;
    wxString m_observer = "ABC";
    int m_type = 0;
    double m_jd = 2456000.5;
    double m_magnitude = 10;
    int m_scope = 1;
    std::optional<int> m_imager;  // NULL unless given
};
