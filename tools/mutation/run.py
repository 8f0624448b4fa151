#!/usr/bin/env python3
"""Mutation run over the C++ sources of src/.

Samples single-point mutants with a seed, builds and tests each one in a scratch copy of the tree,
and appends one JSON line per mutant to a results file, so that a rerun with the same seed and
sample size picks up where the last one stopped. See docs/mutation-testing.md.

Python 3 standard library only.
"""

from __future__ import annotations

import argparse
import dataclasses
import fcntl
import hashlib
import json
import os
import queue
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".hpp", ".hh", ".h")
STATUSES = ("killed", "survived", "did-not-compile", "timed-out")

# ---------------------------------------------------------------------------------------------
# Lexing: tokens of code only; comments, string and character literals and preprocessor lines
# are never mutated.

PUNCTUATORS = sorted(
    """<=> <<= >>= ->* ... << >> <= >= == != && || ++ -- -> :: += -= *= /= %= &= |= ^= .*
    { } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < >""".split(),
    key=len,
    reverse=True,
)
RAW_STRING_PREFIXES = {"R", "u8R", "uR", "UR", "LR"}
STRING_PREFIXES = {"u8", "u", "U", "L"}


@dataclasses.dataclass
class Token:
    kind: str  # "ident", "number", "string", "char" or "punct"
    text: str
    start: int  # offset in the file's text
    end: int
    line: int  # 0-based


def tokenize(text: str) -> list[Token]:
    tokens: list[Token] = []
    line_starts = [0] + [m.end() for m in re.finditer(r"\n", text)]
    position = 0
    line = 0
    at_line_start = True
    length = len(text)

    def line_of(offset: int) -> int:
        nonlocal line
        while line + 1 < len(line_starts) and line_starts[line + 1] <= offset:
            line += 1
        return line

    while position < length:
        char = text[position]
        if char == "\n":
            at_line_start = True
            position += 1
            continue
        if char in " \t\r\f\v":
            position += 1
            continue
        if at_line_start and char == "#":
            # A directive, with its continuation lines.
            while position < length:
                end = text.find("\n", position)
                if end == -1:
                    position = length
                    break
                continued = text[position:end].rstrip().endswith("\\")
                position = end + 1
                if not continued:
                    break
            continue
        at_line_start = False
        if text.startswith("//", position):
            end = text.find("\n", position)
            position = length if end == -1 else end
            continue
        if text.startswith("/*", position):
            end = text.find("*/", position + 2)
            position = length if end == -1 else end + 2
            continue
        start = position
        if char.isalpha() or char == "_":
            while position < length and (text[position].isalnum() or text[position] == "_"):
                position += 1
            word = text[start:position]
            if position < length and text[position] == '"' and word in RAW_STRING_PREFIXES:
                open_paren = text.find("(", position)
                delimiter = text[position + 1 : open_paren]
                close = text.find(")" + delimiter + '"', open_paren)
                position = length if close == -1 else close + len(delimiter) + 2
                tokens.append(Token("string", text[start:position], start, position, line_of(start)))
                continue
            if position < length and text[position] in "\"'" and word in STRING_PREFIXES:
                position = skip_quoted(text, position)
                kind = "string" if text[start + len(word)] == '"' else "char"
                tokens.append(Token(kind, text[start:position], start, position, line_of(start)))
                continue
            tokens.append(Token("ident", word, start, position, line_of(start)))
            continue
        if char.isdigit() or (char == "." and position + 1 < length and text[position + 1].isdigit()):
            position += 1
            while position < length:
                current = text[position]
                if current in "eEpP" and position + 1 < length and text[position + 1] in "+-":
                    position += 2
                elif current.isalnum() or current in "_.'":
                    position += 1
                else:
                    break
            tokens.append(Token("number", text[start:position], start, position, line_of(start)))
            continue
        if char in "\"'":
            position = skip_quoted(text, position)
            kind = "string" if char == '"' else "char"
            tokens.append(Token(kind, text[start:position], start, position, line_of(start)))
            continue
        for punctuator in PUNCTUATORS:
            if text.startswith(punctuator, position):
                position += len(punctuator)
                break
        else:
            position += 1
        tokens.append(Token("punct", text[start:position], start, position, line_of(start)))
    return tokens


def skip_quoted(text: str, position: int) -> int:
    quote = text[position]
    position += 1
    while position < len(text) and text[position] != quote:
        if text[position] == "\\":
            position += 1
        elif text[position] == "\n":
            break
        position += 1
    return position + 1


# ---------------------------------------------------------------------------------------------
# Mutants.


@dataclasses.dataclass
class Mutant:
    file: str  # relative to the repository's root, with forward slashes
    line: int  # 1-based, the first line changed
    column: int  # 1-based
    kind: str
    start: int  # offsets of the replaced text in the file
    end: int
    replacement: str
    original_lines: str = ""
    mutated_lines: str = ""
    key: str = ""

    def describe(self) -> dict:
        return {
            "key": self.key,
            "file": self.file,
            "line": self.line,
            "column": self.column,
            "kind": self.kind,
            "original": self.original_lines,
            "mutated": self.mutated_lines,
        }


