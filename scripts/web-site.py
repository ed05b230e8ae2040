#!/usr/bin/env python3
"""Assembles the browser build's site: the page files of web/, the game (solitaire.js, .wasm,
.data), the atlas pictures left out of the game's first download (under baked/atlas/, where the
game fetches them), the home-screen icons cut from the baked art, and the offline worker with the
version (a hash of every file) and the list of files it caches.

usage: web-site.py GAME_FOLDER BAKED_FOLDER SITE_FOLDER
"""
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

PAGE_FILES = ["index.html", "page.css", "page.js", "manifest.webmanifest"]
GAME_FILES = ["solitaire.js", "solitaire.wasm", "solitaire.data"]
ICONS = {"icon-192.png": 192, "icon-512.png": 512}
ICON_SPRITE = "CARD_Spade_A"


def copy_if_changed(source, target):
    if not target.exists() or target.read_bytes() != source.read_bytes():
        shutil.copyfile(source, target)


def first_atlases(root):
    lines = (root / "web" / "first-atlases.txt").read_text().splitlines()
    return {line.strip() for line in lines if line.strip() and not line.startswith("#")}


def copy_later_atlases(root, baked, site):
    """Copies the atlas pictures not packed into the first download; returns their site paths."""
    packed = first_atlases(root)
    target = site / "baked" / "atlas"
    target.mkdir(parents=True, exist_ok=True)
    names = []
    for picture in sorted((baked / "atlas").glob("*.png")):
        if picture.stem in packed:
            continue
        copy_if_changed(picture, target / picture.name)
        names.append("baked/atlas/" + picture.name)
    return names


def main():
    game, baked, site = (pathlib.Path(arg) for arg in sys.argv[1:4])
    root = pathlib.Path(__file__).resolve().parent.parent
    site.mkdir(parents=True, exist_ok=True)
    for name in PAGE_FILES:
        copy_if_changed(root / "web" / name, site / name)
    for name in GAME_FILES:
        copy_if_changed(game / name, site / name)
    icon_tool = root / "build" / "bin" / "web-icon"
    for name, size in ICONS.items():
        if not (site / name).exists():
            subprocess.run([str(icon_tool), str(baked / "atlas"), ICON_SPRITE, str(size), str(site / name)], check=True)

    files = PAGE_FILES + GAME_FILES + copy_later_atlases(root, baked, site) + list(ICONS)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (root / "web" / "sw.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
