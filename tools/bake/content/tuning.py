"""Checks the tuning and the editions against the content, so that every game that can be set up can be played."""

from collections import Counter

from context import BakeError

from . import enums
from .catalog import department_of

MONTHS = 12


def require(condition, place, message):
    if not condition:
        raise BakeError(f"{place}: {message}")


def residents_in(year, place):
    """How many residents a year releases. The first and the last key of its curve release nobody."""
    try:
        keys = [(float(time), float(count)) for time, count in (key.split(",") for key in year["spawnCurve"].split())]
    except ValueError:
        raise BakeError(f'{place}.spawnCurve: expected "time,count" pairs separated by spaces') from None
    times = [time for time, _ in keys]
    require(times == sorted(times) and all(0 <= time <= 1 for time in times), f"{place}.spawnCurve",
            "the times must rise from 0 to 1")
    count = sum(round(count) for _, count in keys[1:-1])
    require(count > 0, f"{place}.spawnCurve", "the year has no residents")
    return count


def check_settings(settings, file):
    """Returns the number of requests in a game."""
    require(settings["requestGroupSize"] >= 1, f"{file}: requestGroupSize", "must be at least 1")
    require(settings["crisisDuration"] >= 1, f"{file}: crisisDuration", "must be at least 1")
    require(0 <= settings["lowTaxThreshold"] < settings["defaultTax"] < settings["highTaxThreshold"]
            <= settings["maxTax"], file, "expected lowTaxThreshold < defaultTax < highTaxThreshold <= maxTax")
    require(settings["years"], f"{file}: years", "a game needs a year")
    total = 0
    for index, year in enumerate(settings["years"]):
        place = f"{file}: years[{index}]"
        require(year["duration"] > 0, f"{place}.duration", "must be above 0")
        start = year["crisisStartMonth"]
        require(start == 0 or max(start, 2) + settings["crisisDuration"] <= MONTHS, f"{place}.crisisStartMonth",
                "the crisis would not end before the year does")
        total += residents_in(year, place)
    return total


def check_deck(catalog, edition, settings, size, file):
    """The deck draws only on the departments that are on the map, which depend on the center that the player picks."""
    free = settings["requestFreeStart"] + settings["requestFreeDistributed"]
    require(size > free, file, f"{size} residents leave no room beside {free} free requests")
    needed = {"good": size - free, "free": free, "unpopular": max(settings["requestBadDistributed"], 1)}
    centers = catalog.center_departments(edition)
    for center in centers:
        absent = set(centers) - {center}
        stock = Counter("free" if not request["maxCost"] else "good" if request["impact"] > 0 else "unpopular"
                        for request in catalog.of("Request", edition)
                        if department_of(request["serviceBullet"], edition) not in absent)
        for kind, count in needed.items():
            require(stock[kind] >= count, file,
                    f"needs {count} {kind} requests, but {edition} with {center} at the center has {stock[kind]}")


def check_edition(config, catalog, areas, place):
    edition = enums.EDITIONS[config["versionCode"]]
    for field, members in (("countyTypeSelection", enums.COUNTY_TYPES), ("titleTypeSelection", enums.TITLES)):
        require(config[field] and set(config[field]) <= set(members), f"{place}.{field}",
                f"expected some of {', '.join(members)}")
    departments = sorted(record["id"] for record in catalog.of("Service", edition))
    for field in ("buildingPlots", "npcDepartmentHeads"):
        require(set(config[field]) == set(enums.SLOTS) and sorted(config[field].values()) == departments,
                f"{place}.{field}", f"each of the ten slots must hold a different department of {edition}")
    require(catalog.center_departments(edition), place, f"{edition} has no center department")
    require(len(config["expansions"]) == areas, f"{place}.expansions", f"the tuning has {areas} areas")
    constructions = {record["id"] for record in catalog.of("Construction", edition)}
    for index, area in enumerate(config["expansions"]):
        require(area["availableStructures"], f"{place}.expansions[{index}]", "nothing can be built here")
        for name in area["availableStructures"]:
            require(name in constructions, f"{place}.expansions[{index}]", f"{edition} has no construction '{name}'")


def check(catalog, difficulties, editions, editions_file):
    """difficulties maps each tuning file's name to its document."""
    file = editions_file
    try:
        configs = editions["edition"]
        require(sorted(config["versionCode"] for config in configs) == sorted(enums.EDITIONS), file,
                f"expected one edition for each of {', '.join(enums.EDITIONS)}")
        shapes = set()
        for file, settings in difficulties.items():
            size = check_settings(settings, file)
            for edition in enums.SERVICES:
                check_deck(catalog, edition, settings, size, file)
            shapes.add((len(settings["years"]), len(settings["expansions"])))
            require(len(shapes) == 1, file, "every difficulty must have as many years and expansions")
        (_, areas), = shapes
        file = editions_file
        for index, config in enumerate(configs):
            check_edition(config, catalog, areas, f"{file}: edition[{index}]")
    except KeyError as error:
        raise BakeError(f"{file}: the member {error} is missing") from None
    except (TypeError, AttributeError) as error:
        raise BakeError(f"{file}: a member has the wrong type ({error})") from None
