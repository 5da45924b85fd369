#!/usr/bin/python3
"""What a blind learner hears: the real program under Xvfb with Orca, the
screen reader, listening. Driven by keys alone; every check reads what Orca
logs it would speak.

Started under its own session bus (dbus-run-session), like the walk
(a11y_walk.py), whose set-up it shares.
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_walk import SKIP, NotOnBus, Walk, fail, failures, log  # noqa: E402

if not shutil.which("orca"):
    print("SKIP: orca is not installed (scripts/install-deps.sh installs it)")
    sys.exit(SKIP)

REGISTRY = "/usr/libexec/at-spi2-registryd"
# "SPEECH OUTPUT: 'Weiter push button.'{'established': False}"; Orca's echo
# of a key ends in a space: "SPEECH OUTPUT: 'return ' {...}".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'")


class Listener(Walk):
    def before_program(self):
        if os.path.exists(REGISTRY):
            self.procs.append(subprocess.Popen([REGISTRY], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.orca_log = os.path.join(self.tmp, "orca.log")
        prefs = os.path.join(self.tmp, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        env = dict(os.environ, HOME=self.tmp, LANG="C.UTF-8")
        quiet = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_quiet.py")
        self.procs.append(subprocess.Popen(["/usr/bin/python3", quiet, self.orca_log, prefs], env=env,
                                           stdout=subprocess.DEVNULL,
                                           stderr=open(os.path.join(self.tmp, "orca.err"), "w")))
        deadline = time.monotonic() + 30
        while b"SPEECH: Initialized" not in self.orca_bytes(0)[0]:
            if time.monotonic() > deadline:
                raise RuntimeError("Orca did not start: " + self.orca_bytes(0)[0][-2000:].decode(errors="replace"))
            time.sleep(0.2)

    # Orca's log from `offset` on (a byte offset), and where it ends.
    def orca_bytes(self, offset):
        try:
            with open(self.orca_log, "rb") as f:
                f.seek(offset)
                data = f.read()
        except OSError:
            return b"", offset
        # Only whole lines: Orca may be writing the last one.
        end = data.rfind(b"\n") + 1
        return data[:end], offset + end

    def log_end(self):
        try:
            return os.path.getsize(self.orca_log)
        except OSError:
            return 0

    def focus_window(self):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window()], check=True)

    # What Orca says after these keys, without its echo of the keys
    # themselves: every sentence until it has been quiet for `quiet` seconds,
    # or as soon as `until` holds for what was said.
    def heard(self, *keys, quiet=1.2, timeout=15, until=None):
        offset = self.log_end()
        if keys:
            self.keys(*keys)
        deadline = time.monotonic() + timeout
        last, still_since = None, time.monotonic()
        said = []
        while True:
            data, offset = self.orca_bytes(offset)
            for match in SPOKEN.finditer(data.decode("utf-8", errors="replace")):
                if not match.group(1).endswith(" "):
                    said.append(match.group(1))
            now = time.monotonic()
            if len(said) != last:
                last, still_since = len(said), now
            done = until(said) if until else said and now - still_since >= quiet
            if done or now > deadline:
                if os.environ.get("ORCA_DEBUG"):
                    log(f"heard after {keys}: {said}")
                return said

    def expect(self, what, said, *parts):
        """Fails unless one sentence Orca said holds every part, in order."""
        for sentence in said:
            at = 0
            for part in parts:
                at = sentence.find(part, at)
                if at < 0:
                    break
                at += len(part)
            else:
                return sentence
        fail(f"{what}: Orca never said {' … '.join(parts)!r}; it said {said}")
        return None

    def open_from_overview(self, button):
        self.tab_to(lambda n: n.role == "push button" and n.name.startswith(button), f"the button '{button}'")
        return self.heard("Return", quiet=1.5)

    # --- what is heard ------------------------------------------------------
    def run(self):
        # The welcome page's heading, motto and introduction come first by Tab.
        self.heard(quiet=2, timeout=20)
        said = self.heard("Tab")
        self.expect("the welcome page's heading", said, "Kavrelin Lernkurs heading")
        said = self.heard("Tab")
        self.expect("the welcome page's motto", said, "Im Wort ist die Schöpferkraft")
        said = self.heard("Tab")
        self.expect("the welcome page's introduction", said, "Du brauchst keine weltliche Schulbank")
        self.tab_to(lambda n: n.role == "push button" and n.name.startswith("Weiter zu den"), "the levels button")
        self.heard("Return", quiet=1.5)
        self.overview()
        self.quiz()
        self.progress_reset()
        self.modes()
        self.exam()
        self.card_box_reset()

    # A level's button says how many of its quizzes were finished; the
    # octave picture says its letters.
    def overview(self):
        self.tab_to(lambda n: n.role == "image", "the octave picture")
        said = self.heard("shift+Tab", "Tab")
        self.expect("the octave picture", said, "1. Oktave: Aleph 1, ", "3. Oktave: Samech 60, ", "Taw 400")
        self.tab_to(lambda n: n.role == "push button" and n.name == "Level 2", "level 2", limit=20)
        said = self.heard("shift+Tab", "Tab")
        # Orca says a control's name and its description as two sentences.
        self.expect("level 2's button", said, "Level 2 push button")
        self.expect("level 2's button", said, "Quizze abgeschlossen: 0 von ")

    # A level quiz by keys: each question, each verdict, the result.
    def quiz(self):
        self.tab_to(lambda n: n.role == "push button" and n.name.startswith("Level 1"), "level 1")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, "Level 1", "page tab"), "the level 1 menu")
        self.tab_to(lambda n: n.role == "push button" and n.name != "Zurück", "the first sublevel")
        said = self.heard("Return", timeout=30, until=lambda said: any(s.startswith("Frage 1 von ") for s in said))
        question = self.expect("the first question", said, "Frage 1 von 48. Aufgabe: ")
        right = 0
        for number in range(1, 49):
            # Alternately the first and the last chip: both verdicts come up.
            said = self.heard("1" if number % 2 else "8", until=lambda said: any(
                s.startswith(("Richtig", "Falsch")) for s in said))
            verdict = self.expect(f"question {number}: the verdict", said, "Weiter")
            if verdict is None:
                return
            if verdict.startswith("Richtig."):
                right += 1
            self.check_verdict(verdict, number)
            if number < 48:
                said = self.heard("Return", until=lambda said: any(s.startswith(f"Frage {number + 1} von 48.")
                                                                   for s in said))
                question = self.expect(f"question {number + 1}", said, f"Frage {number + 1} von 48. Aufgabe: ")
                if question is None:
                    return
        # Space goes on as "Weiter" says: here it ends the quiz.
        said = self.heard("space", until=lambda said: any(s.startswith("Richtige Antworten") for s in said))
        self.expect("the result", said, f"Richtige Antworten: {right} von 48")
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Level 1", "page tab"), "the level menu after the quiz")
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training-Level", "page tab"), "the overview after the quiz")
        log(f"quiz heard: 48 questions, {right} right")

    # The verdict names the right answer as its chip says it.
    def check_verdict(self, verdict, number):
        chips = [n for n in self.nodes() if n.role == "push button" and n.description.startswith("Taste ")]
        if verdict.startswith("Richtig."):
            if not any(n.name.endswith(", richtig") for n in chips):
                fail(f"question {number}: Orca said 'Richtig' but no chip is right: {chips}")
            return
        missed = [n.name.removesuffix(", richtige Antwort") for n in chips if n.name.endswith(", richtige Antwort")]
        if not missed or not verdict.startswith(f"Falsch – richtig ist {missed[0]}."):
            fail(f"question {number}: Orca said '{verdict}', the right chip is {missed}")

    # The grid is one stop whose cells and row heads answer the arrow keys
    # and say so; a dialog that deletes something is read whole at once.
    def progress_reset(self):
        self.tab_to(lambda n: n.role == "push button" and n.name == "Lernstand", "the button 'Lernstand'")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, "Lernstand", "page tab"), "the Lernstand")
        self.tab_to(lambda n: n.name.startswith("Aleph, "), "the grid", limit=20)
        said = self.heard("Left")
        self.expect("the grid's row head", said, "Aleph – ", "noch nicht geübt: ")
        said = self.heard("Down")
        self.expect("the grid's next row", said, "Beth – ")
        self.expect("the grid's next row", said, "Pfeiltasten: ")
        said = self.heard("Right", "Right")
        self.expect("the grid's cell", said, "Beth, Zahl: noch nicht geübt push button")
        self.expect("the grid's cell", said, "Eingabetaste: üben")
        # A section's heading says its summary.
        self.tab_to(lambda n: n.name == "Die letzten 30 Tage", "the heading of the last 30 days", limit=10)
        said = self.heard("shift+Tab", "Tab")
        self.expect("the heading of the last 30 days", said, "Die letzten 30 Tage heading")
        self.expect("the heading of the last 30 days", said, " in den letzten 30 Tagen")
        self.tab_to(lambda n: n.name == "Fortschritt zurücksetzen", "the reset button", limit=20)
        said = self.heard("Return")
        self.expect("the Lernstand's reset dialog", said, "Fortschritt zurücksetzen?",
                    "werden gelöscht. Das lässt sich nicht rückgängig machen.")
        self.expect("the Lernstand's reset dialog", said, "Abbrechen")
        said = self.heard("Escape")
        self.expect("the Lernstand after its dialog", said, "Fortschritt zurücksetzen")
        self.keys("Escape")
        self.wait_for(lambda ns: self.named(ns, "Training-Level", "page tab"), "the overview after the Lernstand")

    # A shut "Start" says what is missing; the arrow keys choose in a group.
    def modes(self):
        self.tab_to(lambda n: n.role == "push button" and n.name == "Training/Prüfung", "Training/Prüfung")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, "Training/Prüfung", "page tab"), "the mode page")
        self.tab_to(lambda n: n.role == "radio button" and n.name == "Prüfung", "the choice 'Prüfung'")
        said = self.heard("Tab")
        self.expect("the shut Start", said, "Start ist noch gesperrt. Wähle zuerst Training oder Prüfung.")
        self.tab_to(lambda n: n.role == "radio button" and n.name == "Training", "the choice 'Training'", back=True)
        said = self.heard("Down")
        self.expect("Down in the radio group", said, "Prüfung")
        said = self.heard("Up")
        self.expect("Up in the radio group", said, "Training")
        self.tab_to(lambda n: n.name.startswith("Start ist noch gesperrt"), "the shut Start")
        said = self.heard("shift+Tab", "Tab")
        self.expect("the shut Start after Training", said, "Wähle zuerst 3er Oktaven oder Zettelkasten.")

    # The exam's choice is shown by colour; a reader hears it said.
    def exam(self):
        self.tab_to(lambda n: n.role == "radio button" and n.name == "Prüfung", "the choice 'Prüfung'")
        self.keys("space")
        self.tab_to(lambda n: n.role == "push button" and n.name == "Start", "Start")
        said = self.heard("Return", timeout=30, until=lambda said: any(s.startswith("Frage 1 von 27.") for s in said))
        self.expect("the exam's first question", said, "Frage 1 von 27. ", "Aufgabe: ")
        said = self.heard("2")
        chosen = self.expect("the exam's chosen chip", said, ", gewählt")
        said = self.heard("3")
        if chosen is not None and self.expect("the exam's changed choice", said, ", gewählt") == chosen:
            fail(f"the exam: a changed choice sounds as before ({chosen})")
        said = self.heard("Escape")
        self.expect("the exam's leave dialog", said, "Prüfung verlassen?", "geht dieser Durchgang verloren.")
        self.tab_to(lambda n: n.name == "Prüfung verlassen", "Prüfung verlassen")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, "Training/Prüfung", "page tab"), "the mode page after the exam")

    def card_box_reset(self):
        self.tab_to(lambda n: n.role == "push button" and n.name == "Optionen", "Optionen")
        self.keys("Return")
        self.wait_for(lambda ns: self.named(ns, "Optionen", "page tab"), "the options")
        self.tab_to(lambda n: n.name == "Zettelkasten zurücksetzen", "the card box reset")
        said = self.heard("Return")
        self.expect("the card box's reset dialog", said, "Zettelkasten zurücksetzen?",
                    "Alle Karten des Zettelkastens gelten wieder als neu.")
        said = self.heard("Escape")
        self.expect("the options after the dialog", said, "Zettelkasten zurücksetzen")


def main():
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--screenshots", default="")
    parser.add_argument("--explore", default="", help="instead of the checks: a Python file run with `walk` in scope")
    args = parser.parse_args()
    walk = Listener(args)
    try:
        walk.start()
        walk.focus_window()
        if args.explore:
            exec(open(args.explore).read(), {"walk": walk, "log": log, "fail": fail})
        else:
            walk.run()
    except NotOnBus:
        fail("the program did not register on the accessibility bus within 30 s")
    except RuntimeError as error:
        fail(str(error))
    finally:
        walk.stop()
    log(f"listening finished with {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