NOT_CALLS = {
    "if", "for", "while", "switch", "return", "co_return", "co_yield", "co_await", "sizeof",
    "alignof", "alignas", "decltype", "noexcept", "requires", "static_assert", "catch", "throw",
    "operator", "typeid", "explicit", "delete", "new", "case", "default", "template", "and", "or",
    "not", "defined", "__attribute__", "asm",
}  # fmt: skip
EXPRESSION_KEYWORDS = {"return", "co_return", "co_yield", "co_await", "throw", "case", "else", "do",
                       "new", "delete", "and", "or", "not"}  # fmt: skip
OPEN = {"(": ")", "[": "]", "{": "}"}
FLIPPED_COMPARISONS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
INTEGER_LITERAL = re.compile(r"^(0[xX][0-9a-fA-F']+|0[bB][01']+|0|[1-9][0-9']*)([uUlLzZ]*)$")


def spaced(text: str, token: Token) -> bool:
    """Whether whitespace stands on both sides, as the formatter writes a binary operator (and
    never a template's angle brackets or a reference's `&&`)."""
    before = text[token.start - 1] if token.start > 0 else "\n"
    after = text[token.end] if token.end < len(text) else "\n"
    return before in " \t\n" and after in " \t\n"


def integer_variants(literal: str) -> list[str]:
    match = INTEGER_LITERAL.match(literal)
    if not match:
        return []
    digits, suffix = match.group(1).replace("'", ""), match.group(2)
    if digits[:2] in ("0x", "0X"):
        value, base = int(digits[2:], 16), "x"
    elif digits[:2] in ("0b", "0B"):
        value, base = int(digits[2:], 2), "b"
    else:
        value, base = int(digits), "d"
    results = []
    for changed in (value + 1, value - 1):
        if changed < 0:
            continue
        if base == "x":
            width = len(digits) - 2
            lower = any(c in "abcdef" for c in digits[2:])
            body = format(changed, "0%dx" % width if lower else "0%dX" % width)
            results.append(digits[:2] + body + suffix)
        elif base == "b":
            results.append(digits[:2] + format(changed, "0%db" % (len(digits) - 2)) + suffix)
        else:
            results.append(str(changed) + suffix)
    return results


def matching_close(tokens: list[Token], open_index: int) -> int | None:
    depth = 0
    for index in range(open_index, len(tokens)):
        text = tokens[index].text
        if tokens[index].kind != "punct":
            continue
        if text in OPEN:
            depth += 1
        elif text in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                return index
    return None


def split_arguments(text: str, tokens: list[Token], open_index: int, close_index: int):
    """Top-level arguments between a call's parentheses, as (first, last) token indices; None
    where a template's angle brackets cannot be told from comparisons."""
    arguments = []
    depth = 0
    angle_depth = 0
    first = open_index + 1
    for index in range(open_index + 1, close_index):
        token = tokens[index]
        if token.kind != "punct":
            continue
        if token.text in OPEN:
            depth += 1
        elif token.text in (")", "]", "}"):
            depth -= 1
        elif token.text == "<" and not spaced(text, token) and tokens[index - 1].kind == "ident":
            angle_depth += 1
        elif token.text in (">", ">>") and not spaced(text, token) and angle_depth > 0:
            angle_depth -= len(token.text)
        elif token.text == "," and depth == 0 and angle_depth == 0:
            arguments.append((first, index - 1))
            first = index + 1
    if angle_depth != 0:
        return None
    arguments.append((first, close_index - 1))
    if any(last < begin for begin, last in arguments):
        return None
    return arguments


def is_declaration_name(text: str, tokens: list[Token], name_index: int) -> bool:
    """Whether the name before a parenthesis is declared there (a function or a variable) rather
    than called: the token before its qualified name is a type."""
    index = name_index
    while index >= 2 and tokens[index - 1].text == "::" and tokens[index - 2].kind == "ident":
        index -= 2
    if index >= 1 and tokens[index - 1].text == "~":
        index -= 1
    if index == 0:
        return True
    previous = tokens[index - 1]
    if previous.kind == "ident":
        return previous.text not in EXPRESSION_KEYWORDS
    if previous.text in ("&", "*", "&&", ">", ">>") and not spaced(text, previous):
        return True
    return False


def statement_start(tokens: list[Token], index: int) -> bool:
    """Whether the token at index begins a statement: the code before it ends one."""
    if index == 0:
        return True
    previous = tokens[index - 1]
    return previous.text in (";", "{", "}", ":", ")") or previous.text in ("else", "do")


def statement_end(tokens: list[Token], index: int) -> int | None:
    """The index of the `;` that ends the statement beginning at index, on the same line, with
    balanced brackets; None where the statement spans lines or holds a block."""
    depth = 0
    line = tokens[index].line
    for current in range(index, len(tokens)):
        token = tokens[current]
        if token.line != line:
            return None
        if token.kind != "punct":
            continue
        if token.text in OPEN:
            if token.text == "{" and depth == 0:
                return None
            depth += 1
        elif token.text in (")", "]", "}"):
            depth -= 1
            if depth < 0:
                return None
        elif token.text == ";" and depth == 0:
            return current
    return None


