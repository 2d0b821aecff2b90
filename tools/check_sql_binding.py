#!/usr/bin/env python3
"""Keeps outside values out of Tessel's SQL texts.

Reads the program's C++ sources and finds every SQL text that is built rather
than written whole: a text with SQL in it (a string literal that reads as a
statement or a clause) given to wxString::Format / Printf, or joined with
operator+, += or << (wxString, std::string, streams). Each value put into such
a text must be
  - a number: a numeric format (%d, %f, ...), a number literal, an enumerator,
    a variable declared with a numeric type, std::to_string and the like; or
  - a fixed name from the code: a string literal, a constant (or constant
    array) initialised with literals only, an element of such an array, a
    variable assigned only such values, or a choice between them (a ? b : c).
Anything else (a parameter, a member, a function result, a text from a file
or a user) fails, naming file and line: such values are bound as parameters
("?1", "?2", ...). Texts translated with _() are messages, never SQL.
Usage: check_sql_binding.py [repository root]; exit status 1 on a finding.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_layering import source_files  # noqa: E402

# Not program code: tests may build any statement against their own files.
SKIPPED_TOP = {"tests", "tools", "resources", "cmake", ".git", ".ci"}

# A literal holding SQL: a whole statement, or a clause that is joined to one.
SQL_ANYWHERE = re.compile(
    r"\bselect\b.*\bfrom\b|\binsert\s+(or\s+\w+\s+)?into\b|\bdelete\s+from\b|\bupdate\s+[\w`]+\s+set\b|"
    r"\border\s+by\b|\bgroup\s+by\b|\bcreate\s+(table|index|unique\s+index|view|trigger)\b|"
    r"\bdrop\s+(table|index|view|trigger)\b|\balter\s+table\b|\bpragma\s+\w+|"
    r"\bwhere\s+[\w.`]+\s*(=|<|>|!|\blike\b|\bin\b|\bis\b|\bbetween\b)",
    re.IGNORECASE | re.DOTALL)
SQL_FRAGMENT = re.compile(
    r"^\s*(select|where|from|values|limit|join|left\s+join|cross\s+join|union|having|and|or|set)\s", re.DOTALL)

NUMERIC_FORMAT = set("diufFgGeExXo")
NUMERIC_TYPES = (r"int|long|short|unsigned|signed|size_t|ssize_t|double|float|bool|char|"
                 r"u?int(8|16|32|64)_t|time_t|ptrdiff_t|wxLongLong")
NUMBER_FUNCTIONS = {"to_string", "FromDouble", "FromCDouble", "size", "length", "Len", "GetCount", "GetInt",
                    "GetInt64", "GetDouble", "ExecuteScalar", "ScalarOr", "NextId", "count"}
PASS_THROUGH = {"wxString", "string", "FromUTF8", "FromAscii", "wxS", "wxT", "static_cast", "c_str",
                "ToStdString", "utf8_str", "ToUTF8", "mb_str", "ToUTF8", "wx_str", "data"}
FORMATTERS = {"Format", "Printf", "Sprintf"}
MESSAGE_MACROS = {"_", "wxPLURAL", "wxTRANSLATE", "wxGETTEXT_IN_CONTEXT"}
OUTPUT_STREAMS = {"std::cout", "std::cerr", "std::clog"}
KEYWORDS = {"return", "const", "static", "constexpr", "auto", "case", "else", "throw", "new", "delete", "co_return"}

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<punct><<=|>>=|::|->|<<|\+=|==|!=|<=|>=|&&|\|\||\+\+|--|[^\s\w])
""", re.VERBOSE | re.DOTALL)

OPENERS = {"(": ")", "[": "]", "{": "}"}
CLOSERS = {v: k for k, v in OPENERS.items()}


class Token:
    def __init__(self, kind, text, line, value=None):
        self.kind, self.text, self.line = kind, text, line
        self.value = value  # the contents of a string literal


def unquote(text):
    body = text[text.index('"') + 1:-1]
    return re.sub(r"\\(.)", r"\1", body)


