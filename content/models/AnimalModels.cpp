/*
 * Builds six animals from simple solids, and cages that hold scaled copies of them. A request goes
 * through cached, which builds the mesh on first use under a lock and returns the same one
 * afterwards. On a miss, build picks the species function through make and shifts the result so
 * its lowest point is at y = 0; the cage code takes its animal from build as well and relies on
 * that. Many left-right pairs are modelled on one side and mirrored.
 */
#include "content/models/AnimalModels.h"

#include <cmath>
#include <map>
#include <mutex>

#include "content/models/ModelParts.h"
#include "content/models/Palette.h"

namespace wh::models {

namespace {

using mesh::ellipsoid;
using mesh::MeshBuilder;
using mesh::tube;

const Paint kEye = Paint::of({0.03f, 0.03f, 0.03f, 1});
const Paint kIvory = Paint::of({0.93f, 0.9f, 0.8f, 1});

// Four legs under a body: front pair at `frontZ`, back pair at `backZ`, `spread` either side, from `hipY` to
// the ground, tapering to `footR`.
void legs(MeshBuilder& b, float spread, float frontZ, float backZ, float hipY, float legR, float footR, const Paint& p,
          const Paint& hoof) {
  for (float z : {frontZ, backZ})
    for (float x : {-spread, spread}) {
      // The leg ends 0.08 above the ground and the hoof fills the rest, a little wider so that it
      // shows as a rim: a footR of 0.08 gives a hoof of 0.084 widening to 0.088. hipY has to lie
      // inside the body, or a gap opens above the leg.
      b.add(tube({x, hipY, z}, {x, 0.08f, z + 0.02f}, legR, footR, 6, p));
      b.add(tube({x, 0.08f, z + 0.02f}, {x, 0.0f, z + 0.03f}, footR * 1.05f, footR * 1.1f, 6, hoof));
    }
}

void eyes(MeshBuilder& b, Vec3 at, float apart, float r) {
  b.addMirrored(ellipsoid({r, r, r}, 0, kEye), mesh::placement({apart, at.y, at.z}));
}

// Zebra stripes: each face coloured by where its middle falls on bands across the body.
void stripe(Mesh& m, float period, const Paint& dark) {
  // The loop reads three vertices in a row as one triangle, so each face needs its own; with
  // shared vertices a stripe would bleed into its neighbours.
  mesh::facet(m);
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    const Vec3 c = (m.vertices[i].position + m.vertices[i + 1].position + m.vertices[i + 2].position) / 3.0f;
    // `period` is the stripe spacing along Z, and the Y term slants the bands. The 0.2 threshold
    // darkens about 44% of each period. With a period of 0.22 at y = 0, a face at z = 0.055 gives
    // a sine of 1 and turns dark, while one at 0.165 gives -1 and keeps its colour.
    if (std::sin((c.z * 1.0f + c.y * 0.6f) * 6.2832f / period) > 0.2f)
      for (size_t k = 0; k < 3; ++k) m.vertices[i + k].color = dark.color;
  }
}

Mesh lion() {
  const Paint coat = Paint::of({0.8f, 0.6f, 0.3f, 1}), mane = Paint::of({0.5f, 0.3f, 0.12f, 1});
  MeshBuilder b("lion");
  b.add(ellipsoid({0.38f, 0.4f, 0.9f}, 1, coat), Vec3(0, 0.95f, -0.05f));
  legs(b, 0.22f, 0.55f, -0.65f, 0.9f, 0.11f, 0.08f, coat, coat);
  b.add(ellipsoid({0.45f, 0.5f, 0.38f}, 1, mane), Vec3(0, 1.25f, 0.72f));
  // The head has to reach past the mane to be seen: the mane ends at z = 1.10 and the head at
  // 1.30. In the same way the nose ends at 1.41, just ahead of the muzzle's 1.39.
  b.add(ellipsoid({0.24f, 0.26f, 0.28f}, 1, coat), Vec3(0, 1.3f, 1.02f));
  b.add(ellipsoid({0.14f, 0.11f, 0.14f}, 1, Paint::of({0.88f, 0.72f, 0.45f, 1})), Vec3(0, 1.2f, 1.25f));
  b.add(ellipsoid({0.05f, 0.04f, 0.03f}, 0, kEye), Vec3(0, 1.25f, 1.38f));
  eyes(b, {0, 1.38f, 1.24f}, 0.1f, 0.035f);
  b.add(tube({0, 1.05f, -0.9f}, {0, 0.55f, -1.45f}, 0.05f, 0.04f, 5, coat));
  b.add(ellipsoid({0.08f, 0.1f, 0.08f}, 0, mane), Vec3(0, 0.53f, -1.48f));
  return Mesh(b.mesh());
}

Mesh zebra() {
  const Paint white = Paint::of({0.95f, 0.95f, 0.93f, 1}), black = Paint::of({0.08f, 0.08f, 0.08f, 1});
  MeshBuilder b("zebra");
  b.add(ellipsoid({0.34f, 0.38f, 0.85f}, 1, white), Vec3(0, 1.15f, 0));
  legs(b, 0.18f, 0.55f, -0.6f, 1.05f, 0.08f, 0.05f, white, black);
  b.add(tube({0, 1.3f, 0.6f}, {0, 1.75f, 0.95f}, 0.17f, 0.12f, 6, white));
  // The 30 degree pitch brings the front of the head to about y = 1.64, z = 1.43, close to where
  // the muzzle is added after striping.
  b.add(ellipsoid({0.14f, 0.17f, 0.32f}, 1, white), mesh::placement({0, 1.8f, 1.15f}, {30, 0, 0}));
  b.add(slab({-0.03f, 1.35f, 0.62f}, {0.03f, 1.95f, 1.0f}, black));  // upright mane
  b.addMirrored(mesh::cone(0.05f, 0, 0.16f, 4, white), mesh::placement({0.08f, 1.95f, 1.02f}, {0, 0, -15}));
  b.add(tube({0, 1.3f, -0.8f}, {0, 0.8f, -1.0f}, 0.035f, 0.03f, 4, black));
  eyes(b, {0, 1.88f, 1.2f}, 0.13f, 0.03f);
  Mesh m(b.mesh());
  // Striping the joined mesh lets the bands run on across body, neck and legs. Mane, tail and
  // hooves already have this black, so they do not change.
  stripe(m, 0.22f, black);
  // A dark muzzle over the stripes.
  mesh::append(m, ellipsoid({0.1f, 0.1f, 0.1f}, 1, black), mesh::placement({0, 1.68f, 1.4f}));
  return m;
}

Mesh elephant() {
  const Paint hide = Paint::of({0.5f, 0.5f, 0.53f, 1});
  MeshBuilder b("elephant");
  b.add(ellipsoid({0.75f, 0.75f, 1.15f}, 2, hide), Vec3(0, 1.75f, 0));
  legs(b, 0.42f, 0.65f, -0.7f, 1.6f, 0.24f, 0.22f, hide, Paint::of({0.62f, 0.6f, 0.58f, 1}));
  b.add(ellipsoid({0.45f, 0.5f, 0.45f}, 1, hide), Vec3(0, 2.15f, 1.2f));
  // Big flat ears and a trunk that curls down and a little forward.
  b.addMirrored(ellipsoid({0.06f, 0.55f, 0.45f}, 1, Paint::of({0.55f, 0.48f, 0.5f, 1})), mesh::placement({0.5f, 2.1f, 1.0f}, {0, 20, 0}));
  const Vec3 trunk[] = {{0, 2.0f, 1.55f}, {0, 1.5f, 1.72f}, {0, 1.0f, 1.75f}, {0, 0.65f, 1.85f}};
  // Three segments join the four points. The radii run 0.17 to 0.13, 0.13 to 0.095 and 0.09 to
  // 0.06, so the joints nearly match. A longer trunk needs new factors as well as a new loop
  // bound, because a fifth segment would end at a negative radius.
  for (int i = 0; i < 3; ++i) b.add(tube(trunk[i], trunk[i + 1], 0.17f - 0.04f * static_cast<float>(i), 0.13f - 0.035f * static_cast<float>(i), 6, hide));
  b.addMirrored(tube({0.2f, 1.8f, 1.5f}, {0.25f, 1.45f, 1.9f}, 0.05f, 0.0f, 5, kIvory), glm::mat4(1));
  eyes(b, {0, 2.3f, 1.55f}, 0.3f, 0.04f);
  b.add(tube({0, 1.9f, -1.1f}, {0, 1.0f, -1.3f}, 0.05f, 0.03f, 4, hide));
  return Mesh(b.mesh());
}

Mesh horse() {
  const Paint coat = Paint::of({0.45f, 0.28f, 0.14f, 1}), dark = Paint::of({0.15f, 0.09f, 0.05f, 1});
  MeshBuilder b("horse");
  b.add(ellipsoid({0.36f, 0.42f, 0.95f}, 1, coat), Vec3(0, 1.3f, 0));
  legs(b, 0.2f, 0.6f, -0.65f, 1.2f, 0.09f, 0.06f, coat, dark);
  b.add(tube({0, 1.45f, 0.65f}, {0, 2.0f, 1.05f}, 0.2f, 0.13f, 6, coat));
  b.add(ellipsoid({0.14f, 0.18f, 0.38f}, 1, coat), mesh::placement({0, 2.0f, 1.3f}, {35, 0, 0}));
  b.add(slab({-0.04f, 1.5f, 0.6f}, {0.04f, 2.15f, 1.0f}, dark));
  b.addMirrored(mesh::cone(0.05f, 0, 0.16f, 4, coat), mesh::placement({0.07f, 2.15f, 1.08f}, {0, 0, -10}));
  b.add(tube({0, 1.5f, -0.9f}, {0, 0.75f, -1.15f}, 0.09f, 0.04f, 5, dark));
  eyes(b, {0, 2.08f, 1.3f}, 0.13f, 0.03f);
  return Mesh(b.mesh());
}

Mesh bear() {
  const Paint fur = Paint::of({0.32f, 0.2f, 0.1f, 1});
  MeshBuilder b("bear");
  b.add(ellipsoid({0.55f, 0.55f, 0.95f}, 1, fur), Vec3(0, 0.95f, 0));
  b.add(ellipsoid({0.5f, 0.45f, 0.45f}, 1, fur), Vec3(0, 1.2f, 0.45f));  // shoulder hump
  legs(b, 0.3f, 0.5f, -0.55f, 0.8f, 0.17f, 0.15f, fur, Paint::of({0.2f, 0.12f, 0.06f, 1}));
  b.add(ellipsoid({0.3f, 0.28f, 0.3f}, 1, fur), Vec3(0, 1.2f, 1.05f));
  b.add(ellipsoid({0.13f, 0.12f, 0.16f}, 1, Paint::of({0.5f, 0.36f, 0.22f, 1})), Vec3(0, 1.12f, 1.33f));
  b.add(ellipsoid({0.05f, 0.04f, 0.03f}, 0, kEye), Vec3(0, 1.17f, 1.48f));
  b.addMirrored(ellipsoid({0.08f, 0.08f, 0.04f}, 0, fur), mesh::placement({0.2f, 1.45f, 1.0f}));
  eyes(b, {0, 1.3f, 1.3f}, 0.12f, 0.03f);
  return Mesh(b.mesh());
}

Mesh hippo() {
  const Paint hide = Paint::of({0.5f, 0.42f, 0.45f, 1}), belly = Paint::of({0.72f, 0.55f, 0.55f, 1});
  MeshBuilder b("hippo");
  b.add(ellipsoid({0.7f, 0.6f, 1.2f}, 2, hide), Vec3(0, 0.85f, 0));
  // Body and belly both reach down to y = 0.25, but the belly is fuller low down: at y = 0.4 it is
  // about 0.52 to each side against the body's 0.46, so the pale colour shows only underneath.
  b.add(ellipsoid({0.6f, 0.3f, 1.0f}, 1, belly), Vec3(0, 0.55f, 0));
  legs(b, 0.4f, 0.6f, -0.6f, 0.5f, 0.17f, 0.16f, hide, hide);
  b.add(ellipsoid({0.45f, 0.38f, 0.45f}, 1, hide), Vec3(0, 1.0f, 1.15f));
  b.add(ellipsoid({0.48f, 0.3f, 0.35f}, 1, belly), Vec3(0, 0.8f, 1.5f));  // broad muzzle
  b.addMirrored(ellipsoid({0.06f, 0.04f, 0.04f}, 0, kEye), mesh::placement({0.15f, 1.07f, 1.82f}));  // nostrils
  b.addMirrored(ellipsoid({0.07f, 0.09f, 0.05f}, 0, hide), mesh::placement({0.3f, 1.35f, 1.05f}));
  eyes(b, {0, 1.28f, 1.38f}, 0.26f, 0.045f);
  return Mesh(b.mesh());
}

Mesh make(Animal a) {
  switch (a) {
    case Animal::Lion: return lion();
    case Animal::Zebra: return zebra();
    case Animal::Elephant: return elephant();
    case Animal::Horse: return horse();
    case Animal::Bear: return bear();
    case Animal::Hippo: return hippo();
  }
  // Reached only by a value outside the enumerators. The switch has no default, so compilers that
  // check enum switches can point out a newly added animal.
  return {};
}

// Stood on the ground: the lowest hoof rim at y = 0.
Mesh build(Animal a) {
  Mesh m = make(a);
  // A lowest point at -0.01 raises the whole animal by 0.01, so the species functions need not hit
  // the ground exactly.
  mesh::transform(m, mesh::placement({0, -mesh::bounds(m).first.y, 0}));
  return m;
}

template <class F>
MeshRef cached(std::map<Animal, MeshRef>& cache, Animal a, F make) {
  // Each lambda type instantiates its own copy of this function, so animals and cages have
  // separate mutexes. The lock is held while building: a second caller waits instead of building
  // again, and a builder must not ask for a mesh from its own cache, as the mutex is not
  // recursive.
  static std::mutex mu;
  std::lock_guard lock(mu);
  MeshRef& slot = cache[a];
  // If the builder throws, the slot stays empty and the next request tries again.
  if (!slot) slot = make();
  return slot;
}

}  // namespace

