#!/usr/bin/python3
"""Orca without a voice: every sentence it would speak goes to its debug
file at once, as a line with "SPEECH OUTPUT:".

Usage: orca_quiet.py DEBUG_FILE PREFS_DIR

Without a sound device speech-dispatcher holds Orca after its first
sentence, so no speech server is started; the debug file is flushed line by
line so a test reads what was said as soon as it is said. The process keeps
its own name and skips Orca's hunt for other instances: another Orca of the
same user (a person's, another test's) is neither stopped nor a reason to
stop.
"""
import sys

from orca import debug, speech

debug_path, prefs_dir = sys.argv[1], sys.argv[2]

speech._initSpeechServer = lambda *args, **kwargs: None

_println = debug.println


def println(level, text="", timestamp=False):
    _println(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(debug_path, "w", encoding="utf-8")

from orca import orca  # noqa: E402  (after the patches above)

manager = orca.getSettingsManager()
manager.activate(prefs_dir, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