def is_call_statement(tokens: list[Token], first: int, last: int) -> bool:
    """Whether tokens[first..last] (ending at `;`) is a call whose value, if any, is dropped:
    a chain of names, members and calls, with no assignment and no declaration."""
    index = first
    if tokens[index].kind != "ident" or tokens[index].text in NOT_CALLS | EXPRESSION_KEYWORDS:
        return False
    saw_call = False
    while index < last:
        token = tokens[index]
        if token.kind == "ident":
            index += 1
            if index < last and tokens[index].kind == "ident":
                return False  # `Type name...`: a declaration
        elif token.text in ("::", ".", "->"):
            index += 1
        elif token.text in ("(", "["):
            close = matching_close(tokens, index)
            if close is None or close >= last:
                return False
            saw_call = saw_call or token.text == "("
            index = close + 1
        else:
            return False
    return saw_call and tokens[last - 1].text == ")"


def compile_time_ranges(tokens: list[Token]) -> list[tuple[int, int]]:
    """Token index ranges that only the compiler reads: explicit instantiations (which say where
    code is compiled, not what it does) and static_assert conditions. Mutants there cannot
    change behaviour."""
    ranges = []
    for index, token in enumerate(tokens):
        explicit_instantiation = token.text == "template" and (
            (index > 0 and tokens[index - 1].text == "extern")
            or (index + 1 < len(tokens) and tokens[index + 1].text in ("struct", "class", "union"))
        )
        if explicit_instantiation or token.text == "static_assert":
            end = index
            while end < len(tokens) and tokens[end].text != ";":
                end += 1
            ranges.append((index, end))
    return ranges


LOGICAL_BOUNDS = {",", ";", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=",
                  ">>=", "return", "co_return", "throw", "&&", "||"}  # fmt: skip


def logical_operand(tokens: list[Token], index: int, step: int) -> tuple[int, bool]:
    """The far end of the operand beside the `&&` or `||` at index (step -1 for the left one),
    and whether another `&&` or `||` of the same expression lies beyond it."""
    depth = 0
    current = index + step
    opening, closing = ("(", "[", "{"), (")", "]", "}")
    if step < 0:
        opening, closing = closing, opening
    while 0 <= current < len(tokens):
        text = tokens[current].text
        if text in opening:
            depth += 1
        elif text in closing:
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and text in LOGICAL_BOUNDS:
            return current - step, text in ("&&", "||")
        current += step
    return current - step, False


# Macros whose presence this build host knows: code for another system is not compiled here, so
# its mutants would all survive. A condition naming any other macro counts as compiled.
HOST_MACROS = {"__linux__": True, "__unix__": True, "__GNUC__": True, "_WIN32": False,
               "_WIN64": False, "_MSC_VER": False, "__MINGW32__": False, "__MINGW64__": False,
               "__APPLE__": False, "__CYGWIN__": False}  # fmt: skip
DIRECTIVE = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)$")


def host_condition(kind: str, expression: str) -> bool | None:
    """Whether a conditional's branch is compiled on this host; None where that is not known."""
    expression = expression.split("//")[0].strip()
    if kind in ("ifdef", "ifndef"):
        known = HOST_MACROS.get(expression)
        return None if known is None else known == (kind == "ifdef")
    unknown = False

    def defined(match: re.Match) -> str:
        nonlocal unknown
        known = HOST_MACROS.get(match.group(1))
        unknown = unknown or known is None
        return " True " if known else " False "

    python = re.sub(r"defined\s*\(?\s*(\w+)\s*\)?", defined, expression)
    python = python.replace("&&", " and ").replace("||", " or ")
    python = re.sub(r"!(?!=)", " not ", python)
    if unknown or re.search(r"[A-Za-z_]\w*", re.sub(r"\b(True|False|and|or|not)\b", "", python)):
        return None
    try:
        return bool(eval(python, {"__builtins__": {}}))  # only True, False and operators remain
    except SyntaxError:
        return None


def host_skipped_lines(text: str) -> set[int]:
    """0-based lines inside conditional branches that this host does not compile."""
    skipped = set()
    stack: list[list] = []  # per open conditional: [this branch compiled, an earlier one was]
    for number, line in enumerate(text.split("\n")):
        match = DIRECTIVE.match(line)
        if match:
            kind, rest = match.groups()
            if kind in ("if", "ifdef", "ifndef"):
                compiled = host_condition("if" if kind == "if" else kind, rest)
                stack.append([compiled, compiled is True])
            elif kind == "elif" and stack:
                compiled = False if stack[-1][1] else host_condition("if", rest)
                stack[-1] = [compiled, stack[-1][1] or compiled is True]
            elif kind == "else" and stack:
                known = stack[-1][0] is not None
                stack[-1][0] = (not stack[-1][1]) if known else None
            elif kind == "endif" and stack:
                stack.pop()
            continue
        if any(branch[0] is False for branch in stack):
            skipped.add(number)
    return skipped


