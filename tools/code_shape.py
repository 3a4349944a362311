#!/usr/bin/env python3
"""Checks the size rules of the C++ sources: no file over 450 lines, no
function over 80 lines, except what the allow-list names.

    python3 tools/code_shape.py [--root DIR] [--allow FILE] [--list]

Reads every .cpp and .hpp under DIR/src (DIR defaults to the checkout). A
function is found by counting braces: a `{` at namespace or class level whose
header (the text since the last `;`, `{` or `}` there) has a parameter list and
no `=` before it opens a function body (braces inside its parentheses are
part of the header) (a lambda bound to a name at namespace
level counts as a function of that name); `namespace`, `extern`, `class`,
`struct` and `union` bodies are looked into; anything else (enums, tables,
brace-initialised variables) is data. Comments, strings and character
literals are blanked first, raw strings included. A function's length runs from
the line its name is on to the line of its closing brace.

The allow-list (tools/code_shape.allow by default) has one entry a line:

    PATH  NAME  -- why

NAME is a function's qualified name as this tool prints it, or `(file)` for the
file's length; PATH may hold shell wildcards. An entry with no reason is an
error. Exit 0 when nothing but allowed entries is over, 1 when something else is
(each named), 2 on a bad allow-list. Entries that match nothing are reported
as stale, for removal, without failing the check.
"""
import argparse
import fnmatch
import os
import re
import sys

MAX_FILE_LINES = 450
MAX_FUNCTION_LINES = 80
SOURCE_ENDINGS = (".cpp", ".hpp")


def blank_literals(text):
    """The text with comments, string and character literals replaced by spaces
    (line breaks kept, so line numbers stay)."""
    out = []
    i, n = 0, len(text)

    def blank(chunk):
        out.append(re.sub(r"[^\n]", " ", chunk))

    while i < n:
        c = text[i]
        if c == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            j = i
            while True:  # a preprocessor line, with its continuations
                j = text.find("\n", j)
                if j < 0 or text[j - 1] != "\\":
                    break
                j += 1
            j = n if j < 0 else j
            blank(text[i:j])
            i = j
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(text[i:j])
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(text[i:j])
            i = j
        elif c == '"' and re.search(r"(?:^|[^\w])(?:u8|u|U|L)?R$", text[max(0, i - 3):i]):
            m = re.match(r'"([^ ()\\\t\n]{0,16})\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('"')
            blank(text[i + 1:j - 1])
            out.append('"')
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_") and \
                    re.search(r"[0-9a-fA-F]$", text[i - 1]) and re.match(r"[0-9a-fA-F]", text[i + 1:i + 2]):
                out.append(c)  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c)
            blank(text[i + 1:j - 1])
            out.append(c if j - 1 > i and text[j - 1] == c else "")
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def top_level_paren(header):
    """Index of the parameter list's `(` in a header, or -1: the first `(` outside
    template brackets, after `operator()` when the function is a call operator."""
    depth = 0
    i = 0
    while i < len(header):
        c = header[i]
        if c == "<" and not header[max(0, i - 8):i].rstrip().endswith("operator"):
            depth += 1
        elif c == ">" and depth > 0 and header[i - 1] != "-":
            depth -= 1
        elif c == "(" and depth == 0:
            if re.search(r"\boperator\s*$", header[:i]) and header[i:].startswith("()"):
                i += 2
                continue
            return i
        i += 1
    return -1


def function_name(header, paren):
    m = re.search(r"((?:[\w~]+(?:<[^<>()]*>)?::)*(?:operator\s*\(\s*\)|operator\s*[^\s\w(]*|operator\s+\w+|~?\w+))\s*$",
                  header[:paren])
    return m.group(1).replace(" ", "") if m else "?"


def kind_of(header):
    """What a `{` at namespace or class level opens, from the header before it."""
    h = " ".join(header.split())
    h = re.sub(r"^(?:template\s*<.*?>\s*)+", "", h)
    if re.match(r"^(?:inline\s+)?namespace\b", h) or re.match(r"^extern\b", h):
        return "scope", None
    lam = re.match(r"^.*?\b(\w+)\s*=\s*\[[^\]]*\]\s*(?:\(.*\))?[^=]*$", h)
    if lam:
        return "function", lam.group(1)
    if re.match(r"^(?:typedef\s+)?(?:class|struct|union)\b", h) and "(" not in h.split("{")[0].split(":")[0]:
        m = re.match(r"^(?:typedef\s+)?(?:class|struct|union)\s+(?:\[\[.*?\]\]\s*)?(?:alignas\(.*?\)\s*)?(\w+)?", h)
        return "class", (m.group(1) if m else None)
    if re.match(r"^enum\b", h):
        return "data", None
    paren = top_level_paren(h)
    if paren < 0 or "=" in re.sub(r"operator\s*\S+", "", h[:paren]):
        return "data", None
    return "function", function_name(h, paren)


