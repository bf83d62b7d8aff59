// The cup run record's special members, generated once here.
#include "franchise/cupRun.h"

namespace season {

CupRun::CupRun() noexcept = default;
CupRun::CupRun(const CupRun&) = default;
CupRun::CupRun(CupRun&&) noexcept = default;
CupRun& CupRun::operator=(const CupRun&) = default;
CupRun& CupRun::operator=(CupRun&&) noexcept = default;
CupRun::~CupRun() = default;
bool CupRun::operator==(const CupRun&) const = default;

}  // namespace season