def find_mutants(relative: str, text: str) -> list[Mutant]:
    skipped_lines = host_skipped_lines(text)
    tokens = [token for token in tokenize(text) if token.line not in skipped_lines]
    mutants: list[Mutant] = []
    skipped = compile_time_ranges(tokens)

    def add(kind: str, start: int, end: int, replacement: str) -> None:
        mutants.append(Mutant(relative, 0, 0, kind, start, end, replacement))

    for index, token in enumerate(tokens):
        if any(first <= index <= last for first, last in skipped):
            continue
        previous = tokens[index - 1] if index > 0 else None
        after_operator = previous is not None and previous.text == "operator"
        if token.kind == "punct" and not after_operator:
            if token.text in FLIPPED_COMPARISONS and spaced(text, token):
                add("comparison", token.start, token.end, FLIPPED_COMPARISONS[token.text])
            elif token.text == "!":
                add("negation-dropped", token.start, token.end, "")
            elif token.text in ("&&", "||") and spaced(text, token):
                flipped = "||" if token.text == "&&" else "&&"
                left, more_left = logical_operand(tokens, index, -1)
                right, more_right = logical_operand(tokens, index, 1)
                if more_left or more_right:
                    # The changed operator binds its two operands alone, as a parse tree's
                    # would, and the build's -Wparentheses has nothing to say.
                    start, end = tokens[left].start, tokens[right].end
                    replacement = (
                        "(" + text[start : token.start] + flipped + text[token.end : end] + ")"
                    )
                    add("logical", start, end, replacement)
                else:
                    add("logical", token.start, token.end, flipped)
            elif token.text in ("++", "--"):
                add("increment", token.start, token.end, "--" if token.text == "++" else "++")
        elif token.kind == "number":
            for variant in integer_variants(token.text):
                add("constant", token.start, token.end, variant)
        elif token.kind == "ident":
            if statement_start(tokens, index):
                end = statement_end(tokens, index)
                removable = end is not None and (
                    (token.text in ("continue", "break") and end == index + 1)
                    or token.text == "return"
                    or is_call_statement(tokens, index, end)
                )
                if removable:
                    # An unbraced body keeps an empty one, so that the next statement stays
                    # outside it.
                    unbraced = previous is not None and previous.text in (")", "else", "do")
                    add("statement-removed", token.start, tokens[end].end, "{}" if unbraced else "")
            if (
                token.text not in NOT_CALLS
                and index + 1 < len(tokens)
                and tokens[index + 1].text == "("
                and not is_declaration_name(text, tokens, index)
            ):
                close = matching_close(tokens, index + 1)
                if close is None or tokens[close].line != token.line:
                    continue
                arguments = split_arguments(text, tokens, index + 1, close)
                if not arguments or len(arguments) < 2:
                    continue
                for (first_a, last_a), (first_b, last_b) in zip(arguments, arguments[1:]):
                    left = text[tokens[first_a].start : tokens[last_a].end]
                    right = text[tokens[first_b].start : tokens[last_b].end]
                    if left == right:
                        continue
                    between = text[tokens[last_a].end : tokens[first_b].start]
                    add("arguments-swapped", tokens[first_a].start, tokens[last_b].end,
                        right + between + left)  # fmt: skip

    line_starts = [0] + [m.end() for m in re.finditer(r"\n", text)]
    seen = set()
    unique = []
    for mutant in mutants:
        first_line = line_index(line_starts, mutant.start)
        last_line = line_index(line_starts, max(mutant.start, mutant.end - 1))
        line_begin = line_starts[first_line]
        line_end = text.find("\n", line_starts[last_line])
        line_end = len(text) if line_end == -1 else line_end
        original = text[line_begin:line_end]
        mutated = (
            text[line_begin : mutant.start] + mutant.replacement + text[mutant.end : line_end]
        )
        if (mutant.start, mutated) in seen:
            continue
        seen.add((mutant.start, mutated))
        mutant.line = first_line + 1
        mutant.column = mutant.start - line_begin + 1
        mutant.original_lines = original
        mutant.mutated_lines = mutated
        digest = hashlib.sha1((original + "\0" + mutated).encode()).hexdigest()[:8]
        mutant.key = f"{relative}:{mutant.line}:{mutant.column}:{mutant.kind}:{digest}"
        unique.append(mutant)
    return unique


def line_index(line_starts: list[int], offset: int) -> int:
    low, high = 0, len(line_starts) - 1
    while low < high:
        middle = (low + high + 1) // 2
        if line_starts[middle] <= offset:
            low = middle
        else:
            high = middle - 1
    return low


def source_files(repository: Path, source_root: str) -> list[str]:
    root = repository / source_root
    found = []
    for directory, subdirectories, files in os.walk(root):
        subdirectories.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                found.append((Path(directory) / name).relative_to(repository).as_posix())
    return sorted(found)


def read_source(path: Path) -> str:
    with path.open(encoding="utf-8", newline="") as source:  # line ends kept as they are
        return source.read()


def write_source(path: Path, text: str) -> None:
    with path.open("w", encoding="utf-8", newline="") as target:
        target.write(text)


def all_mutants(repository: Path, source_root: str, compiled: set[str]) -> list[Mutant]:
    mutants = []
    for relative in source_files(repository, source_root):
        if relative not in compiled:
            continue  # built for another system only, or not at all
        text = read_source(repository / relative)
        mutants.extend(find_mutants(relative, text))
    return mutants


def sample(mutants: list[Mutant], seed: int, size: int | None) -> list[Mutant]:
    """The first `size` mutants of one shuffle: a larger sample of the same seed holds every
    smaller one, so its results are kept."""
    shuffled = list(mutants)
    random.Random(seed).shuffle(shuffled)
    return shuffled if size is None else shuffled[:size]


# ---------------------------------------------------------------------------------------------
# Scratch copies of the tree.


