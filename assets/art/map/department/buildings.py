"""A building for each department, all on one size of sheet so that views can show any of them in the same frame."""

import departments


def sprites():
    for name in departments.BUILDINGS:
        edition = "quessa" if name.endswith("QS") else "ambrel"
        yield name, departments.draw(name).svg(176, 148, 88, 102, dense=True, edition=edition)
