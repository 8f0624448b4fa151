"""Reading the Unicode Character Database, shared by the table generators here."""

import pathlib
import re
import sys
from typing import Iterator


def general_categories(unicode_data: pathlib.Path) -> Iterator[tuple[int, int, str]]:
    """Each entry of UnicodeData.txt as (first, last, general category): large blocks are
    listed there only by their two ends, which this joins into one range."""
    pending_first = None
    with unicode_data.open(encoding="utf-8") as lines:
        for number, line in enumerate(lines, start=1):
            fields = line.rstrip("\n").split(";")
            if len(fields) != 15:
                sys.exit(f"{unicode_data}:{number}: expected 15 fields, got {len(fields)}")
            code_point = int(fields[0], 16)
            name, category = fields[1], fields[2]
            if name.endswith(", First>"):
                pending_first = (code_point, category)
                continue
            first = code_point
            if name.endswith(", Last>"):
                if pending_first is None or pending_first[1] != category:
                    sys.exit(f"{unicode_data}:{number}: range end without a matching start")
                first = pending_first[0]
                pending_first = None
            elif pending_first is not None:
                sys.exit(f"{unicode_data}:{number}: range start without an end")
            yield first, code_point, category
    if pending_first is not None:
        sys.exit(f"{unicode_data}: range start without an end at the end of the file")


def detect_version(data_file: pathlib.Path) -> str:
    """The Unicode version of the data, from the ReadMe.txt beside `data_file`."""
    readme = data_file.with_name("ReadMe.txt")
    try:
        text = readme.read_text(encoding="utf-8")
    except OSError as error:
        sys.exit(f"cannot detect the Unicode version ({error}); pass --unicode-version")
    match = re.search(r"Version (\d+\.\d+\.\d+) of the Unicode Standard", text)
    if match is None:
        sys.exit(f"{readme}: no Unicode version found; pass --unicode-version")
    return match.group(1)