def tree_files(repository: Path) -> list[str]:
    listed = subprocess.run(
        ["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        cwd=repository, check=True, capture_output=True,
    ).stdout.decode()  # fmt: skip
    return sorted(name for name in listed.split("\0") if name and (repository / name).is_file())


def synchronise(repository: Path, files: list[str], copy: Path) -> None:
    """Makes the copy's sources those of the working tree, writing only files that differ, so
    that the copy's build stays incremental."""
    wanted = set(files)
    for name in files:
        source, target = repository / name, copy / name
        content = source.read_bytes()
        if not target.exists() or target.read_bytes() != content:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
            shutil.copymode(source, target)
    for directory, subdirectories, names in os.walk(copy):
        relative_directory = Path(directory).relative_to(copy)
        if relative_directory == Path("."):
            subdirectories[:] = [d for d in subdirectories if d not in ("build", ".git")]
        for name in names:
            relative = (relative_directory / name).as_posix()
            if relative not in wanted:
                (Path(directory) / name).unlink()


# ---------------------------------------------------------------------------------------------
# Running one mutant.


@dataclasses.dataclass
class Settings:
    preset: str
    build_jobs: int
    test_jobs: int
    test_timeout: int
    mutant_timeout: int
    exclude_tests: str
    retries: int
    memory_limit_mb: int

    def sanitized(self) -> bool:
        return "sanitize" in self.preset

    def test_limits(self) -> dict:
        """A mutant that allocates without end must fail alone, not take the shared machine's
        memory: each test's address space is capped, or under AddressSanitizer (which reserves
        terabytes of address space) its resident memory."""
        if not self.memory_limit_mb:
            return {}
        if self.sanitized():
            options = os.environ.get("ASAN_OPTIONS", "")
            options = f"{options}:hard_rss_limit_mb={self.memory_limit_mb}".lstrip(":")
            return {"environment": dict(os.environ, ASAN_OPTIONS=options)}
        return {"memory_limit_mb": self.memory_limit_mb}


class Stopped(Exception):
    pass


class Runner:
    """Runs commands in their own process group, so that a time limit or a stop ends all of
    their children."""

    def __init__(self, stop: threading.Event):
        self.stop = stop

    def run(self, command: list[str], cwd: Path, timeout: float, memory_limit_mb: int = 0,
            environment: dict[str, str] | None = None) -> tuple[int | None, str]:  # fmt: skip
        if memory_limit_mb:
            # The shell's ulimit rather than a preexec_fn, which is unsafe in a threaded program.
            command = ["sh", "-c", f'ulimit -v {memory_limit_mb * 1024} && exec "$@"', "sh"] + command
        process = subprocess.Popen(
            command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
            start_new_session=True, env=environment,
        )  # fmt: skip
        output: list[bytes] = []
        reader = threading.Thread(target=lambda: output.append(process.stdout.read()))
        reader.start()
        deadline = time.monotonic() + timeout
        while process.poll() is None:
            if self.stop.is_set() or time.monotonic() > deadline:
                end_group(process)
                reader.join()
                if self.stop.is_set():
                    raise Stopped()
                return None, b"".join(output).decode(errors="replace")
            time.sleep(0.1)
        reader.join()
        return process.returncode, b"".join(output).decode(errors="replace")


def end_group(process: subprocess.Popen) -> None:
    for sent in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sent)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=10)
            return
        except subprocess.TimeoutExpired:
            continue


def ctest_command(build_directory: Path, settings: Settings) -> list[str]:
    command = [
        "ctest", "--test-dir", str(build_directory), "-j", str(settings.test_jobs),
        "--timeout", str(settings.test_timeout), "--stop-on-failure", "--no-tests=error",
    ]  # fmt: skip
    if settings.retries:
        command += ["--repeat", f"until-pass:{settings.retries + 1}"]
    if settings.exclude_tests:
        command += ["-E", settings.exclude_tests]
    return command


def failed_tests(output: str) -> tuple[list[str], bool]:
    """The failed tests ctest lists, and whether every one of them ran out of time."""
    names, timeouts = [], []
    listing = output.split("The following tests FAILED:", 1)
    if len(listing) == 2:
        for line in listing[1].splitlines():
            match = re.match(r"\s*\d+ - (\S+) \((.*)\)", line)
            if match:
                names.append(match.group(1))
                timeouts.append(match.group(2) == "Timeout")
    return names, bool(timeouts) and all(timeouts)


def first_error(output: str, copy: Path) -> str:
    """The compiler's or the linker's first complaint, with the copy's path left out."""
    lines = output.splitlines()
    for pattern in (r": error: ", r"undefined reference|multiple definition|: error"):
        for line in lines:
            if re.search(pattern, line):
                return line.replace(f"{copy}/", "").strip()[:300]
    return lines[-1].strip()[:300] if lines else ""


def build_copy(repository: Path, files: list[str], copy: Path, settings: Settings,
               runner: Runner, log, jobs: int) -> None:  # fmt: skip
    copy.mkdir(parents=True, exist_ok=True)
    synchronise(repository, files, copy)
    build_directory = copy / "build" / settings.preset
    if not (build_directory / "CMakeCache.txt").exists():
        code, output = runner.run(["cmake", "--preset", settings.preset], copy, 1800)
        if code != 0:
            raise RuntimeError(f"{copy}: cmake --preset {settings.preset} failed:\n{output[-3000:]}")
    log(f"{copy.name}: building the unchanged tree")
    code, output = runner.run(["cmake", "--build", str(build_directory), "-j", str(jobs)], copy, 7200)
    if code != 0:
        raise RuntimeError(f"{copy}: the unchanged tree does not build:\n{output[-3000:]}")


