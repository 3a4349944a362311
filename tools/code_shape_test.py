#!/usr/bin/env python3
"""Tests of tools/code_shape.py on a small tree written for each test: which
functions and files it counts as over, what it leaves alone, and the allow-list.

    python3 tools/code_shape_test.py
"""
import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import code_shape  # noqa: E402


def statements(n, indent="    "):
    return "".join(f"{indent}x += {i};\n" for i in range(n))


def fixture_source():
    """A file of the shapes the counting must get right, each function's length
    chosen to sit just over or at the limit (80 lines, name line to closing brace)."""
    parts = [
        "#include <vector>\n#if defined(A) && B\n#define OPEN {\n#endif\n",
        "namespace game {\nnamespace {\n",
        "int too_long(int x) {\n" + statements(79) + "}\n",  # 81 lines
        "int just_right(int x) {\n" + statements(78) + "}\n",  # 80 lines
        "}  // namespace\n",
        # Braces in strings, comments, a character and a raw string do not count.
        "struct Shape {\n    int v_{0};\n    int member(int x) const {\n"
        '        const char* s = "{{{";  // }}}\n        const char* r = R"x(}})x";\n'
        "        /* { */ char c = '{';\n" + statements(76, "        ") + "    }\n};\n",  # 81 lines
        # Members brace-initialised in a constructor's initialiser list.
        "Shape2::Shape2(int a)\n    : a_{a}, b_(a), c_{std::vector<int>{1, 2}} {\n" + statements(80) + "}\n",
        # Braces inside a parameter list or an initialiser's parentheses.
        "void with_defaults(Shape s = Shape{}, int n = {}) {\n" + statements(80) + "}\n",  # 82 lines
        "Shape3::Shape3() : v_(std::vector<int>{1, 2}) {\n" + statements(79) + "}\n",  # 81 lines
        # Tables and enums are data, however long.
        "const std::vector<int> kTable = {\n" + "".join(f"    {i},\n" for i in range(100)) + "};\n",
        "enum class Kind {\n" + "".join(f"    K{i},\n" for i in range(90)) + "};\n",
        # A lambda bound to a name at namespace level is a function of that name.
        "const auto named_lambda = [](int x) {\n" + statements(85) + "    return x;\n};\n",
        "struct Closer {\n    void operator()(int* p) const {\n        delete p;\n    }\n};\n",
        "bool operator<(const Shape& a, const Shape& b) { return a.v_ < b.v_; }\n",
        "void register_list() {\n" + statements(90) + "}\n",
        "}  // namespace game\n",
    ]
    return "".join(parts)


class CodeShapeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        src = os.path.join(self.root, "src", "part")
        os.makedirs(src)
        self.write("src/part/long.cpp", fixture_source())
        self.write("src/part/big.hpp", "".join(f"inline int f{i}() {{ return {i}; }}\n" for i in range(451)))
        self.write("src/part/ok.cpp", "".join(f"int g{i} = {i};\n" for i in range(450)))
        self.write("src/part/notes.txt", "x\n" * 1000)  # not a source file

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        with open(os.path.join(self.root, rel), "w", encoding="utf-8") as f:
            f.write(text)

    def run_tool(self, allow_text):
        self.write("allow", textwrap.dedent(allow_text))
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            rc = code_shape.main(["--root", self.root, "--allow", os.path.join(self.root, "allow")])
        return rc, out.getvalue()

    def test_finds_what_is_over_and_only_that(self):
        found = {(path, name, length) for path, name, length, _ in code_shape.findings(self.root)}
        self.assertEqual(found, {
            ("src/part/big.hpp", "(file)", 451),
            ("src/part/long.cpp", "(file)", fixture_source().count("\n")),
            ("src/part/long.cpp", "too_long", 81),
            ("src/part/long.cpp", "Shape::member", 81),
            ("src/part/long.cpp", "Shape2::Shape2", 83),
            ("src/part/long.cpp", "with_defaults", 82),
            ("src/part/long.cpp", "Shape3::Shape3", 81),
            ("src/part/long.cpp", "named_lambda", 88),
            ("src/part/long.cpp", "register_list", 92),
        })

    def test_counts_each_function_from_its_name_to_its_closing_brace(self):
        lengths = {name: last - first + 1 for name, first, last in code_shape.functions(fixture_source())}
        self.assertEqual(lengths["just_right"], 80)
        self.assertEqual(lengths["too_long"], 81)
        self.assertEqual(lengths["Closer::operator()"], 3)
        self.assertEqual(lengths["operator<"], 1)
        self.assertNotIn("kTable", lengths)
        self.assertNotIn("Kind", lengths)

    def test_allow_list_lets_named_entries_pass_and_reports_stale_ones(self):
        cases = [
            # (allow-list, exit code, words the output must hold)
            ("", 1, ["TOO LONG src/part/long.cpp:7: too_long is 81 lines", "9 over the limits"]),
            ("""\
             src/part/*  (file)  -- generated
             src/part/long.cpp  too_long  -- a table
             src/part/long.cpp  Shape::member  -- a table
             src/part/long.cpp  Shape2::Shape2  -- a table
             src/part/long.cpp  named_lambda  -- a table
             src/part/long.cpp  with_defaults  -- a table
             src/part/long.cpp  Shape3::Shape3  -- a table
             src/part/long.cpp  register_list  -- a registration list
             src/gone.cpp  old  -- merged away
             """, 0, ["allowed  src/part/long.cpp:7: too_long is 81 lines (at most 80): a table",
                      "stale", "src/gone.cpp old", "code_shape: ok"]),
            ("src/part/long.cpp  too_long\n", 2, ["want 'PATH NAME -- why'"]),
        ]
        for allow, want_rc, words in cases:
            with self.subTest(allow=allow):
                rc, out = self.run_tool(allow)
                self.assertEqual(rc, want_rc, out)
                for w in words:
                    self.assertIn(w, out)


if __name__ == "__main__":
    unittest.main()
