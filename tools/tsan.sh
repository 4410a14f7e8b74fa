#!/usr/bin/env bash
# Builds the ThreadSanitizer configuration (build/tsan) and runs the tests of
# the code that shares device objects between threads under it: the device
# list's headless tests, and the device manager's, the editor base's (its
# polling thread), the editor kit's (its sender and poll hand-over) and the
# main frame's gui tests on a virtual display, the synth editor's poll
# hand-over, the hub editor's (its scene operations while the device list
# identifies the hub again); the options dialogs' (reads and writes on a
# worker, calibration readings on a thread of their own), the foot
# controller's and MIDI map editor's (their reads and writes on a worker) and
# the lo-fi pedal's (its envelope meter's thread), each binary whole; the
# engineering panel's sends, Force All, configuration files and flash
# read-back (its sender thread and worker flows); and the cloud client's tests (session, lists, likes and creator loads share state
# between threads).
# Arguments are passed to both ctest runs. A test process runs a few suites
# in a row and is named after them, joined by commas: the patterns match one
# suite name anywhere in it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEL_TSAN=ON -DORVEL_TESTS=ON -DORVEL_BENCH=OFF
cmake --build build/tsan --target orvel_device_tests orvel_device_ui_tests orvel_editors_kit_tests orvel_app_tests \
  orvel_cloud_tests orvel_editors_qy9_tests orvel_hub_tests orvel_options_tests orvel_midi_ui_tests \
  orvel_editors_quintar_tests orvel_engineering_tests

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"
ctest --test-dir build/tsan --output-on-failure -L unit -R DeviceList "$@"
build/tsan/tests/orvel_cloud_tests
xvfb-run -a -s "-screen 0 1280x800x24" \
  ctest --test-dir build/tsan --output-on-failure -L gui -R '(^|,)(Points/)?(UsbManager|Cards|CardPress|Hub|EmptyPane|MainFrame|Editor|Kit|QY9Poll|QY9HubPoll|LorivanPoll|LorivanHubPoll)' "$@"
for binary in orvel_options_tests orvel_midi_ui_tests orvel_editors_quintar_tests; do
  xvfb-run -a -s "-screen 0 1280x800x24" "build/tsan/tests/$binary"
done
xvfb-run -a -s "-screen 0 1280x800x24" build/tsan/tests/orvel_engineering_tests \
  --gtest_filter='SendAll*:TestEditorPanel*:ConfigurationFiles*:FlashReadBack*'
