"""The content bake: what it writes for the shipped tables, and how it reports a mistake in them."""

import csv
import json
import re
import shutil
import sys
import tempfile
import unittest
from contextlib import contextmanager
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

from context import BakeError, Context
from steps import content


@contextmanager
def checkout():
    """A context over a scratch copy of the content and the texts."""
    with tempfile.TemporaryDirectory() as folder:
        ctx = Context(Path(folder) / "out")
        ctx.root, ctx.assets = Path(folder), Path(folder) / "assets"
        for source in content.SOURCES:
            shutil.copytree(ROOT / source, ctx.root / source)
        yield ctx


def set_cell(ctx, table, row_id, column, value):
    """Changes the first row that starts with row_id, and returns its number."""
    path = ctx.assets / "content" / table
    rows = list(csv.reader(path.read_text(encoding="utf-8-sig").splitlines()))
    index = [row[0] for row in rows].index(row_id)
    rows[index][rows[0].index(column)] = value
    with open(path, "w", encoding="utf-8-sig", newline="") as file:
        csv.writer(file).writerows(rows)
    return index + 1


def records(ctx, kind):
    return json.loads((ctx.out / f"resources/GameData/{kind}.json").read_text(encoding="utf-8"))["record"]


class ContentBake(unittest.TestCase):
    def test_a_shared_request_carries_typed_values_and_a_department_for_each_edition(self):
        with checkout() as ctx:
            for column, value in {"Min Cost": " 15000", "Potential Impact": "-2", "Same Bobble": "false"}.items():
                set_cell(ctx, "requests.csv", "ambulance", column, value)
            content.bake(ctx)
            request = next(record for record in records(ctx, "Request") if record["id"] == "ambulance")
        self.assertEqual((request["minCost"], request["impact"], request["sameBobble"]), (15000, -2, False))
        self.assertEqual(request["serviceBullet"], {
            "ambrelServiceId": "safetyAMB", "quessaServiceId": "emergencyQS", "contentKey": "Duty_ambulances"})

    def test_a_mistake_in_a_table_is_named_by_file_row_and_column(self):
        for table, row_id, column, value, message in [
            ("requests.csv", "stopsign", "ID", "pothole", "already used in row"),
            ("requests.csv", "snowplow", "ID", "pothole", "already used in row"),
            ("requests.csv", "pothole", "GameVersion", "Both", "not one of"),
            ("requests.csv", "pothole", "ServiceBullet", "juggling", "no duty"),
            ("requests.csv", "pothole", "ServiceBullet", "snow", "no department of Quessa"),
            ("requests.csv", "pothole", "Min Cost", "5,000", "not a whole number"),
            ("requests.csv", "pothole", "Min Cost", "0", "never dealt"),
            ("requests.csv", "pothole", "Max Cost", "1", "below"),
            ("requests.csv", "pothole", "Potential Impact", "0", "never dealt"),
            ("requests.csv", "pothole", "/Title", "Request_Nothing", "no text"),
            ("requests.csv", "pothole", "Same Bobble", "", "empty"),
            ("crises.csv", "Wildfire", "ServiceBullet", "forests", "center department"),
            ("crises.csv", "Wildfire", "Population Loss", "500", "above 0"),
            ("departments.csv", "Works", "Bullet2", "vaccines", "belongs to healthAMB"),
            ("duties.csv", "beaches", "AmbrelServiceID", "recreationAMB", "does not list"),
            ("constructions.csv", "stadium", "Structure ID", "Castle", "not one of"),
            ("preset_names.csv", "Otter", "/Category", "PresetCategory_Valley", "second name in Quessa"),
        ]:
            with self.subTest(column=column, value=value), checkout() as ctx:
                row = set_cell(ctx, table, row_id, column, value)
                place = f'assets/content/{table}, row {row}, column "{column}": '
                with self.assertRaisesRegex(BakeError, f"^{re.escape(place)}.*{message}"):
                    content.bake(ctx)
                self.assertFalse(ctx.written)

    def test_an_id_may_be_used_once_in_each_edition(self):
        with checkout() as ctx:
            set_cell(ctx, "requests.csv", "sirens", "ID", "snowplow")
            content.bake(ctx)
            tags = [record["GameVersion"] for record in records(ctx, "Request") if record["id"] == "snowplow"]
        self.assertCountEqual(tags, ["Ambrel", "Quessa"])

    def test_tuning_that_could_not_be_played_is_refused(self):
        hard, editions = "settings_hard.json", "editions.json"
        for file, path, value, message in [
            (hard, ["requestGroupSize"], 0, "at least 1"),
            (hard, ["requestGroupSize"], "7", "wrong type"),
            (hard, ["highTaxThreshold"], 0.9, "maxTax"),
            (hard, ["requestFreeDistributed"], 40, "free requests, but Ambrel"),
            (hard, ["requestBadDistributed"], 40, "unpopular requests"),
            (hard, ["years", 1, "spawnCurve"], "0,0 0.5,200 1,0", "good requests"),
            (hard, ["years", 1, "spawnCurve"], "0,5 1,5", "no residents"),
            (hard, ["years", 1, "spawnCurve"], "0,0 0.5 1,0", "pairs"),
            (hard, ["years", 1, "crisisStartMonth"], 12, "would not end"),
            (hard, ["years", 1], {}, "'duration' is missing"),
            (editions, ["edition", 1, "buildingPlots", "Human"], "humanQS", "different department"),
            (editions, ["edition", 0, "expansions", 2, "availableStructures"], ["moat"], "no construction 'moat'"),
        ]:
            with self.subTest(path=path, value=value), checkout() as ctx:
                source = ctx.assets / "content" / file
                parent = document = json.loads(source.read_text())
                for step in path[:-1]:
                    parent = parent[step]
                parent[path[-1]] = value
                source.write_text(json.dumps(document))
                with self.assertRaisesRegex(BakeError, f"^assets/content/{file}: .*{message}"):
                    content.bake(ctx)


if __name__ == "__main__":
    unittest.main()
