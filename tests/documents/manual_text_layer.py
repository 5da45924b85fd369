#!/usr/bin/python3
"""The manual's text layer keeps the letters of its reading words, so that
copying a word or reading the PDF with a screen reader gives the word.

Usage: manual_text_layer.py <manual.pdf> <woerter.tsv>
"""
import subprocess
import sys
import unicodedata

BIDI_MARKS = "\u202a\u202b\u202c\u200e\u200f\u034f"


def letters(text):
    """Hebrew base letters only: points and bidi marks dropped, presentation
    forms (וֹ as U+FB4B) decomposed."""
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed
                   if not unicodedata.combining(c) and c not in BIDI_MARKS and not c.isspace())


def main():
    pdf, words_file = sys.argv[1], sys.argv[2]
    extracted = letters(subprocess.run(["pdftotext", "-raw", pdf, "-"], check=True,
                                       capture_output=True, text=True).stdout)
    rows = open(words_file, encoding="utf-8").read().splitlines()[1:]
    lost = []
    for row in rows:
        word = row.split("\t")[0]
        if letters(word) not in extracted:
            lost.append(word)
    if lost:
        print("words whose letters the manual's text layer loses:", " ".join(lost))
        return 1
    print(f"the text layer keeps the letters of {len(rows)} reading words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
