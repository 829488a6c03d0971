# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's cut fonts against the whole ones they come from.

Every character the programs' texts use (their sources, the page's own
files, the shipped folder's texts, the experiments' titles) lies in the kept
ranges of tools/web/page_characters.txt; every kept character that the whole
font has is in the cut font with the same advance, bearing and outline; the
metrics the model spaces lines with are the same; the tables that kern and
hint are still there.

usage: page_fonts_test.py SOURCE_DIR CUT_FONTS_DIR
"""
import os
import re
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.subset import parse_unicodes
from fontTools.ttLib import TTFont

TEXT_FOLDERS = ['simulator', 'launcher', 'platform', 'apps', 'Arxius_models', 'documents/experiments']
TEXT_ENDINGS = ('.cpp', '.h', '.js', '.html', '.css', '.txt', '.brivanto')
FONT_FOLDERS = ['/usr/share/fonts']

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def kept_characters(source):
    kept = set()
    with open(os.path.join(source, 'tools/web/page_characters.txt'), encoding='utf-8') as f:
        for line in f:
            kept.update(parse_unicodes(line.split('#')[0]))
    return kept


def program_characters(source):
    """The characters of the programs' texts: those written out and those
    written as escapes (\\u20ac, the Windows-1252 table)."""
    used = {}
    escape = re.compile(r'\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})')
    for folder in TEXT_FOLDERS:
        for top, _, names in os.walk(os.path.join(source, folder)):
            for name in names:
                if not name.endswith(TEXT_ENDINGS):
                    continue
                path = os.path.join(top, name)
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                for c in text:
                    if ord(c) >= 0x20 and c != '\ufffd':
                        used.setdefault(ord(c), path)
                for m in escape.finditer(text):
                    code = int(m.group(1) or m.group(2), 16)
                    if code >= 0x20 and not 0x7f <= code < 0xa0:
                        used.setdefault(code, path)
    return used


def whole_font(name):
    for folder in FONT_FOLDERS:
        for top, _, names in os.walk(folder):
            if name in names:
                return os.path.join(top, name)
    return None


def outline(font, glyph):
    """The glyph's contours with its components put in (their names change)."""
    glyphs = font.getGlyphSet()
    pen = DecomposingRecordingPen(glyphs)
    glyphs[glyph].draw(pen)
    return pen.value


def compare(cut_path, whole_path, kept, used):
    name = os.path.basename(cut_path)
    cut, whole = TTFont(cut_path), TTFont(whole_path)
    cut_map, whole_map = cut.getBestCmap(), whole.getBestCmap()
    for code, where in sorted(used.items()):
        check(code not in whole_map or code in cut_map, f'{name}: U+{code:04X} of {where} is not kept')
    for code in sorted(kept & whole_map.keys()):
        if code not in cut_map:
            failures.append(f'{name}: U+{code:04X} is missing')
            continue
        a, b = whole_map[code], cut_map[code]
        check(whole['hmtx'][a] == cut['hmtx'][b], f'{name}: the advance of U+{code:04X} changed')
        check(outline(whole, a) == outline(cut, b), f'{name}: the outline of U+{code:04X} changed')
    check(not (cut_map.keys() - whole_map.keys()), f'{name}: characters the whole font does not have')
    for table, fields in [('head', ['unitsPerEm', 'xMin', 'yMin', 'xMax', 'yMax']),
                          ('hhea', ['ascent', 'descent', 'lineGap']),
                          ('OS/2', ['sTypoAscender', 'sTypoDescender', 'sTypoLineGap', 'usWinAscent', 'usWinDescent'])]:
        for field in fields:
            check(getattr(whole[table], field) == getattr(cut[table], field), f'{name}: {table} {field} changed')
    for table in ['kern', 'GPOS', 'GSUB', 'fpgm', 'prep', 'cvt ', 'gasp']:
        check(table not in whole or table in cut, f'{name}: the table {table} was dropped')
    check(outline(whole, '.notdef') == outline(cut, '.notdef'), f'{name}: the missing-glyph box changed')


def main():
    source, cut_folder = sys.argv[1], sys.argv[2]
    kept = kept_characters(source)
    used = program_characters(source)
    for code, where in sorted(used.items()):
        check(code in kept, f'U+{code:04X} ({chr(code)}) of {where} is not in page_characters.txt')
    cuts = sorted(n for n in os.listdir(cut_folder) if n.endswith(('.ttf', '.otf')))
    check(len(cuts) == 6, f'{len(cuts)} cut fonts in {cut_folder}')
    for name in cuts:
        whole = whole_font(name)
        check(whole, f'{name}: no whole font of that name')
        if whole:
            compare(os.path.join(cut_folder, name), whole, kept, used)
    if failures:
        print('\n'.join(failures[:50]))
        return 1
    print(f'page fonts: {len(cuts)} cut fonts keep the {len(used)} characters of the programs\' texts')
    return 0


if __name__ == '__main__':
    sys.exit(main())
