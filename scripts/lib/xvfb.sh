#!/usr/bin/env bash
# The virtual X display that everything shown on a screen here runs on: the GUI and end-to-end
# tests, the packaging check, the Windows stage and the start-up benchmark. A fresh Xvfb server
# with one 1280x1024 screen at 24 bits per pixel (KESTRO_SCREEN=WIDTHxHEIGHT for another size), no
# TCP listener, gone when the command ends.
#
#   source scripts/lib/xvfb.sh; "${xvfb_run[@]}" COMMAND [ARGUMENT...]
#   scripts/lib/xvfb.sh COMMAND [ARGUMENT...]
xvfb_run=(xvfb-run -a -s "-screen 0 ${KESTRO_SCREEN:-1280x1024}x24 -nolisten tcp")
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  exec "${xvfb_run[@]}" "$@"
fi
