// Placeholder engine: filled by the response-curve work.
#include "editors/zorb/ZorbResponseCurve.h"

namespace orvel::zorb {

ZorbResponseCurve::ZorbResponseCurve() = default;
void ZorbResponseCurve::update(const ZorbParamBlock&, int, bool) {}
int ZorbResponseCurve::partnerRow(int row) { return row; }
double ZorbResponseCurve::scaledQ(double tableQ, int, bool) { return tableQ; }
void ZorbResponseCurve::design(const ZorbParamBlock&, int) {}
void ZorbResponseCurve::computeResponse(int) {}
void ZorbResponseCurve::combine(const ZorbParamBlock&, bool) {}

}  // namespace orvel::zorb