def compiled_files(copy: Path, settings: Settings) -> set[str]:
    """The copy's files that its build compiles, sources and the headers they include, as the
    compiler's dependency lists that ninja keeps name them: a file built only for another
    system gives no mutants, since none of them could be told from the unchanged tree here."""
    listed = subprocess.run(["ninja", "-C", str(copy / "build" / settings.preset), "-t", "deps"],
                            check=True, capture_output=True, text=True).stdout  # fmt: skip
    compiled = set()
    for line in listed.splitlines():
        if line.startswith(" "):
            path = Path(line.strip())
            if not path.is_absolute():
                path = copy / "build" / settings.preset / path
            try:
                compiled.add(Path(os.path.normpath(path)).relative_to(copy).as_posix())
            except ValueError:
                continue  # a system header
    return compiled


def prepare_copy(repository: Path, files: list[str], copy: Path, settings: Settings,
                 runner: Runner, log) -> None:  # fmt: skip
    build_copy(repository, files, copy, settings, runner, log, settings.build_jobs)
    build_directory = copy / "build" / settings.preset
    started = time.monotonic()
    code, output = runner.run(ctest_command(build_directory, settings), copy, 3600,
                              **settings.test_limits())  # fmt: skip
    if code != 0:
        names, _ = failed_tests(output)
        raise RuntimeError(f"{copy}: the unchanged tree fails tests: {' '.join(names)}\n"
                           f"{output[-3000:]}")  # fmt: skip
    log(f"{copy.name}: the unchanged tree passes its tests in {time.monotonic() - started:.0f} s")


def run_mutant(mutant: Mutant, copy: Path, pristine: str, settings: Settings,
               runner: Runner) -> dict:  # fmt: skip
    target = copy / mutant.file
    build_directory = copy / "build" / settings.preset
    started = time.monotonic()
    result = mutant.describe()
    write_source(target, pristine[: mutant.start] + mutant.replacement + pristine[mutant.end :])
    try:
        code, output = runner.run(
            ["cmake", "--build", str(build_directory), "-j", str(settings.build_jobs)],
            copy, settings.mutant_timeout,
        )  # fmt: skip
        build_seconds = time.monotonic() - started
        if code is None:
            result.update(status="timed-out", stage="build")
        elif code != 0:
            result.update(status="did-not-compile", error=first_error(output, copy))
        else:
            remaining = max(1.0, settings.mutant_timeout - build_seconds)
            code, output = runner.run(ctest_command(build_directory, settings), copy, remaining,
                                      **settings.test_limits())  # fmt: skip
            names, all_timed_out = failed_tests(output)
            if code is None:
                result.update(status="timed-out", stage="tests")
            elif code == 0:
                result.update(status="survived")
            elif all_timed_out:
                result.update(status="timed-out", stage="tests", failed_tests=names[:5])
            else:
                result.update(status="killed", failed_tests=names[:5])
        result.update(build_seconds=round(build_seconds, 1))
    finally:
        write_source(target, pristine)
    result.update(seconds=round(time.monotonic() - started, 1))
    return result


# ---------------------------------------------------------------------------------------------
# Results.


def read_results(path: Path) -> dict[str, dict]:
    results = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            try:
                entry = json.loads(line)
            except json.JSONDecodeError:
                continue  # a line cut short by a stop
            if entry.get("status") in STATUSES:
                results[entry["key"]] = entry
    return results


def report(chosen: list[Mutant], results: dict[str, dict], seed: int, markdown: bool) -> str:
    done = [results[m.key] for m in chosen if m.key in results]
    per_file: dict[str, dict[str, int]] = {}
    per_kind: dict[str, dict[str, int]] = {}
    for entry in done:
        for table, name in ((per_file, entry["file"]), (per_kind, entry["kind"])):
            counts = table.setdefault(name, dict.fromkeys(STATUSES, 0))
            counts[entry["status"]] += 1
    totals = dict.fromkeys(STATUSES, 0)
    for entry in done:
        totals[entry["status"]] += 1
    complete_prefix = next((i for i, m in enumerate(chosen) if m.key not in results), len(chosen))
    lines = [
        f"Seed {seed}, sample of {len(chosen)} mutants, {len(done)} done"
        + ("." if complete_prefix == len(chosen) else
           f"; the first {complete_prefix} are all done (--sample {complete_prefix})."),
        "Killed {killed}, survived {survived}, did not compile {did-not-compile}, "
        "timed out {timed-out}.".format(**totals),
    ]
    tested = totals["killed"] + totals["survived"]
    if tested:
        lines.append(f"Killed among those that built and ran: {100 * totals['killed'] / tested:.1f}%"
                     f" ({totals['killed']} of {tested}).")  # fmt: skip
    for title, table in (("file", per_file), ("kind", per_kind)):
        lines.append("")
        header = [title, "killed", "survived", "did not compile", "timed out"]
        rows = [[name] + [str(table[name][s]) for s in STATUSES] for name in sorted(table)]
        rows.append(["all"] + [str(totals[s]) for s in STATUSES])
        lines.extend(format_table(header, rows, markdown))
    survivors = sorted((e for e in done if e["status"] == "survived"),
                       key=lambda e: (e["file"], e["line"], e["column"]))  # fmt: skip
    lines.append("")
    lines.append(f"Survivors ({len(survivors)}):")
    for entry in survivors:
        lines.append("")
        if markdown:
            lines.append(f"- `{entry['file']}:{entry['line']}` ({entry['kind']})")
            lines.append("  ```")
            lines.extend("  - " + line.strip() for line in entry["original"].splitlines())
            lines.extend("  + " + line.strip() for line in entry["mutated"].splitlines())
            lines.append("  ```")
        else:
            lines.append(f"{entry['file']}:{entry['line']}:{entry['column']} ({entry['kind']})")
            lines.extend("  - " + line.strip() for line in entry["original"].splitlines())
            lines.extend("  + " + line.strip() for line in entry["mutated"].splitlines())
    return "\n".join(lines)


