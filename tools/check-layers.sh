#!/usr/bin/env bash
# Fails when a file of src/ includes a layer its folder may not depend on.
# Each folder of src/ is one static library; a folder may include only its
# own headers and those of the folders its row below lists, so the libraries
# link in one direction and the headless ones never pull in a window.
#
#   tools/check-layers.sh [--root DIR]
#
# --root DIR checks DIR/src instead of this repository's src/.
# Exit status: 0 clean, 1 violations, 2 bad usage or a broken table.
set -euo pipefail

# One row per folder of src/ (as written in an include, "." for the files at
# the top of src/). kind: "headless" folders build without windows and may not
# include the window headers listed further down; "gui" folders may.
# The remaining words are the folders it may include besides its own; an
# include's folder must equal one of them. In a folder or a word, "*" stands
# for one path component and "**" for any number. A folder takes the row that
# names it exactly, otherwise the first pattern row that matches it; a folder
# with no row fails the check so that a new layer is placed on purpose.
# editors/* are the device families: they share editors/kit but never see
# each other. device/hidapi is the real HID library, wired in by app/ only.
LAYERS='
# folder        kind      may include, besides itself
.               gui       -
base            headless  -
formats         headless  base
device          headless  base formats
device/hidapi   headless  base formats device
device/models   headless  base formats device
documents       headless  base formats device device/models
tasks           headless  base formats device device/models documents
midi            headless  base formats device device/models documents
cloud           headless  base formats device device/models documents
ui              gui       base formats
widgets         gui       base formats ui
device/ui       gui       base formats device device/models ui widgets
editors/kit     gui       base formats device device/models documents tasks midi cloud ui widgets device/ui
editors/*       gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/kit
options         gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/*
hub             gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/*
midi/ui         gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/*
cloud/ui        gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/*
engineering     gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/*
source          gui       base formats device device/models documents tasks midi cloud ui widgets device/ui editors/*
app             gui       **
'

# Window headers a headless folder may not include. Value types that merely
# live in wxcore (wx/gdicmn.h, wx/region.h, wx/colour.h) stay allowed.
# wx/wx.h is here because it drags in all of the others.
GUI_HEADERS='
wx/wx.h
wx/dc.h wx/dcclient.h wx/dcmemory.h wx/dcbuffer.h wx/dcgraph.h wx/graphics.h
wx/bitmap.h wx/image.h
wx/window.h wx/frame.h wx/panel.h wx/control.h wx/dialog.h wx/sizer.h
wx/app.h
'

# Folders only they themselves may include, whatever a row says: the program
# on top is never a dependency.
SEALED='app'

usage() { sed -n '2,10s/^# \{0,1\}//p' "$0"; }

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
while [ $# -gt 0 ]; do
  case "$1" in
    --root)
      [ $# -ge 2 ] || { echo "check-layers: --root needs a directory" >&2; exit 2; }
      root="$2"; shift 2 ;;
    --root=*) root="${1#--root=}"; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "check-layers: unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
done
[ -d "$root/src" ] || { echo "check-layers: no src/ folder under $root" >&2; exit 2; }
cd "$root"

mapfile -t files < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)
[ "${#files[@]}" -gt 0 ] || { echo "check-layers: no sources under $root/src" >&2; exit 2; }

LAYERS="$LAYERS" GUI_HEADERS="$GUI_HEADERS" SEALED="$SEALED" awk '
function fail_table(msg) { print "check-layers: table: " msg > "/dev/stderr"; table_broken = 1 }

# A folder or include pattern as an anchored regular expression.
function glob_re(g,    r) {
  r = g
  gsub(/[.+?()|{}^$\[\]\\]/, "\\\\&", r)
  gsub(/\*\*/, "\001", r)
  gsub(/\*/, "[^/]+", r)
  gsub(/\001/, ".*", r)
  return "^" r "$"
}

function dirname_of(p) { return (p ~ /\//) ? substr(p, 1, match(p, /\/[^\/]*$/) - 1) : "." }

# p relative to src/ with "." and ".." folded away; "" when it leaves src/.
function normalize(p,    n, parts, out, k, i) {
  n = split(p, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k == 0) return ""; k--; continue }
    out[++k] = parts[i]
  }
  p = ""
  for (i = 1; i <= k; i++) p = p (i > 1 ? "/" : "") out[i]
  return p
}

function row_of(folder,    i) {
  if (folder in exact_row) return exact_row[folder]
  for (i = 1; i <= npattern_rows; i++)
    if (folder ~ pattern_re[i]) return pattern_row[i]
  return 0
}

function sealed_owner(folder,    i) {
  for (i = 1; i <= nsealed; i++)
    if (folder == sealed[i] || index(folder, sealed[i] "/") == 1) return sealed[i]
  return ""
}

function shown(folder) { return folder == "." ? "src/" : folder "/" }

