#!/usr/bin/env python3
"""Checks that the installed launcher, icon and file type fit together as a
desktop reads them: the launcher starts the installed program and names the
installed icon and every file type the package declares; the file type of PBN
files is well formed, and shared-mime-info's own compiler maps *.pbn to it.

Usage: check_installed.py PREFIX [--datadir share] [--bindir bin]
                          [--update-mime-database PROGRAM]
Prints one line per problem and exits 1 when there is any.
"""

import argparse
import configparser
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"
SVG_NS = "{http://www.w3.org/2000/svg}"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
PBN_TYPE = "application/x-bridge-pbn"

problems = []


def problem(text):
    problems.append(text)


def read_launcher(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser["Desktop Entry"]


def split_list(value):
    return [item for item in value.split(";") if item]


def declared_types(mime_dir):
    """Every type the installed packages declare, with its element."""
    types = {}
    packages = os.path.join(mime_dir, "packages")
    for name in sorted(os.listdir(packages)):
        root = ET.parse(os.path.join(packages, name)).getroot()
        if root.tag != MIME_NS + "mime-info":
            problem(f"{name}: the root is {root.tag}, not mime-info")
        for element in root.findall(MIME_NS + "mime-type"):
            types[element.get("type")] = element
    return types


def check_pbn_type(element):
    globs = [g.get("pattern") for g in element.findall(MIME_NS + "glob")]
    parents = [s.get("type") for s in element.findall(MIME_NS + "sub-class-of")]
    comments = {c.get(XML_LANG): (c.text or "").strip()
                for c in element.findall(MIME_NS + "comment")}
    if "*.pbn" not in globs:
        problem(f"{PBN_TYPE}: no glob *.pbn (globs {globs})")
    if "text/plain" not in parents:
        problem(f"{PBN_TYPE}: not a kind of text/plain (parents {parents})")
    for lang in (None, "da"):
        if not comments.get(lang):
            problem(f"{PBN_TYPE}: no comment for language {lang or 'default'}")


def check_launcher(entry, prefix, bindir, icon_dir, types):
    if entry.get("Type") != "Application":
        problem(f"launcher: Type is {entry.get('Type')}")
    for key in ("Name", "GenericName", "Comment"):
        if not entry.get(key, "").strip():
            problem(f"launcher: no {key}")
    words = shlex.split(entry.get("Exec", ""))
    program = os.path.join(prefix, bindir, words[0]) if words else ""
    if not words or not (os.path.isfile(program) and os.access(program, os.X_OK)):
        problem(f"launcher: Exec {words[:1]} is not an installed program in {bindir}")
    # The program opens one file: the desktop starts it once per file.
    if words[1:] != ["%f"]:
        problem(f"launcher: Exec arguments {words[1:]}, expected %f")
    if entry.get("TryExec") != (words[0] if words else None):
        problem(f"launcher: TryExec {entry.get('TryExec')} is not the Exec program")
    icon = os.path.join(icon_dir, entry.get("Icon", "") + ".svg")
    if not os.path.isfile(icon):
        problem(f"launcher: Icon {entry.get('Icon')} is not installed in {icon_dir}")
    handled = split_list(entry.get("MimeType", ""))
    for mime_type in list(types) + ["text/plain"]:
        if mime_type not in handled:
            problem(f"launcher: MimeType lacks {mime_type}")
    if "Office" not in split_list(entry.get("Categories", "")):
        problem("launcher: not in the Office menu")
    return icon


def check_icon(path):
    root = ET.parse(path).getroot()
    if root.tag != SVG_NS + "svg":
        problem(f"icon: the root is {root.tag}, not svg")
        return
    box = root.get("viewBox", "").replace(",", " ").split()
    if len(box) != 4 or float(box[2]) <= 0 or box[2] != box[3]:
        problem(f"icon: viewBox {root.get('viewBox')} is not a square")


def check_mime_database(program, mime_dir):
    """Compiles the installed packages as a desktop would and looks the
    pattern up in the result."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "mime")
        shutil.copytree(os.path.join(mime_dir, "packages"), os.path.join(copy, "packages"))
        run = subprocess.run([program, copy], capture_output=True, text=True)
        if run.returncode != 0:
            problem(f"update-mime-database failed: {run.stderr.strip()}")
            return
        with open(os.path.join(copy, "globs2"), encoding="utf-8") as f:
            globs = [line.strip().split(":", 2)[1:] for line in f if not line.startswith("#")]
        with open(os.path.join(copy, "subclasses"), encoding="utf-8") as f:
            subclasses = [line.split() for line in f]
    if [PBN_TYPE, "*.pbn"] not in globs:
        problem(f"update-mime-database: *.pbn is not {PBN_TYPE}")
    if [PBN_TYPE, "text/plain"] not in subclasses:
        problem(f"update-mime-database: {PBN_TYPE} is not a kind of text/plain")


def main():
    args = argparse.ArgumentParser()
    args.add_argument("prefix")
    args.add_argument("--datadir", default="share")
    args.add_argument("--bindir", default="bin")
    args.add_argument("--update-mime-database")
    options = args.parse_args()

    data = os.path.join(options.prefix, options.datadir)
    mime_dir = os.path.join(data, "mime")
    types = declared_types(mime_dir)
    if PBN_TYPE in types:
        check_pbn_type(types[PBN_TYPE])
    else:
        problem(f"no installed package declares {PBN_TYPE} (only {sorted(types)})")
    entry = read_launcher(os.path.join(data, "applications", "trumfelo.desktop"))
    icon = check_launcher(entry, options.prefix, options.bindir,
                          os.path.join(data, "icons", "hicolor", "scalable", "apps"), types)
    if os.path.isfile(icon):
        check_icon(icon)
    if options.update_mime_database:
        check_mime_database(options.update_mime_database, mime_dir)

    for text in problems:
        print(text)
    if not problems:
        print("launcher, icon and file type agree")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