def format_table(header: list[str], rows: list[list[str]], markdown: bool) -> list[str]:
    if markdown:
        out = ["| " + " | ".join(header) + " |", "|" + "|".join(" --- " for _ in header) + "|"]
        out += ["| " + " | ".join(row) + " |" for row in rows]
        return out
    widths = [max(len(row[i]) for row in [header] + rows) for i in range(len(header))]
    return ["  ".join(cell.ljust(widths[i]) if i == 0 else cell.rjust(widths[i])
                      for i, cell in enumerate(row)) for row in [header] + rows]  # fmt: skip


# ---------------------------------------------------------------------------------------------
# The run.


def work_groups(pending: list[Mutant], wave: int, size: int) -> list[list[Mutant]]:
    """The pending mutants in the sample's order, in waves of `wave`: a run stopped early has
    done about a first part of the sample, which a smaller --sample reports whole. In a wave,
    mutants of one file go together in groups of at most `size`, so that a copy rebuilds one
    file for most mutants and the copies finish the wave at about the same time."""
    groups = []
    for first in range(0, len(pending), wave):
        by_file: dict[str, list[Mutant]] = {}
        for mutant in pending[first : first + wave]:
            by_file.setdefault(mutant.file, []).append(mutant)
        in_wave = []
        for name in sorted(by_file):
            ordered = sorted(by_file[name], key=lambda m: m.start)
            in_wave += [ordered[i : i + size] for i in range(0, len(ordered), size)]
        in_wave.sort(key=len, reverse=True)
        groups += in_wave
    return groups


