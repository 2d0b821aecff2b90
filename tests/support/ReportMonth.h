// A month of an observer's work, January 2014, stored for the report tests and
// the report dialog: visual estimates and CCD/DSLR photometry of catalogue,
// user and eclipsing stars, with fainter-than and uncertain estimates, charts
// that are and are not the AAVSO's, comparison and check stars, an ensemble,
// transformed magnitudes, remarks codes, and comments with commas and accents.
#pragma once

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"
#include "db/VStarDb.h"
#include "support/NewStar.h"

#include <gtest/gtest.h>

namespace reportmonth
{
// Instruments of the observer ABC.
struct Instruments
{
    int reflector = -1;   // "Newton 200", 200/1200 reflector
    int binoculars = -1;  // "Binocular", 10x50
    int ccd = -1;         // "ST-8" CCD camera
    int dslr = -1;        // "Canon" DSLR camera
};

inline int AddInstrument(const wxString& name, int type, const wxString& parameter, const wxString& product)
{
    VScope scope;
    scope.observer = "ABC";
    scope.name = name;
    scope.type = type;
    scope.status = SCOPE_IN_USE;
    scope.parameter = parameter;
    scope.product = product;
    EXPECT_GT(VScopeDb::Get().Insert(scope), 0) << name;
    return scope.id;
}

// A visual estimate as the entry dialog stores it; `magnitude` as typed ("<9.5", "9.2:").
inline Observation Visual(int star, double jd, const wxString& magnitude, int scope)
{
    Observation o;
    o.observer = "ABC";
    o.type = OBS_VISUAL;
    o.star = star;
    o.jd = jd;
    o.jdPrecision = 4;
    o.SetMagnitudeText(magnitude);
    o.scope = scope;
    o.colour = "Vis";
    return o;
}

inline Observation Ccd(int star, double jd, const wxString& magnitude, double error, const wxString& band,
                       int scope, int imager)
{
    Observation o = Visual(star, jd, magnitude, scope);
    o.type = OBS_CCD;
    o.magnitudeError = error;
    o.colour = band;
    o.imager = imager;
    return o;
}

inline void Store(Observation o)
{
    EXPECT_GT(ObservationDb::Get().Insert(o), 0);
}

// Stores the month for observer ABC (made current) with the observer's
// personal data, and one observation each before and after the month and of
// another observer, which no January report may hold.
inline Instruments StoreJanuary2014()
{
    SetCurrentObserver("ABC");
    VConfig& config = VConfig::Get();
    config.Write(cfg::Users, "ABC");
    config.Write(cfg::UserName("ABC"), wxString::FromUTF8("Kovács Béla"));
    config.Write(cfg::UserAddress("ABC"), wxString::FromUTF8("Fő utca 1"));
    config.Write(cfg::UserCity("ABC"), "Budapest");
    config.Write(cfg::UserZip("ABC"), "1011");
    config.Write(cfg::UserCountry("ABC"), "Hungary");
    config.Write(cfg::UserEmail("ABC"), "bela@example.org");

    Instruments in;
    VScopeDb::Get().EnsureNakedEye("ABC");
    in.reflector = AddInstrument("Newton 200", SCOPE_REFLECTOR, "200/1200", "");
    in.binoculars = AddInstrument("Binocular", SCOPE_BINOCULARS, "10x50", "");
    in.ccd = AddInstrument("ST-8", SCOPE_CCD, "BVRI", "SBIG ST-8XME");
    in.dslr = AddInstrument("Canon", SCOPE_DSLR, "RGB", "");

    const int rcar = NewStar("R CAR").Harvard("0930-62").Auid("000-BBJ-123").Type("M").Add();
    const int sscyg = NewStar("SS CYG").Harvard("2138+43").Auid("000-BCP-220").Type("UGSS").Add();
    const int mucep = NewStar("MU CEP").Harvard("2140+58").Auid("000-BCP-244").Type("SRC").Add();
    const int asassn = NewStar("ASASSN-14AA").Auid("000-BLG-310").Type("UG").Source("U").Add();
    const int nsv = NewStar("NSV 1234").Harvard("0512+08").Source("U").Add();
    const int v1234 = NewStar("V1234 SGR").Harvard("1815-25").Auid("000-BDA-001").Type("N").Add();
    const int rzcas = NewStar("RZ CAS").Harvard("0235+69").Auid("000-BCL-007").Type("EA").Source("E").Add();

    // Visual estimates.
    Observation o = Visual(rcar, 2456660.31250, "<9.5", in.reflector);
    o.comparison = "95";
    Store(o);

    o = Visual(rcar, 2456670.29170, "9.2:", in.reflector);
    o.visualFlags = "U";
    o.comparison = "89";
    o.check = "95";
    o.chart = "1234ABC";
    o.remarks = "low, in twilight";
    Store(o);

    o = Visual(sscyg, 2456665.41321, "11.8", in.reflector);
    o.visualFlags = "B";
    o.comparison = "114,120";
    o.chart = "12AB";
    o.remarks = wxString::FromUTF8("Hold közelében, felhős");
    Store(o);

    o = Visual(mucep, 2456667.25000, "4.3", in.binoculars);
    o.comparison = "41";
    o.check = "46";
    o.chart = "2140+58c";
    Store(o);

    o = Visual(asassn, 2456672.33333, "<14.2", in.reflector);
    o.comparison = "140";
    o.chart = wxString::FromUTF8("X12,5é");
    Store(o);

    o = Visual(nsv, 2456675.50000, "12.35", in.reflector);
    o.comparison = "120";
    o.check = "125";
    o.chart = "123456";
    o.visualFlags = "KZ";
    Store(o);

    o = Visual(v1234, 2456676.44440, "13.9", in.reflector);
    o.comparison = "138";
    o.chart = "X15554AB";
    Store(o);

    // Eclipsing minimum of RZ CAS.
    Store(Visual(rzcas, 2456661.30000, "7.1", in.binoculars));
    Store(Visual(rzcas, 2456661.35000, "7.5", in.binoculars));

    // Photometry.
    o = Ccd(sscyg, 2456666.43211, "12.034", 0.012, "V", in.reflector, in.ccd);
    o.transformed = true;
    o.comparison = "000-BCP-221";
    o.comparisonMagnitude = "12.104";
    o.check = "000-BCP-222";
    o.checkMagnitude = "12,55";
    o.chart = "13567EE";
    o.remarks = "airmass 1.3, thin cirrus";
    Store(o);

    o = Ccd(rcar, 2456668.37500, "8.125", 0.02, "Ic", in.reflector, in.ccd);
    o.comparison = "ENSEMBLE";
    o.check = "000-BBJ-130";
    o.checkMagnitude = "8.412";
    o.chart = "13567EF";
    Store(o);

    o = Ccd(sscyg, 2456669.40000, "11.95", 0.015, "r", in.reflector, in.ccd);
    o.comparison = "000-BCP-221";
    o.comparisonMagnitude = "11.87";
    o.chart = "13567EE";
    Store(o);

    o = Ccd(mucep, 2456671.26000, "4.12", 0.01, "V", -1, in.dslr);
    o.comparison = "000-BCP-250";
    o.comparisonMagnitude = "4.40";
    o.chart = "13568AB";
    Store(o);

    o = Ccd(mucep, 2456671.27000, "3.21", 0, "B", -1, in.dslr);
    o.transformed = true;
    o.comparison = "000-BCP-250";
    o.comparisonMagnitude = "5.01";
    o.chart = "13568AB";
    o.remarks = "DSLR green channel";
    Store(o);

    // Outside the month, or another observer's.
    Store(Visual(rcar, 2456657.90000, "9.0", in.reflector));
    Store(Visual(rcar, 2456690.10000, "9.0", in.reflector));
    o = Visual(rcar, 2456665.30000, "9.0", in.reflector);
    o.observer = "XYZ";
    Store(o);
    return in;
}
}  // namespace reportmonth
