#!/usr/bin/env python3
"""Builds the seed corpora of the fuzz targets from the tests (and the statements and masks of the
module's sources): every run of adjacent C++ string literals is read, and the ones that look like
an input of a target become a seed file of its corpus. Run from the repository root; the corpora
are committed, so this only needs to run again when the tests gain new cases."""
import hashlib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, 'fuzz', 'corpus')

LITERAL = re.compile(r'R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"', re.S)
JOIN = re.compile(r'^[\s+]*(?:\)\s*\+\s*(?:q|str|QStringLiteral|QString::fromUtf8)\(\s*)?$')


def unescape(s):
    out = bytearray()
    i = 0
    b = s.encode('utf-8')
    while i < len(b):
        c = b[i]
        if c != 0x5C or i + 1 >= len(b):
            out.append(c)
            i += 1
            continue
        n = chr(b[i + 1])
        simple = {'n': 10, 't': 9, 'r': 13, '"': 34, "'": 39, '\\': 92, '0': 0, 'a': 7, 'b': 8, 'f': 12, 'v': 11}
        if n == 'x':
            m = re.match(rb'[0-9a-fA-F]{1,2}', b[i + 2:])
            out.append(int(m.group(0), 16) if m else 0)
            i += 2 + (len(m.group(0)) if m else 0)
        elif n in simple:
            out.append(simple[n])
            i += 2
        else:
            out.append(b[i + 1])
            i += 2
    return bytes(out)


def literal_runs(text):
    """Adjacent literals joined ("a" "b", "a" + "b")."""
    runs, current, last_end = [], None, None
    for m in LITERAL.finditer(text):
        value = m.group(2).encode('utf-8') if m.group(2) is not None else unescape(m.group(3))
        gap = text[last_end:m.start()] if last_end is not None else None
        if current is not None and gap is not None and re.fullmatch(r'[\s+]*', gap):
            current += value
        else:
            if current is not None:
                runs.append(current)
            current = value
        last_end = m.end()
    if current is not None:
        runs.append(current)
    return runs


def sources(*dirs, exts=('.cpp', '.h')):
    for d in dirs:
        for base, _, files in os.walk(os.path.join(ROOT, d)):
            for f in sorted(files):
                if f.endswith(exts):
                    yield os.path.join(base, f)


SQL = re.compile(rb'^\s*(select|insert|update|delete|begin|declare|with|merge|truncate)\b', re.I)
NUMBER_OR_DATE = re.compile(rb'^[-+\d.,/: eE]{1,40}$')


def main():
    corpora = {name: set() for name in ('sql', 'json', 'soap', 'formats', 'inscricao')}
    for path in sources('tests', 'src', 'productdb', 'tools'):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for run in literal_runs(text):
            if SQL.match(run) and len(run) <= 4096:
                corpora['sql'].add(run)
            elif path.find('/tests/') >= 0 and run.lstrip(b'\xef\xbb\xbf \n').startswith((b'{', b'[')):
                corpora['json'].add(run)
            elif b'Envelope' in run or b'Response' in run and run.startswith(b'<'):
                corpora['soap'].add(run)
            elif path.find('/tests/') >= 0 and NUMBER_OR_DATE.match(run) and re.search(rb'\d', run):
                corpora['formats'].add(run)
    for path in sources('src', exts=('.cpp', '.ui', '.h')):
        with open(path, encoding='utf-8', errors='replace') as f:
            for mask in re.findall(r'(?:setEditMask\(QStringLiteral\(|editMask"><string>)"?([^"<)]+)', f.read()):
                corpora['formats'].add(unescape(mask) + b'\x0079002100')
    # The tests wrap answer bodies in the envelope at run time: the seeds carry both.
    envelope = (b'<?xml version="1.0" encoding="utf-8"?><SOAP-ENV:Envelope '
                b'xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" '
                b'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
                b'xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/"><SOAP-ENV:Body>')
    for body in [b for b in corpora['soap'] if b.startswith(b'<ns1:') or b.startswith(b'<NS1:')]:
        corpora['soap'].add(envelope + body + b'</SOAP-ENV:Body></SOAP-ENV:Envelope>')
    with open(os.path.join(ROOT, 'tests', 'inscricao', 'data', 'ie-vectors.tsv'), encoding='utf-8') as f:
        next(f)
        for n, line in enumerate(f):
            uf, number, _ = line.rstrip('\n').split('\t')
            if n % 25 == 0:  # every state and form, not all eleven thousand
                corpora['inscricao'].add(uf.encode() + b'\x00' + number.encode())
    for name, seeds in corpora.items():
        folder = os.path.join(OUT, name)
        os.makedirs(folder, exist_ok=True)
        for seed in seeds:
            with open(os.path.join(folder, hashlib.sha1(seed).hexdigest()[:16]), 'wb') as f:
                f.write(seed)
        print(f'{name}: {len(seeds)} seeds', file=sys.stderr)


if __name__ == '__main__':
    main()