def main() -> int:
    parser = argparse.ArgumentParser(
        description="Samples single-point mutants of src/ and runs the tests on each.",
        formatter_class=argparse.ArgumentDefaultsHelpFormatter,
    )
    parser.add_argument("--seed", type=int, default=1, help="seed of the sample")
    parser.add_argument("--sample", type=int, default=50,
                        help="number of mutants; 0 takes every mutant")  # fmt: skip
    parser.add_argument("--jobs", type=int, default=1, help="scratch copies run in parallel")
    parser.add_argument("--build-jobs", type=int, default=2, help="build jobs in each copy")
    parser.add_argument("--test-jobs", type=int, help="ctest jobs in each copy (default: --build-jobs)")
    parser.add_argument("--preset", default="test-release-gcc",
                        help="configure preset; 'sanitize' runs every test under ASan and UBSan")  # fmt: skip
    parser.add_argument("--source-root", default="src", help="folder whose sources are mutated")
    parser.add_argument("--test-timeout", type=int, default=30, help="seconds for one test")
    parser.add_argument("--mutant-timeout", type=int, default=300,
                        help="seconds for one mutant's build and tests")  # fmt: skip
    parser.add_argument("--exclude-tests", default=r"^declaration_mistake\.",
                        help="ctest -E regular expression of tests not run")  # fmt: skip
    parser.add_argument("--retries", type=int, default=1,
                        help="reruns of a failed test before it counts as failed")  # fmt: skip
    parser.add_argument("--memory-limit-mb", type=int, default=4096,
                        help="memory for each test process; 0 sets no limit")  # fmt: skip
    parser.add_argument("--scratch", type=Path,
                        help="folder of the copies (default: build/mutation/ in the repository)")  # fmt: skip
    parser.add_argument("--results", type=Path,
                        help="JSON lines file (default: build/mutation/results-PRESET.jsonl)")  # fmt: skip
    parser.add_argument("--list", action="store_true", help="print the sample and stop")
    parser.add_argument("--report", action="store_true", help="print the report and stop")
    parser.add_argument("--markdown", action="store_true", help="report with Markdown tables")
    arguments = parser.parse_args()

    repository = Path(
        subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True, capture_output=True,
                       text=True, cwd=Path(__file__).parent).stdout.strip()  # fmt: skip
    )
    scratch = arguments.scratch or repository / "build" / "mutation"
    results_path = arguments.results or scratch / f"results-{arguments.preset}.jsonl"
    settings = Settings(
        preset=arguments.preset,
        build_jobs=arguments.build_jobs,
        test_jobs=arguments.test_jobs or arguments.build_jobs,
        test_timeout=arguments.test_timeout,
        mutant_timeout=arguments.mutant_timeout,
        exclude_tests=arguments.exclude_tests,
        retries=arguments.retries,
        memory_limit_mb=arguments.memory_limit_mb,
    )

    log_lock = threading.Lock()
    # A list or a report is the output; what is done on the way to it goes aside.
    log_stream = sys.stderr if arguments.list or arguments.report else sys.stdout

    def log(message: str) -> None:
        with log_lock:
            print(f"[{time.strftime('%H:%M:%S')}] {message}", file=log_stream, flush=True)

    # One run at a time uses the copies. A report or a list made while a run goes on reads the
    # files compiled as the run found them, and leaves the copies alone.
    scratch.mkdir(parents=True, exist_ok=True)
    lock = (scratch / "lock").open("w")
    compiled_path = scratch / f"compiled-{arguments.preset}.txt"
    running = False
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        running = True
    if running and not ((arguments.list or arguments.report) and compiled_path.exists()):
        print(f"another run is using {scratch}; try again when it has ended", file=sys.stderr)
        return 1
    files = tree_files(repository)
    if running:
        compiled = set(compiled_path.read_text(encoding="utf-8").split())
    else:
        # The first copy is built before the mutants are listed, as its build tells which files
        # are compiled here; it may take every job the copies are given, as nothing else runs.
        first_copy = scratch / "copy-1"
        build_copy(repository, files, first_copy, settings, Runner(threading.Event()), log,
                   settings.build_jobs * max(1, arguments.jobs))  # fmt: skip
        compiled = compiled_files(first_copy, settings)
        compiled_path.write_text("\n".join(sorted(compiled)) + "\n", encoding="utf-8")
    mutants = all_mutants(repository, arguments.source_root, compiled)
    chosen = sample(mutants, arguments.seed, arguments.sample or None)
    if arguments.list:
        for mutant in chosen:
            print(f"{mutant.key}\n  - {mutant.original_lines.strip()}\n"
                  f"  + {mutant.mutated_lines.strip()}")  # fmt: skip
        print(f"{len(chosen)} of {len(mutants)} mutants")
        return 0
    results = read_results(results_path)
    if arguments.report:
        print(report(chosen, results, arguments.seed, arguments.markdown))
        return 0

    commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], cwd=repository, check=True,
                            capture_output=True, text=True).stdout.strip()  # fmt: skip
    pending = [mutant for mutant in chosen if mutant.key not in results]

    log(f"{len(mutants)} mutants in {arguments.source_root}/; seed {arguments.seed}, sample "
        f"{len(chosen)}, {len(chosen) - len(pending)} done before, {len(pending)} to run; "
        f"results in {results_path}")  # fmt: skip
    if not pending:
        print(report(chosen, results, arguments.seed, arguments.markdown))
        return 0

    results_path.parent.mkdir(parents=True, exist_ok=True)
    pristine = {m.file: read_source(repository / m.file) for m in pending}
    copies_needed = max(1, min(arguments.jobs, len(pending)))
    wave = max(50, 20 * copies_needed)
    group_size = max(1, min(10, min(wave, len(pending)) // (copies_needed * 4)))
    work: queue.Queue[list[Mutant]] = queue.Queue()
    for group in work_groups(pending, wave, group_size):
        work.put(group)
    stop = threading.Event()
    write_lock = threading.Lock()
    failures: list[str] = []
    finished = [0]
    run_started = time.monotonic()

    def worker(number: int) -> None:
        copy = scratch / f"copy-{number}"
        runner = Runner(stop)
        try:
            prepare_copy(repository, files, copy, settings, runner, log)
            while not stop.is_set():
                try:
                    group = work.get_nowait()
                except queue.Empty:
                    return
                for mutant in group:
                    if stop.is_set():
                        return
                    entry = run_mutant(mutant, copy, pristine[mutant.file], settings, runner)
                    entry.update(commit=commit, preset=settings.preset,
                                 finished=time.strftime("%Y-%m-%dT%H:%M:%S"))  # fmt: skip
                    with write_lock:
                        with results_path.open("a", encoding="utf-8") as out:
                            out.write(json.dumps(entry) + "\n")
                            out.flush()
                            os.fsync(out.fileno())
                        results[mutant.key] = entry
                        finished[0] += 1
                        count = finished[0]
                    elapsed = time.monotonic() - run_started
                    log(f"{copy.name} [{count}/{len(pending)}, {elapsed / 60:.0f} min] "
                        f"{entry['status']:<15} {mutant.key} ({entry['seconds']:.0f} s)")  # fmt: skip
        except Stopped:
            return
        except Exception as error:  # a copy that cannot run ends the whole run
            failures.append(str(error))
            stop.set()

    def request_stop(signal_number: int, frame) -> None:
        if not stop.is_set():
            log("stopping: the mutants being run are dropped and run again next time")
        stop.set()

    # Set here rather than inherited: a shell starts a background job with SIGINT ignored.
    signal.signal(signal.SIGINT, request_stop)
    signal.signal(signal.SIGTERM, request_stop)
    threads = [threading.Thread(target=worker, args=(n,)) for n in range(1, copies_needed + 1)]
    for thread in threads:
        thread.start()
    for thread in threads:
        while thread.is_alive():
            thread.join(0.5)
    for failure in failures:
        print(failure, file=sys.stderr)
    print()
    print(report(chosen, results, arguments.seed, arguments.markdown))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
