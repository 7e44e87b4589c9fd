"""Turns the content tables into the records that the game loads, checking each against the others."""

from collections import Counter

from . import enums
from .table import require_unique

MAX_DUTIES = 10
MAX_IMPACT = 3  # A request's panel has three impact icons.
DUTY_COLUMNS = {"Ambrel": "AmbrelServiceID", "Quessa": "QuessaServiceID"}
DUTY_FIELDS = {"Ambrel": "ambrelServiceId", "Quessa": "quessaServiceId"}


def department_of(duty, edition):
    return duty[DUTY_FIELDS[edition]]


class Catalog:
    """Every record, by kind. read(name) gives the rows of the table of that name."""

    def __init__(self, read):
        self._duties = {}
        self.records = {}
        duties = read("duties")
        require_unique(duties, "FileName", scopes=lambda row: [None])
        for row in duties:
            self._duties[row.text("FileName")] = {
                **{DUTY_FIELDS[edition]: row.choice(column, [*enums.SERVICES[edition], "NONE"])
                   for edition, column in DUTY_COLUMNS.items()},
                "contentKey": row.key("/BulletContent"),
            }
        self._add("Service", read("departments"), "Service ID", self._department)
        self._check_duties_are_listed(duties)
        self._add("Request", read("requests"), "ID", self._request)
        self._add("Emergency", read("crises"), "ID", self._crisis)
        self._add("Construction", read("constructions"), "ID", self._construction)
        self._add("NewsArticle", read("articles"), "ID", self._article)
        names = read("preset_names")
        self._add("PresetName", names, "Name", self._preset_name)
        self._check_categories(names)

    def of(self, kind, edition):
        return [record for record in self.records[kind] if record["GameVersion"] in (edition, "Shared")]

    def center_departments(self, edition):
        return [record["id"] for record in self.of("Service", edition) if record["isCenterService"]]

    def _add(self, kind, rows, id_column, convert):
        require_unique(rows, id_column)
        self.records[kind] = [{"GameVersion": row.text("GameVersion"), **convert(row)} for row in rows]

    def _duty(self, row, column):
        name = row.text(column)
        if name not in self._duties:
            raise row.error(column, f"no duty '{name}' in duties.csv")
        for edition in row.editions():
            if department_of(self._duties[name], edition) == "NONE":
                raise row.error(column, f"no department of {edition} has the duty '{name}'")
        return self._duties[name]

    def _department(self, row):
        edition = row.choice("GameVersion", list(enums.SERVICES))
        service = row.choice("Service ID", enums.SERVICES[edition])
        duties = []
        for column in (f"Bullet{number}" for number in range(1, MAX_DUTIES + 1)):
            if not row.optional(column):
                continue
            duty = self._duty(row, column)
            if department_of(duty, edition) != service:
                raise row.error(column, f"the duty '{row.text(column)}' belongs to {department_of(duty, edition)}")
            if duty in duties:
                raise row.error(column, f"the duty '{row.text(column)}' is listed twice")
            duties.append(duty)
        return {
            "id": service,
            "sharedKeyID": row.text("SharedKeyID"),
            "isCenterService": row.flag("IsCenterService"),
            "deptNameKey": row.key("/DeptName"),
            "deptTooltipKey": row.key("/DeptTooltip"),
            "descriptionKey": row.key("/Description"),
            "old_bulletsKey": row.key("/Bullets"),
            "replacementTextKey": row.key("/SubInDeptName"),
            "serviceBullets": duties,
            "serviceIcon": f"icons/department/{service}",
            "buildingSprite": f"map/department/{service}",
        }

    def _check_duties_are_listed(self, rows):
        """A duty that its department does not show would leave the player unable to work out a request."""
        listed = {record["id"]: record["serviceBullets"] for record in self.records["Service"]}
        for row in rows:
            for column in DUTY_COLUMNS.values():
                service = row.text(column)
                if service != "NONE" and self._duties[row.text("FileName")] not in listed.get(service, []):
                    raise row.error(column, f"{service} does not list this duty in departments.csv")

    def _request(self, row):
        min_cost = row.integer("Min Cost", least=0)
        max_cost = row.integer("Max Cost", least=min_cost)
        impact = row.integer("Potential Impact", -MAX_IMPACT, MAX_IMPACT)
        if max_cost and not min_cost:
            raise row.error("Min Cost", "a request that is only sometimes free is never dealt")
        if max_cost and not impact:
            raise row.error("Potential Impact", "a request with a cost and no impact is never dealt")
        return {
            "id": row.text("ID"),
            "titleKey": row.key("/Title"),
            "descriptionKey": row.key("/Description"),
            "minCost": min_cost,
            "maxCost": max_cost,
            "impact": impact,
            "popEffect": row.integer("Population Effect"),
            "bobbleVOGender": row.choice("BobbleVOGender", enums.GENDERS),
            "sameBobble": row.flag("Same Bobble"),
            "newsletterKey": row.key("/NewsletterFulfilled"),
            "serviceBullet": self._duty(row, "ServiceBullet"),
        }

    def _crisis(self, row):
        duty = self._duty(row, "ServiceBullet")
        for edition in row.editions():
            if (service := department_of(duty, edition)) in self.center_departments(edition):
                raise row.error("ServiceBullet", f"{service} is a center department, which may not be on the map")
        return {
            "id": row.choice("ID", enums.CRISES),
            "titleKey": row.key("/Title"),
            "descriptionKey": row.key("/Description"),
            "tutorialKey": row.key("/Tutorial"),
            "resolvedHeadlineKey": row.key("/ResolvedHeadline"),
            "resolvedContentKey": row.key("/ResolvedArticleText"),
            "mismatchedHeadlineKey": row.key("/MismatchedHeadline"),
            "mismatchedContentKey": row.key("/MismatchedArticleText"),
            "ignoredHeadlineKey": row.key("/IgnoredHeadline"),
            "ignoredContentKey": row.key("/IgnoredArticleText"),
            "captionKey": row.key("/ImageCaption"),
            "tutorialDeptHeadLegacyId": row.choice("TutorialDeptHeadLegacyID", enums.SLOTS),
            "cost": row.integer("Cost", least=0),
            "popLoss": row.integer("Population Loss", most=0),  # It is added to the population.
            "imagePositive": row.choice("Positive Image ID", enums.ARTICLE_IMAGES),
            "serviceBullet": duty,
        }

    @staticmethod
    def _construction(row):
        return {
            "id": row.text("ID"),
            "titleKey": row.key("/Title"),
            "descriptionKey": row.key("/Description"),
            "newsletterFulfilledKey": row.key("/NewsletterFulfilled"),
            "structure": row.choice("Structure ID", enums.STRUCTURES),
            "sound": row.choice("Sound ID", enums.STRUCTURE_SOUNDS),
            "cost": row.integer("Cost", least=0),
            "monthlyFunds": row.integer("Monthly Funds"),
            "monthlyPopulation": row.integer("Monthly Population"),
            "population": row.integer("Population"),
            "approval": row.integer("Approval"),
        }

    @staticmethod
    def _article(row):
        return {"headerKey": row.key("/Header"), "contentKey": row.key("/Content")}

    @staticmethod
    def _preset_name(row):
        return {"categoryKey": row.key("/Category"), "presetName": row.text("Name")}

    @staticmethod
    def _check_categories(rows):
        """The random-name button never repeats itself, so it needs two names to choose from."""
        sizes = Counter((edition, row.text("/Category")) for row in rows for edition in row.editions())
        for row in rows:
            for edition in row.editions():
                if sizes[edition, row.text("/Category")] < 2:
                    raise row.error("/Category", f"the category needs a second name in {edition}")