def tokenize(source):
    tokens, line, pos = [], 1, 0
    while pos < len(source):
        match = TOKEN.match(source, pos)
        if not match:
            pos += 1
            continue
        kind, text = match.lastgroup, match.group(0)
        if kind == "rawbody" or kind == "delim":
            kind = "raw"
        if text.startswith("#") and (not tokens or tokens[-1].line != line):
            # A preprocessor line: nothing of it is an expression.
            end = source.find("\n", pos)
            end = len(source) if end < 0 else end
            line += source.count("\n", pos, end)
            pos = end
            continue
        if kind == "raw":
            tokens.append(Token("string", text, line, match.group("rawbody")))
        elif kind == "string":
            if tokens and tokens[-1].kind == "string":
                tokens[-1].value += unquote(text)  # adjacent literals are one
                tokens[-1].text += " " + text
            else:
                tokens.append(Token("string", text, line, unquote(text)))
        elif kind not in ("space", "comment"):
            tokens.append(Token(kind, text, line))
        line += text.count("\n")
        pos = match.end()
    return tokens


def is_sql(text):
    return bool(SQL_ANYWHERE.search(text) or SQL_FRAGMENT.match(text))


def strip_parens(expr):
    while len(expr) >= 2 and expr[0].text == "(" and matching(expr, 0) == len(expr) - 1:
        expr = expr[1:-1]
    return expr


def matching(tokens, i):
    """The index of the bracket closing the one at i, or len(tokens)."""
    depth = 0
    for j in range(i, len(tokens)):
        if tokens[j].text in OPENERS:
            depth += 1
        elif tokens[j].text in CLOSERS:
            depth -= 1
            if depth == 0:
                return j
    return len(tokens)


def split_top(expr, separators):
    """Pieces of expr between separators outside brackets and ?: branches."""
    pieces, current, depth = [], [], 0
    for token in expr:
        if token.text in OPENERS:
            depth += 1
        elif token.text in CLOSERS:
            depth -= 1
        if depth == 0 and token.text in separators:
            pieces.append(current)
            current = []
        else:
            current.append(token)
    pieces.append(current)
    return pieces


def ternary(expr):
    """(condition, then, else) of a top-level a ? b : c, or None."""
    depth, question = 0, None
    for i, token in enumerate(expr):
        if token.text in OPENERS:
            depth += 1
        elif token.text in CLOSERS:
            depth -= 1
        elif depth == 0 and token.text == "?" and question is None:
            question = i
        elif depth == 0 and token.text == ":" and question is not None:
            # Nested ternaries in the else branch are split again there.
            inner = 0
            for k in range(question + 1, i):
                inner += expr[k].text == "?"
                inner -= expr[k].text == ":" and inner > 0
            if inner == 0:
                return expr[:question], expr[question + 1:i], expr[i + 1:]
    return None


def text_of(expr):
    out = ""
    for token in expr:
        if out and (token.kind in ("ident", "number") and out[-1].isalnum()):
            out += " "
        out += token.text
    return out


def format_specs(fmt):
    """The conversion character of each argument a printf format takes."""
    specs = []
    for match in re.finditer(r"%(%|[-+ #0]*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|L|z|j|t|q)?([a-zA-Z]))", fmt):
        if match.group(1) == "%":
            continue
        if match.group(2) == "*":
            specs.append("d")
        if match.group(4) == "*":
            specs.append("d")
        specs.append(match.group(6))
    return specs


