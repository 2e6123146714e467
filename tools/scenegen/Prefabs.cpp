// Prefabs of the course pieces. Triggers are sized for the widest road (10 m), so one gate
// spans every road; instances only place and turn them.

#include "Prefabs.h"

#include "Place.h"

#include <array>
#include <cmath>

namespace scenegen {

namespace {

// The base of every visible part; callers chain position, scale or a collider onto the result. The
// emissive key is written only when above zero, which keeps plain parts short in the file.
Node mesh(const std::string& name, const std::string& shape, const json& tint,
          double emissive = 0.0) {
  json renderer = {{"color", tint}};
  if (emissive > 0.0) renderer["emissive"] = emissive;
  Node n(name);
  n.with("MeshFilter", {{"shape", shape}}).with("MeshRenderer", renderer);
  return n;
}

// Callers set the centre's height to half the box's height, so that the box stands on the prefab's
// origin: 6 high with its centre at 3 reaches from 0 to 6.
json trigger(json size, json centre) {
  return {{"size", std::move(size)}, {"center", std::move(centre)}, {"isTrigger", true}};
}

// The relay's target is "..", the object above the gate, so an instance has to sit directly under
// the one that carries Checkpointmanager.
Node checkpointGate() {
  Node g(prefab::kGate);
  g.with("BoxCollider", trigger({12, 6, 2.5}, {0, 3, 0}))
      .with("ContactRelay",
            {{"tag", "Player"}, {"target", op("..", "Checkpointmanager", "cgkpoitckh")}})
      .with("MapMark", {{"kind", "checkpoint"}});
  g.add(mesh("Gate", "gate", colour(1.0, 0.62, 0.1), 0.15)
            .set("scale", json::array({1.25, 1.0, 1.0})));
  return g;
}

// Slightly larger than a gate, so that it hears the car whatever the gate does in that contact.
Node marker() {
  Node m(prefab::kMarker);
  // Against the gate's 12 x 6 x 2.5 this box reaches 1 m further on either side and 0.75 m further
  // to front and back.
  m.with("Chkpoindf").with("BoxCollider", trigger({14, 7, 4}, {0, 3.5, 0}));
  return m;
}

// A marker along a finish or race route, shown by a pair of flags.
json routeMarker() {
  // An instance of the marker prefab with flags added as children, so a change to the marker's
  // trigger carries over. At 6.5 m from the centre the flags stand 1.5 m clear of the edge of a 10
  // m road.
  json m = instance(prefab::kMarker, prefab::kRouteMarker);
  for (const double x : {-6.5, 6.5})
    m["children"].push_back(
        mesh(x < 0 ? "FlagLeft" : "FlagRight", "post", colour(1.0, 0.85, 0.2), 0.4)
            .set("position", json::array({x, 0, 0}))
            .set("scale", json::array({1.5, 2.2, 1.5})));
  return m;
}

// Shared by the finish line and the race finish, which differ only in name, tint and the component
// that hears the contact.
Node finish(const std::string& name, const std::string& component, const json& tint) {
  Node f(name);
  f.with(component)
      .with("BoxCollider", trigger({12, 6, 3}, {0, 3, 0}))
      .with("MapMark", {{"kind", "finish"}});
  f.add(mesh("Arch", "arch", tint).set("scale", json::array({1.45, 1.2, 1.0})));
  return f;
}

Node saveZone() {
  Node z(prefab::kSaveZone);
  // The volume stands tall so no car slips under it; what shows is a blue stripe on the road.
  z.tag("posc")
      .set("scale", json::array({12, prefab_size::kSaveZoneHeight, 3}))
      .with("BoxCollider", {{"isTrigger", true}});
  // The zone's scale applies to its children, so these values are fractions of its size. With a
  // height of 4, the stripe's centre lies 1.92 m below the zone's and it is 0.16 m thick; with the
  // zone centred 2 m over the road, it covers the lowest 0.16 m. It stays at the bottom if
  // kSaveZoneHeight changes, as long as the zone is placed at half that height.
  z.add(mesh("Stripe", "box", colour(0.25, 0.55, 1.0, 0.55), 0.5)
            .set("position", json::array({0, -0.48, 0}))
            .set("scale", json::array({1, 0.04, 1})));
  return z;
}

// The three arrows lie within the 8 m wide trigger, raised 0.12 m so that the road does not hide
// them.
Node boost() {
  Node b(prefab::kBoost);
  b.with("BostPopup").with("BoxCollider", trigger({8, 2, 3}, {0, 1, 0}));
  int k = 0;
  for (const double x : {-2.5, 0.0, 2.5})
    b.add(mesh("Arrow" + std::to_string(++k), "arrow", colour(1.0, 0.5, 0.05), 0.8)
              .set("position", json::array({x, 0.12, 0}))
              .set("scale", 2.0));
  return b;
}

// Scaled as a whole: the trigger's radius is the pool's.
Node waterPool() {
  Node p(prefab::kWaterPool);
  p.tag("Enemy")
      .with("SphereCollider", {{"radius", 1}, {"isTrigger", true}})
      .with("Hazard", {{"kind", "water"}});
  p.add(mesh("Water", "water", colour(0.16, 0.4, 0.62, 0.85))
            .set("position", json::array({0, 0.04, 0}))
            .set("scale", json::array({2.0, 1.0, 2.0})));
  return p;
}

Node rockField() {
  Node f(prefab::kRockField);
  f.tag("Enemy")
      .with("SphereCollider", {{"radius", prefab_size::kRockFieldRadius}, {"isTrigger", true}})
      .with("Hazard", {{"kind", "rocks"}});
  // Each row is x, z, scale and heading in degrees. The rocks' colliders have to stay inside the
  // field's trigger, so that the car meets the trigger first. The fifth rock reaches furthest: its
  // centre is 3.05 m out and its collider 0.65 * 1.6 = 1.04 m, together 4.09 m against a radius of
  // 4.5 m.
  const std::array<std::array<double, 4>, 6> rocks = {{{0, 0, 1.9, 0},
                                                       {2.6, 1.2, 1.3, 40},
                                                       {-2.2, 1.9, 1.5, 95},
                                                       {-1.6, -2.5, 1.2, 160},
                                                       {2.0, -2.3, 1.6, 220},
                                                       {-3.3, -0.4, 1.0, 300}}};
  int k = 0;
  // Each rock is solid, so a car that runs in stops against it before the run ends.
  for (const auto& r : rocks)
    f.add(mesh("Rock" + std::to_string(++k), "rock", colour(0.42, 0.4, 0.38))
              .set("position", json::array({r[0], 0, r[1]}))
              .set("rotation", json::array({0, r[3], 0}))
              .set("scale", r[2])
              .with("SphereCollider", {{"radius", 0.65}, {"center", json::array({0, 0.45, 0})}}));
  return f;
}

// Heights are measured from the car's centre, not the ground: with the body 0.75 m up, the wheel
// centres are at 0.40 m.
Node wheels() {
  Node w("Wheels");
  const std::array<std::array<double, 2>, 4> spots = {
      {{-0.95, 1.35}, {0.95, 1.35}, {-0.95, -1.35}, {0.95, -1.35}}};
  int k = 0;
  for (const auto& s : spots)
    w.add(mesh("Wheel" + std::to_string(++k), "wheel", colour(0.08, 0.08, 0.08))
              .set("position", json::array({s[0], -0.35, s[1]})));
  return w;
}

// Intensity 0 keeps the lamp dark until something raises it.
Node lamp(const std::string& name, double x, const json& tint) {
  Node l(name);
  l.set("position", json::array({x, 0.82, -0.1}))
      .with("Light", {{"intensity", 0}, {"color", tint}, {"range", 14}});
  return l;
}

// The origin is the body's centre, so a layout has to lift the car by kPoliceCarClearance. The
// script finds its lamps by "./RedLight" and "./BlueLight", which have to match the names given to
// lamp() below.
Node policeCar() {
  Node c(prefab::kPoliceCar);
  c.with("BoxCollider", {{"size", json::array({2.0, 1.6, 4.2})}})
      .with("LightONOFFScript", {{"RedLight", "./RedLight"}, {"BlueLight", "./BlueLight"}});
  c.add(mesh("Body", "jeep", colour(0.93, 0.93, 0.95)));
  c.add(mesh("Stripe", "box", colour(0.1, 0.2, 0.6))
            .set("position", json::array({0, 0.1, 0.2}))
            .set("scale", json::array({1.6, 0.16, 3.0})));
  c.add(mesh("LightBar", "box", colour(0.1, 0.1, 0.12))
            .set("position", json::array({0, 0.72, -0.1}))
            .set("scale", json::array({1.2, 0.12, 0.3})));
  c.add(lamp("RedLight", -0.35, json::array({1.0, 0.1, 0.08})));
  c.add(lamp("BlueLight", 0.35, json::array({0.1, 0.25, 1.0})));
  c.add(wheels());
  return c;
}

// Waypoints are the deer's siblings: they must stay put while it walks.
Node deer() {
  Node d(prefab::kDeer);
  // The component sits on Animal, so "../A" climbs to the deer's root and down to the waypoint.
  d.add(mesh("Animal", "deer", colour(0.55, 0.36, 0.2))
            .with("deermovementpoints", {{"pointa", "../A"},
                                         {"pointb", "../B"},
                                         {"pointc", "../C"},
                                         {"pointd", "../D"},
                                         {"speed", 2}}));
  // Bare nodes, with no position set here.
  for (const char* w : {"A", "B", "C", "D"}) d.add(Node(w));
  return d;
}

// A fast turbine: its rotor turns about its own x axis, which faces the road.
Node windTurbine() {
  Node t(prefab::kWindTurbine);
  t.add(mesh("Tower", "cylinder", colour(0.9, 0.9, 0.92))
            .set("position", json::array({0, 9, 0}))
            .set("scale", json::array({1.1, 18, 1.1})));
  t.add(mesh("Nacelle", "box", colour(0.85, 0.85, 0.88))
            .set("position", json::array({0.3, 18.4, 0}))
            .set("scale", json::array({2.8, 1.3, 1.3})));
  // Hub and blades are children of the rotor, so they turn with it while tower and nacelle stand
  // still. At x = 1.9 it clears the nacelle's front face, at 0.3 + 1.4 = 1.7.
  Node rotor("Rotor");
  rotor.set("position", json::array({1.9, 18.4, 0})).with("Roowh");
  rotor.add(mesh("Hub", "sphere", colour(0.8, 0.8, 0.82)).set("scale", 0.9));
  for (int k = 0; k < 3; ++k) {
    const double a = 120.0 * k;
    const double r = a * 3.14159265358979 / 180.0;
    // Each blade's centre is 3.6 m from the axis and its length 7 m, so it runs from 0.1 to 7.1 m
    // out. Its rotation uses the same angle as its position, which keeps it pointing outward. For
    // k = 1 the angle is 120 degrees and the rounded position is y = -1.8, z = 3.12.
    rotor.add(mesh("Blade" + std::to_string(k + 1), "box", colour(0.95, 0.95, 0.96))
                  .set("position", json::array({0, std::round(3.6 * std::cos(r) * 100) / 100,
                                                std::round(3.6 * std::sin(r) * 100) / 100}))
                  .set("rotation", json::array({a, 0, 0}))
                  .set("scale", json::array({0.12, 7, 0.55})));
  }
  t.add(rotor);
  return t;
}

Node spinningSign() {
  Node s(prefab::kSpinningSign);
  s.add(mesh("Base", "cylinder", colour(0.35, 0.35, 0.38))
            .set("position", json::array({0, 0.15, 0}))
            .set("scale", json::array({1.4, 0.3, 1.4})));
  // The component is on the turntable rather than the root, so the base below stays put. The
  // turntable starts at 0.3 m, the top of the base.
  Node turntable("Turntable");
  turntable.set("position", json::array({0, 0.3, 0})).with("Rooo");
  turntable.add(mesh("Board", "sign", colour(0.95, 0.55, 0.1)).set("scale", 1.6));
  s.add(turntable);
  return s;
}

Node tree() {
  Node t = mesh(prefab::kTree, "tree", colour(0.2, 0.42, 0.18));
  // Not a trigger, so the tree is solid: a post 0.7 m thick, from the ground to 4 m.
  t.with("BoxCollider", {{"size", json::array({0.7, 4, 0.7})}, {"center", json::array({0, 2, 0})}});
  return t;
}

}  // namespace

// Each key is also the name of the prefab's root, and instance() refers to prefabs by these same
// constants, as the route marker does with kMarker.
json levelPrefabs() {
  json p = json::object();
  p[prefab::kGate] = checkpointGate();
  p[prefab::kMarker] = marker();
  p[prefab::kRouteMarker] = routeMarker();
  p[prefab::kFinishLine] = finish(prefab::kFinishLine, "levelcompletee", colour(0.95, 0.95, 0.95));
  p[prefab::kRaceFinish] = finish(prefab::kRaceFinish, "Enemywoh", colour(0.85, 0.15, 0.12));
  p[prefab::kSaveZone] = saveZone();
  p[prefab::kBoost] = boost();
  p[prefab::kWaterPool] = waterPool();
  p[prefab::kRockField] = rockField();
  p[prefab::kPoliceCar] = policeCar();
  p[prefab::kDeer] = deer();
  p[prefab::kWindTurbine] = windTurbine();
  p[prefab::kSpinningSign] = spinningSign();
  p[prefab::kTree] = tree();
  p[prefab::kBoulder] = mesh(prefab::kBoulder, "rock", colour(0.5, 0.48, 0.45));
  return p;
}

}  // namespace scenegen
