"""Reads a CSV table whose cells are checked as they are fetched. Rows are numbered as a spreadsheet shows them."""

import csv
import re

from context import BakeError

from .enums import SERVICES

INT_LIMIT = 2**31 - 1


class Row:
    def __init__(self, file, number, cells, text_keys):
        self.file = file
        self.number = number
        self.cells = cells
        self.text_keys = text_keys

    def error(self, column, message):
        return BakeError(f'{self.file}, row {self.number}, column "{column}": {message}')

    def optional(self, column):
        if column not in self.cells:
            raise BakeError(f'{self.file}, row 1, column "{column}": the column is missing')
        return self.cells[column].strip()

    def text(self, column):
        if value := self.optional(column):
            return value
        raise self.error(column, "the cell is empty")

    def key(self, column):
        value = self.text(column)
        for language, keys in self.text_keys.items():
            if value not in keys:
                raise self.error(column, f"no text '{value}' in assets/text/{language}")
        return value

    def integer(self, column, least=-INT_LIMIT, most=INT_LIMIT):
        value = self.text(column)
        if not re.fullmatch(r"-?[0-9]+", value):
            raise self.error(column, f"'{value}' is not a whole number")
        if not least <= int(value) <= most:
            raise self.error(column, f"{value} is {f'below {least}' if int(value) < least else f'above {most}'}")
        return int(value)

    def choice(self, column, choices):
        value = self.text(column)
        if value not in choices:
            raise self.error(column, f"'{value}' is not one of {', '.join(choices)}")
        return value

    def flag(self, column):
        value = self.text(column)
        if value.upper() not in ("TRUE", "FALSE"):
            raise self.error(column, f"'{value}' is neither TRUE nor FALSE")
        return value.upper() == "TRUE"

    def editions(self):
        tag = self.choice("GameVersion", [*SERVICES, "Shared"])
        return list(SERVICES) if tag == "Shared" else [tag]


def read_table(path, name, text_keys):
    """The rows below the header, without the blank ones. text_keys maps each language to the keys that it has."""
    try:
        with open(path, encoding="utf-8-sig", newline="") as file:  # Spreadsheets like to add a byte order mark.
            header, *lines = list(csv.reader(file)) or [[]]
    except (OSError, UnicodeDecodeError, csv.Error) as error:
        raise BakeError(f"{name}: {error}") from None
    rows = []
    for number, cells in enumerate(lines, start=2):
        if not any(cell.strip() for cell in cells):
            continue
        if len(cells) != len(header):
            raise BakeError(f"{name}, row {number}: {len(cells)} cells, but the header has {len(header)}")
        rows.append(Row(name, number, dict(zip(header, cells)), text_keys))
    return rows


def require_unique(rows, column, scopes=Row.editions):
    """No two rows that share a scope (by default, an edition) may have the same value in the column."""
    seen = {}
    for row in rows:
        for scope in scopes(row):
            first = seen.setdefault((scope, row.text(column)), row)
            if first is not row:
                raise row.error(column, f"'{row.text(column)}' is already used in row {first.number}")