std::string animalName(Animal a) {
  static const char* names[] = {"lion", "zebra", "elephant", "horse", "bear", "hippo"};
  // The enum value is the index, so the names must stay in the enum's order.
  return names[static_cast<int>(a)];
}

MeshRef animalMesh(Animal a) {
  static std::map<Animal, MeshRef> cache;
  return cached(cache, a, [a] { return share(build(a), animalName(a)); });
}

MeshRef cageMesh(Animal a) {
  static std::map<Animal, MeshRef> cache;
  return cached(cache, a, [a] {
    // Panels, posts, bars and the animal's fit are all measured from these half extents, so a
    // change here resizes the whole cage.
    const Vec3 half{0.8f, 0.7f, 1.1f};
    const Paint frame = Paint::of({0.25f, 0.27f, 0.3f, 1}), bars = Paint::of({0.6f, 0.62f, 0.65f, 1});
    MeshBuilder b("cage_" + animalName(a));
    b.add(slab({-half.x, -half.y, -half.z}, {half.x, -half.y + 0.08f, half.z}, kWood));
    b.add(slab({-half.x, half.y - 0.06f, -half.z}, {half.x, half.y, half.z}, frame));
    for (float x : {-half.x, half.x})
      for (float z : {-half.z, half.z})
        b.add(slab({x - 0.05f, -half.y, z - 0.05f}, {x + 0.05f, half.y, z + 0.05f}, frame));
    // Vertical bars on the sides and ends, open enough to see the animal.
    for (float z = -half.z + 0.22f; z < half.z - 0.1f; z += 0.22f)
      b.addMirrored(mesh::tube({half.x, -half.y + 0.08f, z}, {half.x, half.y - 0.06f, z}, 0.018f, 0.018f, 4, bars), glm::mat4(1));
    // Seven bars from -0.6 to 0.6. Stopping 0.1 short of the side leaves room for the corner post
    // and keeps rounding in the running sum from adding another. Mirroring only swaps left and
    // right, so both ends are built explicitly.
    for (float x = -half.x + 0.2f; x < half.x - 0.1f; x += 0.2f)
      for (float z : {-half.z, half.z})
        b.add(mesh::tube({x, -half.y + 0.08f, z}, {x, half.y - 0.06f, z}, 0.018f, 0.018f, 4, bars));
    // The animal, scaled down to stand inside: calves and cubs travel in these.
    Mesh animal = build(a);
    const auto [lo, hi] = mesh::bounds(animal);
    const Vec3 size = hi - lo;
    // One factor for all axes keeps the proportions, and the tightest axis decides. The room is
    // 1.4 by 1.2 by 2.05, so an animal 1 wide, 2 high and 2.5 long gives 1.4, 0.6 and 0.82 and is
    // scaled by 0.6. Each size must be above zero.
    const float s = std::min({(2 * half.x - 0.2f) / size.x, (2 * half.y - 0.2f) / size.y, (2 * half.z - 0.15f) / size.z});
    const Vec3 centre = (lo + hi) * 0.5f;
    // Applied from right to left: the feet's centre moves to the origin, the animal shrinks about
    // that point, then it is set on the floor's top at y = -0.62. Scaling last would shrink the
    // floor offset too and lift the feet off the floor.
    b.add(animal, glm::translate(glm::mat4(1), Vec3(0, -half.y + 0.08f, 0)) * glm::scale(glm::mat4(1), Vec3(s)) *
                      glm::translate(glm::mat4(1), Vec3(-centre.x, -lo.y, -centre.z)));
    return share(Mesh(b.mesh()), "cage_" + animalName(a));
  });
}

}  // namespace wh::models