def blank_member_inits(code):
    """The code with the braces of members initialised as `a_{x}` in a
    constructor's initialiser list turned into parentheses, so that only the
    body's brace opens the function."""
    out = list(code)
    for m in re.finditer(r"\)\s*(?:noexcept\s*)?:(?!:)", code):
        j = m.end()
        parens = 0
        while j < len(code):
            c = code[j]
            if c == "(":
                parens += 1
            elif c == ")":
                parens -= 1
            elif c == ";" and parens == 0:
                break
            elif c == "{" and parens == 0:
                before = code[m.end():j].rstrip()
                if not before or before[-1] in ")}":
                    break  # the body
                depth, k = 0, j
                while k < len(code):
                    depth += {"{": 1, "}": -1}.get(code[k], 0)
                    if depth == 0:
                        break
                    k += 1
                for p in range(j, min(k + 1, len(code))):
                    if code[p] in "{}":
                        out[p] = "(" if code[p] == "{" else ")"
                j = k
            j += 1
    return "".join(out)


def functions(text):
    """Yields (name, first line, last line) of each function in C++ source text."""
    code = blank_member_inits(blank_literals(text))
    stack = []  # an entry per open brace: (kind, name, first line)
    header_start = 0
    line = 1
    for i, c in enumerate(code):
        if c == "\n":
            line += 1
        if c not in "{};":
            continue
        if stack and stack[-1][0] not in ("scope", "class"):  # inside a body or a table
            if c == "{":
                stack.append(("block", None, line))
            elif c == "}":
                entry = stack.pop()
                if entry[0] == "function":
                    yield entry[1], entry[2], line
                if entry[0] != "in_header" and (not stack or stack[-1][0] in ("scope", "class")):
                    header_start = i + 1
            continue
        if c == "}":
            if stack:
                stack.pop()
            header_start = i + 1
            continue
        if c == ";":
            header_start = i + 1
            continue
        header = code[header_start:i]
        if header.count("(") > header.count(")"):
            # Braces inside a parameter list or an initialiser's parentheses
            # (`int n = {}`, `v_(std::vector<int>{1})`) belong to the header.
            stack.append(("in_header", None, line))
            continue
        kind, name = kind_of(header)
        start_line = line
        if kind == "function":
            lead = len(header) - len(header.lstrip())
            start_line = code[:header_start + lead].count("\n") + 1
            prefix = "::".join(e[1] for e in stack if e[0] == "class" and e[1])
            if prefix and "::" not in name:
                name = prefix + "::" + name
        stack.append((kind, name, start_line))
        header_start = i + 1


def read_allow(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            m = re.match(r"^(\S+)\s+(\S+)\s+--\s*(\S.*)$", text)
            if not m:
                raise ValueError(f"{path}:{number}: want 'PATH NAME -- why', got '{text}'")
            entries.append({"path": m.group(1), "name": m.group(2), "why": m.group(3), "line": number, "used": False})
    return entries


def allowed(entries, path, name):
    for e in entries:
        if fnmatch.fnmatchcase(path, e["path"]) and fnmatch.fnmatchcase(name, e["name"]):
            e["used"] = True
            return e
    return None


def findings(root):
    """Every (path, name, lines) over the limits under root/src; name is (file) for a file."""
    found = []
    src = os.path.join(root, "src")
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for file in sorted(files):
            if not file.endswith(SOURCE_ENDINGS):
                continue
            full = os.path.join(folder, file)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
            lines = text.count("\n") + (0 if text.endswith("\n") or not text else 1)
            if lines > MAX_FILE_LINES:
                found.append((rel, "(file)", lines, 1))
            for name, first, last in functions(text):
                length = last - first + 1
                if length > MAX_FUNCTION_LINES:
                    found.append((rel, name, length, first))
    return found


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Files over 450 lines and functions over 80 under src/.")
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--allow", default=None, help="the allow-list (default tools/code_shape.allow)")
    parser.add_argument("--list", action="store_true", help="every function's length, longest first")
    args = parser.parse_args(argv)
    allow_path = args.allow or os.path.join(args.root, "tools", "code_shape.allow")
    if args.list:
        rows = []
        for folder, _, files in os.walk(os.path.join(args.root, "src")):
            for file in files:
                if file.endswith(SOURCE_ENDINGS):
                    full = os.path.join(folder, file)
                    with open(full, encoding="utf-8", errors="replace") as f:
                        for name, first, last in functions(f.read()):
                            rows.append((last - first + 1, os.path.relpath(full, args.root), name, first))
        try:
            for length, rel, name, first in sorted(rows, reverse=True):
                print(f"{length:5d}  {rel}:{first}  {name}")
        except BrokenPipeError:  # read through head
            sys.stderr.close()
        return 0
    try:
        entries = read_allow(allow_path) if os.path.exists(allow_path) else []
    except ValueError as e:
        print(f"code_shape: {e}", file=sys.stderr)
        return 2
    bad = 0
    for rel, name, length, first in findings(args.root):
        limit = MAX_FILE_LINES if name == "(file)" else MAX_FUNCTION_LINES
        what = f"{rel}: {length} lines (at most {limit})" if name == "(file)" else \
            f"{rel}:{first}: {name} is {length} lines (at most {limit})"
        entry = allowed(entries, rel, name)
        if entry:
            print(f"allowed  {what}: {entry['why']}")
        else:
            print(f"TOO LONG {what}")
            bad += 1
    for e in entries:
        if not e["used"]:
            print(f"stale    {allow_path}:{e['line']}: {e['path']} {e['name']} matches nothing over the limits")
    print(f"code_shape: {bad} over the limits and not allowed" if bad else "code_shape: ok")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
