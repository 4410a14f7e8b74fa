#!/usr/bin/env bash
# Plants one bad include at a time into a copy of src/ and expects
# tools/check-layers.sh to name it; allowed includes must stay quiet.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
checker="$repo/tools/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$repo/src" "$work/src"

# Folders that have no sources yet, so their rows are exercised too: a shared
# editor kit, two device families on it, and a page that shows a family.
plant() { mkdir -p "$work/src/$(dirname "$1")"; printf '%s\n' "$2" >"$work/src/$1"; }
plant editors/kit/Knob.h '#include "widgets/XmlControlValues.h"'
plant editors/alpha/Panel.h '#include "editors/kit/Knob.h"'
plant editors/beta/Panel.h '#include "editors/kit/Knob.h"'
plant options/Page.h '#include "editors/alpha/Panel.h"'

# Strips the blanks around the named variable's value, in place.
trim() { local -n v=$1; v="${v#"${v%%[![:space:]]*}"}"; v="${v%"${v##*[![:space:]]}"}"; }

failures=0
out="$("$checker" --root "$work" 2>&1)" || {
  echo "FAIL: the unmodified copy of src/ does not pass:"; echo "$out"; exit 1; }

# expect | probe file (under src/) | line 2 of the probe | for "fail": how the
# one reported line must begin
while IFS='|' read -r expect probe include message; do
  trim expect; trim probe; trim message
  # one blank after the bar is the separator; more are part of the line
  include="${include# }"; include="${include%"${include##*[![:space:]]}"}"
  if [ -z "$expect" ] || [ "${expect:0:1}" = "#" ]; then continue; fi
  plant "$probe" "// planted by the layer test"
  printf '%s\n' "$include" >>"$work/src/$probe"
  set +e
  out="$("$checker" --root "$work" 2>&1)"; rc=$?
  set -e
  case "$expect" in
    fail)
      if [ "$rc" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] ||
         [ "${out#"$message"}" = "$out" ]; then
        echo "FAIL: src/$probe with $include: expected exit 1 and one line starting"
        echo "      $message"
        echo "      got exit $rc:"; printf '%s\n' "$out" | sed 's/^/        /'
        failures=$((failures + 1))
      fi ;;
    pass)
      if [ "$rc" -ne 0 ]; then
        echo "FAIL: src/$probe with $include: expected to pass, got exit $rc:"
        printf '%s\n' "$out" | sed 's/^/        /'
        failures=$((failures + 1))
      fi ;;
  esac
  rm -f "$work/src/$probe"
  rmdir -p "$work/src/$(dirname "$probe")" 2>/dev/null || true
done <<'CASES'
# Upward and sideways includes, each in a folder's .h and .cpp.
fail | device/LayerProbe.cpp        | #include "ui/AppearanceManager.h"         | src/device/LayerProbe.cpp:2: "ui/AppearanceManager.h" — device/ may not include ui/
fail | device/LayerProbe.h          |   #  include "app/MyApp.h"                | src/device/LayerProbe.h:2: "app/MyApp.h" — device/ may not include app/
fail | device/LayerProbe.cpp        | #include "device/models/ProductTable.h"   | src/device/LayerProbe.cpp:2: "device/models/ProductTable.h" — device/ may not include device/models/
fail | device/LayerProbe.cpp        | #include "device/hidapi/HidApiTransport.h" | src/device/LayerProbe.cpp:2: "device/hidapi/HidApiTransport.h" — device/ may not include device/hidapi/
fail | device/hidapi/LayerProbe.cpp | #include "device/models/ProductTable.h"   | src/device/hidapi/LayerProbe.cpp:2: "device/models/ProductTable.h" — device/hidapi/ may not include device/models/
fail | formats/LayerProbe.h         | #include "device/wxtyUsbDevice.h"         | src/formats/LayerProbe.h:2: "device/wxtyUsbDevice.h" — formats/ may not include device/
fail | base/LayerProbe.cpp          | #include "formats/Checksums.h"            | src/base/LayerProbe.cpp:2: "formats/Checksums.h" — base/ may not include formats/
fail | ui/LayerProbe.cpp            | #include "device/wxtyUsbDevice.h"         | src/ui/LayerProbe.cpp:2: "device/wxtyUsbDevice.h" — ui/ may not include device/
fail | widgets/LayerProbe.h         | #include "app/OrvelDesktopFrame.h"        | src/widgets/LayerProbe.h:2: "app/OrvelDesktopFrame.h" — widgets/ may not include app/
fail | device/ui/LayerProbe.cpp     | #include "editors/kit/Knob.h"             | src/device/ui/LayerProbe.cpp:2: "editors/kit/Knob.h" — device/ui/ may not include editors/kit/
fail | editors/alpha/LayerProbe.h   | #include "editors/beta/Panel.h"           | src/editors/alpha/LayerProbe.h:2: "editors/beta/Panel.h" — editors/alpha/ may not include editors/beta/
fail | editors/kit/LayerProbe.h     | #include "editors/alpha/Panel.h"          | src/editors/kit/LayerProbe.h:2: "editors/alpha/Panel.h" — editors/kit/ may not include editors/alpha/
fail | options/LayerProbe.cpp       | #include "app/MyApp.h"                    | src/options/LayerProbe.cpp:2: "app/MyApp.h" — options/ may not include app/
# Spellings that reach the same headers another way.
fail | device/LayerProbe.cpp        | #include "models/ProductTable.h"          | src/device/LayerProbe.cpp:2: "models/ProductTable.h" — device/ may not include device/models/
fail | ui/LayerProbe.cpp            | #include "../device/wxtyUsbDevice.h"      | src/ui/LayerProbe.cpp:2: "../device/wxtyUsbDevice.h" — ui/ may not include device/
fail | widgets/LayerProbe.cpp       | #include <app/MyApp.h>                    | src/widgets/LayerProbe.cpp:2: <app/MyApp.h> — widgets/ may not include app/
# Window headers in headless folders.
fail | device/LayerProbe.h          | #include <wx/dc.h>                        | src/device/LayerProbe.h:2: <wx/dc.h> — device/ may not include <wx/dc.h>
fail | documents/LayerProbe.cpp     | #include <wx/bitmap.h>                    | src/documents/LayerProbe.cpp:2: <wx/bitmap.h> — documents/ may not include <wx/bitmap.h>
fail | device/models/LayerProbe.cpp | #include <wx/wx.h>                        | src/device/models/LayerProbe.cpp:2: <wx/wx.h> — device/models/ may not include <wx/wx.h>
# A folder nobody gave a row.
fail | newlayer/LayerProbe.h        | #include "base/Trace.h"                   | src/newlayer/LayerProbe.h: no layer rule for src/newlayer
# Allowed: downward includes, value types, third-party and commented-out lines.
pass | device/models/LayerProbe.cpp | #include "device/wxtyUsbDevice.h"
pass | device/hidapi/LayerProbe.cpp | #include "device/wxtyUsbDevice.h"
pass | documents/LayerProbe.h       | #include "device/models/ProductTable.h"
pass | device/models/LayerProbe.cpp | #include "../wxtyUsbDevice.h"
pass | device/LayerProbe.h          | #include <wx/gdicmn.h>
pass | ui/LayerProbe.cpp            | #include <wx/dc.h>
pass | device/LayerProbe.cpp        | #include "rapidxml.hpp"
pass | device/LayerProbe.cpp        | // #include "app/MyApp.h"
pass | editors/beta/LayerProbe.cpp  | #include "editors/kit/Knob.h"
pass | options/LayerProbe.cpp       | #include "editors/beta/Panel.h"
pass | app/LayerProbe.cpp           | #include "device/hidapi/HidApiTransport.h"
CASES

if [ "$failures" -gt 0 ]; then echo "$failures case(s) failed"; exit 1; fi
echo "check-layers: every planted case behaved"
