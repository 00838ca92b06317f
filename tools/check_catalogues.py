#!/usr/bin/env python3
"""Checks the translation catalogues.

Every catalogue but the English template must be complete: no unfinished,
vanished or obsolete message, also after the texts of the sources are read
again (given --lupdate and the source folders), so a text added to the code
without a translation fails. Each translation keeps the placeholders of its
English text, and the keyboard accelerators (&x) of one context (one menu or
page) do not clash.

Usage: check_catalogues.py [--lupdate LUPDATE --sources DIR [--sources DIR]] CATALOGUE.ts...
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?\d+|%L?n")
ACCELERATOR = re.compile(r"&(?!&)(\w)")


def accelerators(text):
    # "&&" is a literal ampersand, not an accelerator.
    return [m.group(1).lower() for m in ACCELERATOR.finditer(text.replace("&&", ""))]


def translations_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    forms = [f.text or "" for f in translation.findall("numerusform")]
    return forms or [translation.text or ""]


def live_messages(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") not in ("vanished", "obsolete"):
                found.add((context.findtext("name"), message.findtext("source"),
                           message.findtext("comment")))
    return found


def check(path, problems):
    name = os.path.basename(path)
    root = ET.parse(path).getroot()
    template = root.get("language") == "en"
    for context in root.iter("context"):
        context_name = context.findtext("name")
        taken = {}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {context_name}: {source[:60]!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                problems.append(f"{where}: {kind} (no longer in the sources)")
                continue
            if template:
                continue
            if kind == "unfinished":
                problems.append(f"{where}: unfinished")
                continue
            for text in translations_of(message):
                if not text.strip():
                    problems.append(f"{where}: empty translation")
                if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                    problems.append(f"{where}: placeholders differ: {text!r}")
                wanted = len(accelerators(source))
                keys = accelerators(text)
                if len(keys) != wanted:
                    problems.append(f"{where}: {len(keys)} accelerators, the English has {wanted}: {text!r}")
                for key in keys:
                    if key in taken and taken[key] != source:
                        problems.append(f"{where}: accelerator '&{key}' also on {taken[key]!r}")
                    taken[key] = source


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", action="append", default=[])
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        paths = []
        before = {}
        for path in args.catalogues:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            paths.append(copy)
            before[copy] = live_messages(copy)
        if args.lupdate:
            # Read the sources again into copies: what the code says now.
            run = subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-ui-lines",
                                  *args.sources, "-ts", *paths],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != 0 or run.stdout.strip():
                problems.append(f"lupdate: {run.returncode}: {run.stdout.strip()}")
            for path in paths:
                now = live_messages(path)
                for context, source, _ in sorted(now - before[path], key=str):
                    problems.append(f"{os.path.basename(path)}: {context}: {source[:60]!r}: "
                                    "in the code, not in the catalogue")
                for context, source, _ in sorted(before[path] - now, key=str):
                    problems.append(f"{os.path.basename(path)}: {context}: {source[:60]!r}: "
                                    "in the catalogue, no longer in the code")
        for path in paths:
            check(path, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems; after changing texts in the code, run "
              "`cmake --build build --target update_translations` and translate what is new.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
