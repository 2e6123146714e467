"""End to end with physics on: the jeeps' handling, on flat ground and a jeep spawned through the
console in the game scene, far from the courses. The handbrake at 60 km/h slides the car round
without stopping it; grass holds every jeep to at most 80 % of its top speed on the road; the
five jeeps reach 60 km/h one quicker than the other.

usage: e2e_handling.py <jeep binary>
"""

import math
import sys

from console import Console

FAR = 5000.0  # the test ground's centre, x and z: well away from the menu and the courses
CAR = "#TestJeep.VehicleController"


def flat_ground(c):
    c.ok("spawn", name="TestGround", position=[FAR - 1200, 0, FAR - 1200], components=[
        {"type": "Terrain",
         "fields": {"size": [2400, 1, 2400], "resolution": 9, "heights": [0.0] * 81}},
        {"type": "TerrainCollider"}])


def grass_everywhere(c):
    c.ok("spawn", name="TestGrass", components=[
        {"type": "SurfaceMap", "fields": {"ground": "grass"}}])


def jeep(c, profile):
    """A jeep at the ground's south end, facing north (+z), standing on its wheels."""
    c.ok("spawn", name="TestJeep", position=[FAR, 1.2, FAR - 1100], components=[
        {"type": "RigidBody", "fields": {"mass": 1200}},
        {"type": "BoxCollider", "fields": {"size": [1.9, 1.1, 4.0]}},
        {"type": "VehicleController", "fields": {"switchedOn": True, "profile": profile}}])
    c.seconds(1)


def heading(c):
    x, y, z, w = c.get("#TestJeep.rotation")
    return math.degrees(math.atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)))


def speed(c):
    return c.get("#TestJeep.RigidBody.speed") * 3.6


def seconds_to(c, kmh, limit=20.0):
    for frame in range(1, round(limit * 60) + 1):
        c.frames()
        if c.get(f"{CAR}.speedKmh") >= kmh:
            return frame / 60
    raise AssertionError(f"never reached {kmh} km/h")


def top_speed(binary, profile, on_grass):
    with Console(binary, "--scene", "GameScene") as c:
        flat_ground(c)
        if on_grass:
            grass_everywhere(c)
        jeep(c, profile)
        c.set(f"{CAR}.throttleInput", 1.0)
        c.seconds(40)
        return c.get(f"{CAR}.speedKmh")


def handbrake_turn_keeps_its_speed(binary):
    with Console(binary, "--scene", "GameScene") as c:
        flat_ground(c)
        jeep(c, 1)
        c.set(f"{CAR}.throttleInput", 1.0)
        seconds_to(c, 60)
        before = heading(c)
        c.set(f"{CAR}.throttleInput", 0.0)
        c.set(f"{CAR}.handbrakeInput", 1.0)
        c.set(f"{CAR}.steerInput", -1.0)
        c.seconds(1)
        turned = abs((heading(c) - before + 180) % 360 - 180)
        kept = speed(c)
        assert kept >= 30, f"the handbrake stopped the car: {kept:.0f} km/h after a second"
        assert 20 <= turned <= 60, f"the handbrake turned the car {turned:.0f} degrees in a second"
        return kept, turned


def main(binary):
    kept, turned = handbrake_turn_keeps_its_speed(binary)
    print(f"handbrake at 60 km/h: {kept:.0f} km/h and {turned:.0f} degrees after 1 s")
    times = []
    for profile in range(1, 6):
        with Console(binary, "--scene", "GameScene") as c:
            flat_ground(c)
            jeep(c, profile)
            c.set(f"{CAR}.throttleInput", 1.0)
            times.append(seconds_to(c, 60))
        road = top_speed(binary, profile, on_grass=False)
        grass = top_speed(binary, profile, on_grass=True)
        print(f"jeep {profile}: 0-60 km/h {times[-1]:.2f} s, top speed {road:.0f} km/h on the "
              f"road, {grass:.0f} km/h on grass")
        assert grass <= 0.8 * road, f"jeep {profile} is as fast on grass as on the road"
    assert all(a > b for a, b in zip(times, times[1:])), f"0-60 times out of order: {times}"


if __name__ == "__main__":
    main(sys.argv[1])
