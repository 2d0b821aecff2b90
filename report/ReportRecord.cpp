// One observation as one line of a report file.
#include "report/ReportRecord.h"

#include "app/VConfig.h"
#include "db/Observation.h"
#include "db/StarNaming.h"
#include "db/VScopeDb.h"
#include "report/ReportFormat.h"

#include <wx/intl.h>

// Turns an observation into a report line by handing it to the render function of the format's
// row, which calls back for the decimal rule, imager type and remarks. Imager types and star
// designations are looked up on first use and kept for the renderer's life. This constructor reads
// types from the instrument table, giving -1 for an unknown id; the other takes any lookup
// function.
ReportRecordRenderer::ReportRecordRenderer(JdDecimalRule rule)
    : ReportRecordRenderer(rule, [](int id) {
          const VScope scope = VScopeDb::Get().GetById(id);
          return scope.id == -1 ? -1 : scope.type;
      })
{
}

ReportRecordRenderer::ReportRecordRenderer(JdDecimalRule rule, InstrumentType instrumentType)
    : m_rule(rule), m_instrumentType(std::move(instrumentType))
{
}

const wxString& ReportRecordRenderer::Remarks(const Observation& o)
{
    if (o.auid.empty())
        return o.remarks;
    auto found = m_designations.find(o.star);
    if (found == m_designations.end())
        found = m_designations.emplace(o.star, IsVariableDesignation(o.starName)).first;
    if (found->second)
        return o.remarks;
    // Remarks "haze" become "haze;" followed by the AUID. The result lives in a member, so the
    // returned reference holds only until the next joined remark.
    m_remarks = o.remarks.empty() ? o.auid : o.remarks + ";" + o.auid;
    return m_remarks;
}

int ReportRecordRenderer::ImagerType(const Observation& o)
{
    if (o.imager == -1)
        return -1;
    auto found = m_types.find(o.imager);
    if (found == m_types.end())
        found = m_types.emplace(o.imager, m_instrumentType(o.imager)).first;
    return found->second;
}

bool ReportRecordRenderer::Render(int format, const wxString& code, const Observation& o, std::string& line,
                                  wxString& problem)
{
    // Checked here because FormatSpec would quietly render an unknown code as AAVSO.
    if (format < 0 || format >= REPORT_FORMAT_COUNT)
    {
        line.clear();
        problem = _("Unknown report format");
        return false;
    }
    return FormatSpec(format).render(*this, code, o, line, problem);
}

wxString DescribeObservation(const Observation& o)
{
    return (o.starName.empty() ? wxString("?") : o.starName) + " " + FormatDecimal(o.jd, 4);
}
