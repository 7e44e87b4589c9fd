"""Lays the county out from the street plan that its pictures are drawn from: waypoints, buildings and areas."""

import math
import sys
from collections import defaultdict
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from context import ROOT, BakeError

sys.path.append(str(ROOT / "assets" / "art" / "lib"))
import plan

SOURCES = ["assets/art/lib/plan.py", "assets/art/lib/iso.py"]
DEPTH_PER_HEIGHT = 1.25  # As for the people, who must pass in front of and behind what stands here.
LONGEST_LINK = 80  # A tap finds its road through the nearest waypoint, so no stretch may be far from one.


def name(point):
    return "Start" if point == plan.START else "At_{:g}_{:g}".format(*point)


def numbers(*values):
    return ",".join(f"{value:.4f}" for value in values)


def standing(point):
    x, y = plan.world(point)
    return numbers(x, y, y * DEPTH_PER_HEIGHT)


def links(roads, landmarks):
    """Each waypoint's neighbours."""
    for point in landmarks:
        if not any(plan.lies_on(point, road) for road in roads):
            raise BakeError(f"assets/art/lib/plan.py: {point} is not on a road")
    marked = {*landmarks, *plan.junctions(roads), *(end for road in roads for end in road)}
    neighbours = defaultdict(list)
    for road in roads:
        points = sorted(point for point in marked if plan.lies_on(point, road))
        for start, end in zip(points, points[1:]):
            steps = math.ceil(math.dist(start, end) / LONGEST_LINK)
            chain = [tuple(a + (b - a) * step // steps for a, b in zip(start, end)) for step in range(steps + 1)]
            for first, second in zip(chain, chain[1:]):
                neighbours[first].append(second)
                neighbours[second].append(first)
    return neighbours


def waypoints():
    stops = plan.STOPS + [stop for area in plan.AREAS for stop in area.stops]
    entrances = [plan.entrance(block) for block in plan.DEPARTMENT_BLOCKS.values()]
    neighbours = links(plan.ROADS + [road for area in plan.AREAS for road in area.roads],
                       [plan.START, *plan.GATEWAYS, *stops, *entrances])
    root = Element("Node", name="Waypoints")
    unplaced = sorted(neighbours)
    for group, roads in [("Town", plan.ROADS)] + [(area.name, area.roads) for area in plan.AREAS]:
        points = [point for point in unplaced if any(plan.lies_on(point, road) for road in roads)]
        unplaced = [point for point in unplaced if point not in points]
        parent = SubElement(root, "Node", name=f"{group}Roads")
        if group != "Town":
            SubElement(parent, "ExpansionWaypoints", waypoints=" ".join(map(name, points)))
        for point in points:
            flags = ["ResidentStop"] * (point in stops) + ["ResidentGateway"] * (point in plan.GATEWAYS)
            node = SubElement(parent, "Node", name=name(point), position=numbers(*plan.world(point)))
            SubElement(node, "Waypoint", flags=" ".join(flags), connections=" ".join(map(name, neighbours[point])))
    return root


def buildings():
    root = Element("Node", name="Buildings")
    for slot, block in plan.DEPARTMENT_BLOCKS.items():
        SubElement(root, "Node", name=slot, template="Prefabs/map/Building", position=standing(plan.lot(block)),
                   slot=slot, door=name(plan.entrance(block)))
    return root


def areas():
    root = Element("Node")
    SubElement(root, "Parameters", theme="?")
    SubElement(root, "MapTheme", expansions=" ".join(area.name for area in plan.AREAS))
    parent = SubElement(root, "Node", name="Areas")
    for index, area in enumerate(plan.AREAS):
        SubElement(parent, "Node", name=area.name, template="Prefabs/map/Expansion", area=area.name, popup=area.popup,
                   plot=standing(plan.lot(area.block)), township=standing(area.township), sign=standing(area.sign),
                   houses="map/township/${theme}/" + "ab"[index % 2])
    return root


def constants():
    unit = plan.PIXELS_PER_UNIT
    values = {
        "planOrigin": numbers(*plan.world((0, 0))),
        "staticMapSize": numbers(plan.STATIC_HALF_WIDTH * 2 / unit, plan.HALF_HEIGHT * 2 / unit),
        "staticMapHalfHeight": numbers(plan.HALF_HEIGHT / unit),
        "staticMapAspect": numbers(plan.STATIC_HALF_WIDTH / plan.HALF_HEIGHT),
    }
    root = Element("Styles")
    for key, value in values.items():
        SubElement(root, "Constant", name=key, value=value)
    return root


def bake(ctx):
    documents = {"Prefabs/map/plan/Waypoints": waypoints(), "Prefabs/map/plan/Buildings": buildings(),
                 "Prefabs/map/plan/Areas": areas(), "Styles/street_plan": constants()}
    for path, root in documents.items():
        ElementTree.indent(root)
        ctx.write(f"resources/{path}.xml", ElementTree.tostring(root))