class FileCheck:
    def __init__(self, path, tokens, constants, enumerators):
        self.path, self.tokens = path, tokens
        self.constants, self.enumerators = constants, enumerators
        self.source_text = " ".join(t.text for t in tokens)
        self.visiting = set()

    # -- what a name holds ------------------------------------------------
    def numeric_name(self, name):
        return re.search(r"\b(?:%s)\b(?:\s+(?:const|long|int|unsigned|short))*\s*&?\s*\b%s\b\s*[=;,)\[{(:]"
                         % (NUMERIC_TYPES, re.escape(name)), self.source_text) is not None

    def function_body(self, at):
        """(start, end) of the outermost function body around token `at`, or the whole file."""
        tokens, depth, body = self.tokens, 0, (0, len(self.tokens))
        for j in range(at - 1, -1, -1):
            text = tokens[j].text
            if text in CLOSERS:
                depth += 1
            elif text in OPENERS:
                if depth > 0:
                    depth -= 1
                elif text == "{" and j and tokens[j - 1].text in (")", "const", "override", "noexcept", "final"):
                    body = (j, matching(tokens, j))
        return body

    def assignments(self, name, at):
        """Each expression stored in the variable `name` in the function around token `at`; None when it is
        never set there (a parameter, a member)."""
        found, loop = [], False
        tokens = self.tokens
        start, end = self.function_body(at)
        for i in range(start, end):
            token = tokens[i]
            if token.text != name or token.kind != "ident":
                continue
            before = tokens[i - 1].text if i else ""
            if before in (".", "->", "::"):
                continue
            after = tokens[i + 1].text if i + 1 < len(tokens) else ""
            if after in ("=", "+=", "<<"):
                end = self.expression_end(i + 2)
                found.append(tokens[i + 2:end])
            elif after in ("(", "{") and i and (tokens[i - 1].kind == "ident" and tokens[i - 1].text not in KEYWORDS
                                                or tokens[i - 1].text in (">", "*", "&")):
                close = matching(tokens, i + 1)
                found.append(tokens[i + 2:close])
            elif after == ":" and self.in_range_for(i):
                loop = True
                end = matching(tokens, self.range_for_open(i)) if self.range_for_open(i) is not None else i + 2
                found.append(tokens[i + 2:end])
        return found if found or loop else None

    def range_for_open(self, i):
        depth = 0
        for j in range(i - 1, -1, -1):
            text = self.tokens[j].text
            if text in CLOSERS:
                depth += 1
            elif text in OPENERS:
                if depth == 0:
                    return j if text == "(" and j and self.tokens[j - 1].text == "for" else None
                depth -= 1
            elif text == ";" and depth == 0:
                return None
        return None

    def in_range_for(self, i):
        return self.range_for_open(i) is not None

    def expression_end(self, start):
        depth = 0
        for j in range(start, len(self.tokens)):
            text = self.tokens[j].text
            if text in OPENERS:
                depth += 1
            elif text in CLOSERS:
                if depth == 0:
                    return j
                depth -= 1
            elif depth == 0 and text in (";", ","):
                return j
        return len(self.tokens)

    # -- is a value a number or a fixed name ------------------------------
    def offending(self, expr):
        """The parts of `expr` that are neither numbers nor fixed names."""
        expr = strip_parens(expr)
        if not expr:
            return []
        if len(expr) == 1 and expr[0].kind in ("string", "char", "number"):
            return []
        call = self.formatter_call(expr)
        if call is not None:
            return self.format_offending(call)
        branches = ternary(expr)
        if branches:
            return self.offending(branches[1]) + self.offending(branches[2])
        parts = split_top(expr, {"+", "<<", "-", "*", "/", "%"})
        if len(parts) > 1:
            return [bad for part in parts for bad in self.offending(part)]
        if expr[0].text in ("-", "+", "!") and len(expr) > 1:
            return self.offending(expr[1:])
        return [] if self.fixed_primary(expr) else [expr]

    @staticmethod
    def formatter_call(expr):
        """The arguments of a whole expression a::Format(...) or x.Printf(...), or None."""
        for i, token in enumerate(expr):
            if token.text == "(":
                if i and expr[i - 1].text in FORMATTERS and matching(expr, i) == len(expr) - 1:
                    return expr[i + 1:-1]
                return None
            if token.kind != "ident" and token.text not in ("::", ".", "->"):
                return None
        return None

    def fixed_primary(self, expr):
        # A name path a::b.c with calls and indexes after it.
        names, i = [], 0
        while i < len(expr):
            token = expr[i]
            if token.kind == "ident":
                names.append((token.text, i))
                i += 1
            elif token.text in ("::", ".", "->"):
                i += 1
            elif token.text == "<" and names and names[-1][0].endswith("_cast"):
                depth = 0
                while i < len(expr):
                    depth += expr[i].text == "<"
                    depth -= expr[i].text == ">"
                    i += 1
                    if depth == 0:
                        break
            elif token.text in ("(", "[") and names:
                close = matching(expr, i)
                if close != len(expr) - 1 and expr[close + 1].text not in (".", "->", "[", "("):
                    return False
                inside = expr[i + 1:close]
                name = names[-1][0]
                if token.text == "[":
                    # An element of a constant array is as fixed as the array.
                    i = close + 1
                    continue
                if name in FORMATTERS:
                    return not self.format_offending(inside)
                if name in NUMBER_FUNCTIONS:
                    return True
                if name in PASS_THROUGH:
                    args = split_top(inside, {","})
                    if close == len(expr) - 1 and args and args[0]:
                        return not self.offending(args[0])
                    i = close + 1
                    if name in PASS_THROUGH and args == [[]]:
                        names.pop()
                    continue
                return False
            else:
                return False
        if not names:
            return False
        # Methods that hand back the text itself: judge the object.
        while len(names) > 1 and names[-1][0] in PASS_THROUGH:
            names.pop()
        name = names[-1][0]
        if name in self.constants or name in self.enumerators or self.numeric_name(name):
            return True
        if len(names) > 1 and expr[names[-1][1] - 1].text in (".", "->"):
            return False  # a member of some object: its value is not known here
        return self.fixed_variable(name, expr[names[-1][1]])

    def fixed_variable(self, name, use):
        if name in self.visiting:
            return True
        self.visiting.add(name)
        try:
            stored = self.assignments(name, self.tokens.index(use))
            return stored is not None and all(not self.offending(value) for value in stored)
        finally:
            self.visiting.discard(name)

    def format_offending(self, args_tokens):
        args = split_top(args_tokens, {","})
        fmt = strip_parens(args[0])
        if len(fmt) == 1 and fmt[0].kind == "string":
            specs = format_specs(fmt[0].value)
        elif len(fmt) == 1 and fmt[0].text in self.constants and self.constants[fmt[0].text] is not None:
            specs = format_specs(self.constants[fmt[0].text])
        else:
            return [fmt]
        bad = []
        for spec, value in zip(specs, args[1:]):
            if spec not in NUMERIC_FORMAT:
                bad += self.offending(value)
        return bad

    # -- where SQL is built ------------------------------------------------
    def region(self, start, end):
        """The expression around tokens[start:end]: out to the enclosing bracket, comma or statement end."""
        tokens, depth, left = self.tokens, 0, start
        while left > 0:
            text = tokens[left - 1].text
            if text in CLOSERS:
                depth += 1
            elif text in OPENERS:
                if depth == 0:
                    break
                depth -= 1
            elif depth == 0 and text in (";", ","):
                break
            left -= 1
        right = self.expression_end(end)
        while left < right and tokens[left].text in KEYWORDS:
            left += 1
        return left, right

    def call_of_argument(self, left, right):
        """For an argument tokens[left:right], the start and end of the Format/Printf call taking it first."""
        tokens = self.tokens
        opener = left - 1
        if opener < 1 or tokens[opener].text != "(" or tokens[opener - 1].text not in FORMATTERS:
            return None
        start = opener - 1
        while start > 0 and (tokens[start - 1].text in ("::", ".", "->") or
                             tokens[start - 1].kind == "ident" and tokens[start].text in ("::", ".", "->")):
            start -= 1
        return start, matching(tokens, opener) + 1

    def findings(self):
        problems, seen = [], set()
        tokens = self.tokens
        sql_variables = {}
        for i, token in enumerate(tokens):
            if token.kind == "string":
                if not is_sql(token.value):
                    continue
            elif token.kind != "ident" or not is_sql(self.constants.get(token.text) or "") or \
                    (i and tokens[i - 1].text in (".", "->")):
                continue
            if i >= 2 and tokens[i - 1].text == "(" and tokens[i - 2].text in MESSAGE_MACROS:
                continue
            left, right = self.region(i, i + 1)
            call = self.call_of_argument(left, right) if right - left == 1 else None
            if call:
                left, right = self.region(*call)
            expr = tokens[left:right]
            if text_of(expr[:3]) in OUTPUT_STREAMS:
                continue  # a message printed, not a statement
            # A declaration or assignment: the stored value is what is built.
            parts = split_top(expr, {"=", "+=", "<<="})
            if len(parts) > 1:
                target = [t for t in parts[0] if t.kind == "ident"]
                if target:
                    sql_variables[target[-1].text] = i
                expr = parts[-1]
            built = call or len(split_top(expr, {"+", "<<"})) > 1
            if not built:
                continue
            for bad in self.offending(expr):
                self.report(problems, seen, bad)
        # Whatever else is appended to a variable holding SQL.
        for name, at in sorted(sql_variables.items()):
            for value in self.assignments(name, at) or []:
                for bad in self.offending(value):
                    self.report(problems, seen, bad)
        return problems

    def report(self, problems, seen, bad):
        key = (bad[0].line, text_of(bad))
        if key in seen:
            return
        seen.add(key)
        problems.append(f"{self.path}:{bad[0].line}: SQL built with '{text_of(bad)}', which is neither a number "
                        f"nor a fixed name: bind it as a parameter")


