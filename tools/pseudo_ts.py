#!/usr/bin/env python3
"""Writes the pseudo-language catalogue: every English text half as long
again, its letters accented, so that a cut-off or untranslated text shows at
a glance. Placeholders (%1, %n), accelerators (&x), markup and line breaks
stay as they are.

Usage: pseudo_ts.py ENGLISH.ts OUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçđéƒĝĥíĵķĺḿñóƥʠŕšţúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹḾÑÓƤɊŔŠŢÚṼŴẊÝŽ"))
FILLER = "ŀöŕéḿ íƥšúḿ đöĺöŕ šíţ áḿéţ "
# What must reach the program untouched: placeholders, accelerators and
# entities, markup.
KEEP = re.compile(r"%L?\d+|%L?n|&[a-zA-Z]+;|&&|&.|<[^>]*>")


def accent(text):
    out, at = [], 0
    for m in KEEP.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[at:m.start()]))
        out.append(m.group(0))
        at = m.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[at:]))
    return "".join(out)


def lengthen(line):
    if not line.strip():
        return line
    extra = math.ceil(len(line) / 2)
    return accent(line) + " " + (FILLER * (extra // len(FILLER) + 1))[:max(extra - 1, 1)]


def pseudo(text):
    return "\n".join(lengthen(line) for line in text.split("\n"))


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
