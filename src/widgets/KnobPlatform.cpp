/*
 * Reads the running system from the toolkit and chooses the box colour rule from its version.
 */
#include "widgets/KnobPlatform.h"

#include <wx/platinfo.h>

OsVersion currentOsVersion() {
    const wxPlatformInfo& info = wxPlatformInfo::Get();
    OsVersion os;
    os.macOS = (info.GetOperatingSystemId() & wxOS_MAC) != 0;
    os.major = info.GetOSMajorVersion();
    os.minor = info.GetOSMinorVersion();
    return os;
}

bool boxColoursFollowAppearance(const OsVersion& os) {
    if (!os.macOS) {
        return true;
    }
    // 10.13 gives false; 10.14 and 11.0 give true.
    return os.major > 10 || (os.major == 10 && os.minor > 13);
}
