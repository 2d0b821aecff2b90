#!/usr/bin/env python3
"""Tests of check_sql_binding.py: the repository passes; SQL built from outside values fails, named."""
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import check_sql_binding  # noqa: E402

# Each a function body of db/Table.cpp; the constants above it are in every case.
PRELUDE = """#include "db/Table.h"
namespace {
const char* const Columns[] = {"id", "name", "type"};
const char* const SelectStar = "select * from star ";
enum Kind { KIND_CHART = 3 };
}
"""

SOUND = [
    'db::Query("select * from star where name=?1", bind, row);',
    'db.ExecuteUpdate(wxString::Format("delete from star where id=%d", star.id));',
    'db::Query(wxString::Format("select max(id) from %s", Columns[i]), {}, row);',
    'const wxString sql = wxString(SelectStar) + "order by " + Columns[column];',
    'db::Query(wxString::Format("select * from star order by `%s` %s", Columns[0], up ? "asc" : "desc"), {}, row);',
    'const wxString id = wxString::Format("%d", star.id);\n    db.ExecuteUpdate("delete from alias where id=" + id);',
    'int limit = 5;\n    db::Query("select * from star limit " + std::to_string(limit), {}, row);',
    'wxString order = "id";\n    for (const char* name : Columns)\n        if (column == name)\n'
    '            order = name;\n    db::Query(wxString::Format("select * from star order by %s", order), {}, row);',
    'db::Query(wxString("select * from stardata where type=") << KIND_CHART, {}, row);',
    'wxLogMessage(_("Select a star from the list: %s"), text);',
    'std::cout << "PRAGMA cache_size=" << settings.cacheSize << "\\n";',
    'const wxString message = wxString::Format("Data folder moved from %s to %s", a, b);',
]

# (function body, the value the finding names)
UNSOUND = [
    ('db::Query(wxString::Format("select * from star where name=\'%s\'", name), {}, row);', "'name'"),
    ('db.ExecuteUpdate("delete from star where name=\'" + star.name + "\'");', "'star.name'"),
    ('wxString sql = "select * from star";\n    sql += " where name=\'" + text + "\'";', "'text'"),
    ('wxString sql;\n    sql.Printf("update star set type=\'%s\'", ReadType(file));', "'ReadType(file)'"),
    ('std::string q = "insert into star(name) values(\'" + line.substr(3) + "\')";', "'line.substr(3)'"),
    ('db::Query(wxString(SelectStar) + "where name=\'" + name + "\'", {}, row);', "'name'"),
    ('db::Query(SelectStar + clause, {}, row);', "'clause'"),
    ('db::Query(wxString::Format("select max(id) from %s", table), {}, row);', "'table'"),
    ('wxString order = "id";\n    order = column;\n    db::Query("select * from star order by " + order, {}, row);',
     "'order'"),
    ('db::Query(wxString::Format("select * from star where name like \'%q\'", typed), {}, row);', "'typed'"),
]


class CheckSqlBindingTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="sqlbinding")

    def tearDown(self):
        shutil.rmtree(self.root)

    def check_body(self, body):
        os.makedirs(os.path.join(self.root, "db"), exist_ok=True)
        with open(os.path.join(self.root, "db", "Table.cpp"), "w", encoding="utf-8") as out:
            out.write(PRELUDE + "void Run(const wxString& name, const char* table, const wxString& clause,\n"
                      "         const wxString& text, const wxString& column, bool up, int i)\n{\n    "
                      + body + "\n}\n")
        return check_sql_binding.check(self.root)

    def test_the_repository_passes(self):
        self.assertEqual(check_sql_binding.check(ROOT), [])

    def test_numbers_and_fixed_names_pass(self):
        for body in SOUND:
            with self.subTest(body=body):
                self.assertEqual(self.check_body(body), [])

    def test_outside_values_fail_with_file_and_line(self):
        for body, value in UNSOUND:
            with self.subTest(body=body):
                problems = self.check_body(body)
                self.assertEqual(len(problems), 1, problems)
                line = PRELUDE.count("\n") + 4 + body.count("\n")
                self.assertTrue(problems[0].startswith(f"db/Table.cpp:{line}: "), problems[0])
                self.assertIn(value, problems[0])

    def test_tests_are_not_checked(self):
        folder = os.path.join(self.root, "tests", "core")
        os.makedirs(folder)
        with open(os.path.join(folder, "BreakTest.cpp"), "w", encoding="utf-8") as out:
            out.write('void F(const wxString& t) { db.ExecuteUpdate("delete from star where name=" + t); }\n')
        self.assertEqual(check_sql_binding.check(self.root), [])

    def test_the_script_fails_on_a_finding(self):
        self.check_body(UNSOUND[0][0])
        sys.argv = ["check_sql_binding.py", self.root]
        with open(os.devnull, "w") as quiet:
            stdout, stderr = sys.stdout, sys.stderr
            sys.stdout = sys.stderr = quiet
            try:
                self.assertEqual(check_sql_binding.main(), 1)
            finally:
                sys.stdout, sys.stderr = stdout, stderr


if __name__ == "__main__":
    unittest.main()