def fixed_declarations(tokens, constants, enumerators):
    """Constants initialised with literals only (texts, numbers, arrays of them), and enumerators."""
    for i, token in enumerate(tokens):
        if token.text == "enum":
            j = i
            while j < len(tokens) and tokens[j].text not in ("{", ";"):
                j += 1
            if j < len(tokens) and tokens[j].text == "{":
                for item in split_top(tokens[j + 1:matching(tokens, j)], {","}):
                    if item and item[0].kind == "ident":
                        enumerators.add(item[0].text)
        if token.kind != "ident" or token.text not in ("const", "constexpr"):
            continue
        # const char* const Name[] = {...}; constexpr double X = 1; const wxString Y = "..."
        j = i + 1
        while j < len(tokens) and tokens[j].text not in ("=", ";", "(", ")", "{", "}"):
            j += 1
        if j >= len(tokens) or tokens[j].text != "=":
            continue
        name_at = j - 1
        while name_at > i and tokens[name_at].text in ("]", "["):
            name_at -= 1
            while name_at > i and tokens[name_at].text in ("[", "]") or tokens[name_at].kind == "number":
                name_at -= 1
        if tokens[name_at].kind != "ident":
            continue
        end = j + 1
        depth = 0
        while end < len(tokens):
            text = tokens[end].text
            if text in OPENERS:
                depth += 1
            elif text in CLOSERS:
                depth -= 1
            elif depth == 0 and text in (";", ","):
                break
            end += 1
        value = tokens[j + 1:end]
        if value and all(t.kind in ("string", "char", "number") or t.text in ("{", "}", ",", "-") for t in value):
            strings = [t.value for t in value if t.kind == "string"]
            constants[tokens[name_at].text] = strings[0] if len(strings) == 1 else None


def check(root):
    """The list of findings, each one line naming file and line."""
    files = {}
    for path in sorted(source_files(root, SKIPPED_TOP)):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
            files[path] = tokenize(text.read())
    # A file sees its own constants and those of the headers.
    shared_constants, enumerators, own = {}, set(), {}
    for path, tokens in files.items():
        own[path] = {}
        fixed_declarations(tokens, own[path], enumerators)
        if path.endswith(".h"):
            shared_constants.update(own[path])
    problems = []
    for path, tokens in files.items():
        problems += FileCheck(path, tokens, {**shared_constants, **own[path]}, enumerators).findings()
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for problem in problems:
        print(problem)
    sys.stdout.flush()
    if problems:
        print(f"{len(problems)} SQL text(s) built from values that are not bound", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