function may_include(row, folder, target,    i, owner) {
  if (target == folder) return 1
  owner = sealed_owner(target)
  if (owner != "" && sealed_owner(folder) != owner) return 0
  for (i = 1; i <= nallowed[row]; i++)
    if (target ~ allowed_re[row, i]) return 1
  return 0
}

function report(spelled, why) {
  printf "%s:%d: %s \342\200\224 %s\n", FILENAME, FNR, spelled, why
  violations++
}

BEGIN {
  nfiles = ARGC - 1
  nsealed = split(ENVIRON["SEALED"], sealed, /[ \t\n]+/)
  ngui = split(ENVIRON["GUI_HEADERS"], gui_list, /[ \t\n]+/)
  for (i = 1; i <= ngui; i++) if (gui_list[i] != "") gui_header[gui_list[i]] = 1

  nlines = split(ENVIRON["LAYERS"], lines, "\n")
  nrows = 0
  for (l = 1; l <= nlines; l++) {
    line = lines[l]
    sub(/#.*/, "", line)
    n = split(line, w, /[ \t]+/)
    # a blank at the start of a row leaves an empty first field: skip empties
    m = 0
    for (i = 1; i <= n; i++) if (w[i] != "") f[++m] = w[i]
    if (m == 0) continue
    if (m < 3) { fail_table("row \"" line "\" needs a folder, a kind and its includes (or -)"); continue }
    if (f[2] != "headless" && f[2] != "gui") { fail_table("row " f[1] ": kind must be headless or gui, not " f[2]); continue }
    if (f[1] in seen_key) { fail_table("folder " f[1] " has two rows"); continue }
    seen_key[f[1]] = 1
    r = ++nrows
    key[r] = f[1]; headless[r] = (f[2] == "headless")
    if (f[1] ~ /\*/) { npattern_rows++; pattern_re[npattern_rows] = glob_re(f[1]); pattern_row[npattern_rows] = r }
    else exact_row[f[1]] = r
    nallowed[r] = 0
    for (i = 3; i <= m; i++) {
      if (f[i] == "-") continue
      nallowed[r]++
      allowed_word[r, nallowed[r]] = f[i]
      allowed_re[r, nallowed[r]] = glob_re(f[i])
    }
  }
  # Every word must name a row, so a misspelt folder cannot silently allow nothing.
  for (r = 1; r <= nrows; r++)
    for (i = 1; i <= nallowed[r]; i++) {
      word = allowed_word[r, i]
      if (word ~ /\*/) continue
      if (!(word in seen_key) && row_of(word) == 0)
        fail_table("row " key[r] " allows " word ", which has no row")
      owner = sealed_owner(word)
      if (owner != "" && owner != sealed_owner(key[r]))
        fail_table("row " key[r] " allows " word ", which nothing but " owner "/ may include")
    }
  if (table_broken) exit 2

  # The tree as it is: which files exist, which top-level folders an include
  # written from src/ can start with, and which folders lack a row.
  for (a = 1; a < ARGC; a++) {
    p = substr(ARGV[a], 5)            # drop "src/"
    exists[p] = 1
    if (p ~ /\//) top_folder[substr(p, 1, index(p, "/") - 1)] = 1
    d = dirname_of(p)
    if (!(d in folder_row)) {
      folder_row[d] = row_of(d)
      nfolders++
      if (folder_row[d] == 0) {
        printf "%s: no layer rule for src/%s \342\200\224 add a row to the table in tools/check-layers.sh\n", ARGV[a], d
        violations++
      }
    }
  }
}

FNR == 1 {
  folder = dirname_of(substr(FILENAME, 5))
  row = folder_row[folder]
}

row && /^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  line = $0
  sub(/\r$/, "", line)
  sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
  quoted = substr(line, 1, 1) == "\""
  close_at = index(substr(line, 2), quoted ? "\"" : ">")
  if (close_at == 0) next
  inc = substr(line, 2, close_at - 1)
  spelled = substr(line, 1, close_at + 1)

  if (headless[row] && (inc in gui_header)) {
    report(spelled, shown(folder) " may not include <" inc "> (a headless layer)")
    next
  }

  # Resolve as the compiler does: a quoted include looks beside the file
  # first, then under src/; anything else is a system or third-party header.
  target = ""
  if (quoted) {
    beside = normalize((folder == "." ? "" : folder "/") inc)
    if (beside != "" && (beside in exists)) target = beside
  }
  if (target == "") {
    first = (inc ~ /\//) ? substr(inc, 1, index(inc, "/") - 1) : ""
    if (first in top_folder) {
      rooted = normalize(inc)
      # <...> reaches a project header only when it names one that exists.
      if (rooted != "" && (quoted || (rooted in exists))) target = rooted
    }
  }
  if (target == "") next
  project_includes++

  to = dirname_of(target)
  if (!may_include(row, folder, to))
    report(spelled, shown(folder) " may not include " shown(to))
}

END {
  if (table_broken) exit 2
  if (violations) exit 1
  printf "check-layers: %d files in %d folders, %d project includes, all within their layers\n", nfiles, nfolders, project_includes
}
' "${files[@]}"
