/*
 * Models six animals from simple solids and hands them out as one mesh, as a rig of separate
 * parts, or standing in a cage. A function per animal fills Parts with a body, a head and leg
 * measures; pose turns these into meshes, adds the legs and the zebra's stripes and stands the
 * whole on y = 0. build merges the posed parts, while animalRig moves the head and legs to their
 * own pivots so that they can turn. Animals face +Z, with X across. Meshes and rigs are made on
 * first use and kept in static caches behind a mutex.
 */
#include "content/models/AnimalModels.h"

#include <array>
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

// Also used for noses and nostrils, not just eyes.
const Paint kEye = Paint::of({0.03f, 0.03f, 0.03f, 1});
const Paint kIvory = Paint::of({0.93f, 0.9f, 0.8f, 1});

// The legs of a four-legged animal: front pair at `frontZ`, back pair at `backZ`, `spread` either side, from
// `hipY` to the ground, tapering to `footR`.
struct LegSpec {
  // The animals fill this struct by position, so swapping two of these floats would still compile
  // and would distort all six.
  float spread, frontZ, backZ, hipY, legR, footR;
  Paint coat, hoof;
};

// A model in the parts that move apart: the body (and tail), the head (and neck) turning about `neck`, four legs.
struct Parts {
  MeshBuilder body{"body"}, head{"head"};
  // The pivot in the whole animal's coordinates, the same ones the body and head are built in;
  // only animalRig makes the head relative to it.
  Vec3 neck{0};
  LegSpec leg{};
};

// Front left, front right, back left, back right.
std::array<Vec3, 4> hipsOf(const LegSpec& l) {
  // The legs, hips and rig arrays all share this order, so an index means the same leg in each.
  return {Vec3(-l.spread, l.hipY, l.frontZ), Vec3(l.spread, l.hipY, l.frontZ), Vec3(-l.spread, l.hipY, l.backZ),
          Vec3(l.spread, l.hipY, l.backZ)};
}

// A tapering tube runs from the hip to 0.08 above the ground, leaning 0.02 forward, and a short
// one below it makes the hoof. The hoof is slightly wider than the leg's end: a lion's footR of
// 0.08 gives 0.084 at the top and 0.088 at the ground.
Mesh legAt(const LegSpec& l, const Vec3& hip) {
  MeshBuilder b("leg");
  const float x = hip.x, z = hip.z;
  b.add(tube({x, l.hipY, z}, {x, 0.08f, z + 0.02f}, l.legR, l.footR, 6, l.coat));
  b.add(tube({x, 0.08f, z + 0.02f}, {x, 0.0f, z + 0.03f}, l.footR * 1.05f, l.footR * 1.1f, 6, l.hoof));
  return Mesh(b.mesh());
}

// `apart` is the distance of each eye from the middle, not between the two, and replaces at.x,
// which is ignored: the lion's 0.1 puts its eyes at x = -0.1 and 0.1.
void eyes(MeshBuilder& b, Vec3 at, float apart, float r) {
  b.addMirrored(ellipsoid({r, r, r}, 0, kEye), mesh::placement({apart, at.y, at.z}));
}

// Zebra stripes: each face coloured by where its middle falls on bands across the body.
void stripe(Mesh& m, float period, const Paint& dark) {
  // Gives each triangle its own three vertices. The loop below relies on that to step by three,
  // and a dark face would otherwise colour its neighbours through shared vertices.
  mesh::facet(m);
  for (size_t i = 0; i + 2 < m.vertices.size(); i += 3) {
    const Vec3 c = (m.vertices[i].position + m.vertices[i + 1].position + m.vertices[i + 2].position) / 3.0f;
    // The bands repeat every `period` along Z and slant with height. With 0.22, a face at y = 0
    // and z = 0.055 is a quarter of the way through, where the sine is 1, and turns dark; at z =
    // 0.165 the sine is -1 and it keeps its coat. The threshold of 0.2 leaves the dark bands a
    // little narrower than the light ones, about 44 percent of the period.
    if (std::sin((c.z * 1.0f + c.y * 0.6f) * 6.2832f / period) > 0.2f)
      for (size_t k = 0; k < 3; ++k) m.vertices[i + k].color = dark.color;
  }
}

void lion(Parts& p) {
  const Paint coat = Paint::of({0.8f, 0.6f, 0.3f, 1}), mane = Paint::of({0.5f, 0.3f, 0.12f, 1});
  MeshBuilder& b = p.head;
  p.body.add(ellipsoid({0.38f, 0.4f, 0.9f}, 1, coat), Vec3(0, 0.95f, -0.05f));
  // Coat colour for the hooves as well, so the legs end in paws.
  p.leg = {0.22f, 0.55f, -0.65f, 0.9f, 0.11f, 0.08f, coat, coat};
  p.neck = {0, 1.15f, 0.55f};
  b.add(ellipsoid({0.45f, 0.5f, 0.38f}, 1, mane), Vec3(0, 1.25f, 0.72f));
  b.add(ellipsoid({0.24f, 0.26f, 0.28f}, 1, coat), Vec3(0, 1.3f, 1.02f));
  b.add(ellipsoid({0.14f, 0.11f, 0.14f}, 1, Paint::of({0.88f, 0.72f, 0.45f, 1})), Vec3(0, 1.2f, 1.25f));
  b.add(ellipsoid({0.05f, 0.04f, 0.03f}, 0, kEye), Vec3(0, 1.25f, 1.38f));
  eyes(b, {0, 1.38f, 1.24f}, 0.1f, 0.035f);
  // The tail goes into the body, so it stays put when the head turns; its tuft sits just past the
  // tube's end.
  p.body.add(tube({0, 1.05f, -0.9f}, {0, 0.55f, -1.45f}, 0.05f, 0.04f, 5, coat));
  p.body.add(ellipsoid({0.08f, 0.1f, 0.08f}, 0, mane), Vec3(0, 0.53f, -1.48f));
}

// The coat is plain white here. The stripes come in pose, once the legs exist, so that they cover
// all parts.
void zebra(Parts& p) {
  const Paint white = Paint::of({0.95f, 0.95f, 0.93f, 1}), black = Paint::of({0.08f, 0.08f, 0.08f, 1});
  MeshBuilder& b = p.head;
  p.body.add(ellipsoid({0.34f, 0.38f, 0.85f}, 1, white), Vec3(0, 1.15f, 0));
  p.leg = {0.18f, 0.55f, -0.6f, 1.05f, 0.08f, 0.05f, white, black};
  p.neck = {0, 1.3f, 0.6f};
  // Starts exactly at the pivot, so the neck stays joined to the body while the head turns.
  b.add(tube({0, 1.3f, 0.6f}, {0, 1.75f, 0.95f}, 0.17f, 0.12f, 6, white));
  // Tipped 30 degrees with the nose down. The tip comes to about y 1.64 and z 1.43, close to where
  // pose puts the dark muzzle, so the two have to be moved together.
  b.add(ellipsoid({0.14f, 0.17f, 0.32f}, 1, white), mesh::placement({0, 1.8f, 1.15f}, {30, 0, 0}));
  b.add(slab({-0.03f, 1.35f, 0.62f}, {0.03f, 1.95f, 1.0f}, black));  // upright mane
  b.addMirrored(mesh::cone(0.05f, 0, 0.16f, 4, white), mesh::placement({0.08f, 1.95f, 1.02f}, {0, 0, -15}));
  p.body.add(tube({0, 1.3f, -0.8f}, {0, 0.8f, -1.0f}, 0.035f, 0.03f, 4, black));
  eyes(b, {0, 1.88f, 1.2f}, 0.13f, 0.03f);
}

void elephant(Parts& p) {
  const Paint hide = Paint::of({0.5f, 0.5f, 0.53f, 1});
  MeshBuilder& b = p.head;
  p.body.add(ellipsoid({0.75f, 0.75f, 1.15f}, 2, hide), Vec3(0, 1.75f, 0));
  p.leg = {0.42f, 0.65f, -0.7f, 1.6f, 0.24f, 0.22f, hide, Paint::of({0.62f, 0.6f, 0.58f, 1})};
  p.neck = {0, 2.0f, 0.9f};
  b.add(ellipsoid({0.45f, 0.5f, 0.45f}, 1, hide), Vec3(0, 2.15f, 1.2f));
  // Big flat ears and a trunk that curls down and a little forward.
  b.addMirrored(ellipsoid({0.06f, 0.55f, 0.45f}, 1, Paint::of({0.55f, 0.48f, 0.5f, 1})),
                mesh::placement({0.5f, 2.1f, 1.0f}, {0, 20, 0}));
  const Vec3 trunk[] = {{0, 2.0f, 1.55f}, {0, 1.5f, 1.72f}, {0, 1.0f, 1.75f}, {0, 0.65f, 1.85f}};
  // Each piece starts about as thick as the one before it ends, so the trunk tapers without a
  // visible step: 0.17 to 0.13, 0.13 to 0.095, then 0.09 to 0.06.
  for (int i = 0; i < 3; ++i)
    b.add(tube(trunk[i], trunk[i + 1], 0.17f - 0.04f * static_cast<float>(i), 0.13f - 0.035f * static_cast<float>(i), 6,
               hide));
  // The tusk runs to a point, its end radius being 0. Its coordinates are already the final ones,
  // so the placement is the identity and only the mirroring adds the other side.
  b.addMirrored(tube({0.2f, 1.8f, 1.5f}, {0.25f, 1.45f, 1.9f}, 0.05f, 0.0f, 5, kIvory), glm::mat4(1));
  eyes(b, {0, 2.3f, 1.55f}, 0.3f, 0.04f);
  p.body.add(tube({0, 1.9f, -1.1f}, {0, 1.0f, -1.3f}, 0.05f, 0.03f, 4, hide));
}

void horse(Parts& p) {
  const Paint coat = Paint::of({0.45f, 0.28f, 0.14f, 1}), dark = Paint::of({0.15f, 0.09f, 0.05f, 1});
  MeshBuilder& b = p.head;
  p.body.add(ellipsoid({0.36f, 0.42f, 0.95f}, 1, coat), Vec3(0, 1.3f, 0));
  p.leg = {0.2f, 0.6f, -0.65f, 1.2f, 0.09f, 0.06f, coat, dark};
  p.neck = {0, 1.45f, 0.65f};
  // As with the zebra, the neck begins at the pivot, and the mane goes into the head so that it
  // turns along.
  b.add(tube({0, 1.45f, 0.65f}, {0, 2.0f, 1.05f}, 0.2f, 0.13f, 6, coat));
  b.add(ellipsoid({0.14f, 0.18f, 0.38f}, 1, coat), mesh::placement({0, 2.0f, 1.3f}, {35, 0, 0}));
  b.add(slab({-0.04f, 1.5f, 0.6f}, {0.04f, 2.15f, 1.0f}, dark));
  b.addMirrored(mesh::cone(0.05f, 0, 0.16f, 4, coat), mesh::placement({0.07f, 2.15f, 1.08f}, {0, 0, -10}));
  p.body.add(tube({0, 1.5f, -0.9f}, {0, 0.75f, -1.15f}, 0.09f, 0.04f, 5, dark));
  eyes(b, {0, 2.08f, 1.3f}, 0.13f, 0.03f);
}

void bear(Parts& p) {
  const Paint fur = Paint::of({0.32f, 0.2f, 0.1f, 1});
  MeshBuilder& b = p.head;
  p.body.add(ellipsoid({0.55f, 0.55f, 0.95f}, 1, fur), Vec3(0, 0.95f, 0));
  p.body.add(ellipsoid({0.5f, 0.45f, 0.45f}, 1, fur), Vec3(0, 1.2f, 0.45f));  // shoulder hump
  // The darker last paint sets the paws off from the fur.
  p.leg = {0.3f, 0.5f, -0.55f, 0.8f, 0.17f, 0.15f, fur, Paint::of({0.2f, 0.12f, 0.06f, 1})};
  p.neck = {0, 1.2f, 0.8f};
  b.add(ellipsoid({0.3f, 0.28f, 0.3f}, 1, fur), Vec3(0, 1.2f, 1.05f));
  b.add(ellipsoid({0.13f, 0.12f, 0.16f}, 1, Paint::of({0.5f, 0.36f, 0.22f, 1})), Vec3(0, 1.12f, 1.33f));
  b.add(ellipsoid({0.05f, 0.04f, 0.03f}, 0, kEye), Vec3(0, 1.17f, 1.48f));
  b.addMirrored(ellipsoid({0.08f, 0.08f, 0.04f}, 0, fur), mesh::placement({0.2f, 1.45f, 1.0f}));
  eyes(b, {0, 1.3f, 1.3f}, 0.12f, 0.03f);
}

void hippo(Parts& p) {
  const Paint hide = Paint::of({0.5f, 0.42f, 0.45f, 1}), belly = Paint::of({0.72f, 0.55f, 0.55f, 1});
  MeshBuilder& b = p.head;
  p.body.add(ellipsoid({0.7f, 0.6f, 1.2f}, 2, hide), Vec3(0, 0.85f, 0));
  // Both ellipsoids reach down to y = 0.25, but the belly is wider low down: at y = 0.4 it is
  // about 0.52 to each side against the hide's 0.46. It therefore shows on the lower flanks and
  // stays inside the hide higher up.
  p.body.add(ellipsoid({0.6f, 0.3f, 1.0f}, 1, belly), Vec3(0, 0.55f, 0));
  p.leg = {0.4f, 0.6f, -0.6f, 0.5f, 0.17f, 0.16f, hide, hide};
  p.neck = {0, 0.95f, 0.85f};
  b.add(ellipsoid({0.45f, 0.38f, 0.45f}, 1, hide), Vec3(0, 1.0f, 1.15f));
  b.add(ellipsoid({0.48f, 0.3f, 0.35f}, 1, belly), Vec3(0, 0.8f, 1.5f));                             // broad muzzle
  b.addMirrored(ellipsoid({0.06f, 0.04f, 0.04f}, 0, kEye), mesh::placement({0.15f, 1.07f, 1.82f}));  // nostrils
  b.addMirrored(ellipsoid({0.07f, 0.09f, 0.05f}, 0, hide), mesh::placement({0.3f, 1.35f, 1.05f}));
  eyes(b, {0, 1.28f, 1.38f}, 0.26f, 0.045f);
}

// The animal's parts where they sit in the whole animal, its legs among them, and its coat's pattern applied.
struct Posed {
  Mesh body, head;
  Vec3 neck;
  std::array<Mesh, 4> legs;
  std::array<Vec3, 4> hips;
};

// Builds the animal afresh on each call; the callers do the caching. The steps depend on their
// order: legs need the hips, stripes need the legs, and the lift comes after both.
Posed pose(Animal a) {
  Parts p;
  switch (a) {
    case Animal::Lion: lion(p); break;
    case Animal::Zebra: zebra(p); break;
    case Animal::Elephant: elephant(p); break;
    case Animal::Horse: horse(p); break;
    case Animal::Bear: bear(p); break;
    case Animal::Hippo: hippo(p); break;
  }
  Posed out{Mesh(p.body.mesh()), Mesh(p.head.mesh()), p.neck, {}, hipsOf(p.leg)};
  for (size_t i = 0; i < 4; ++i) out.legs[i] = legAt(p.leg, out.hips[i]);
  if (a == Animal::Zebra) {
    const Paint black = Paint::of({0.08f, 0.08f, 0.08f, 1});
    // Striped while all parts still share the animal's coordinates, so the bands run on across the
    // joints between body, neck and legs.
    for (Mesh* m : {&out.body, &out.head, &out.legs[0], &out.legs[1], &out.legs[2], &out.legs[3]})
      stripe(*m, 0.22f, black);
    // A dark muzzle over the stripes.
    mesh::append(out.head, ellipsoid({0.1f, 0.1f, 0.1f}, 1, black), mesh::placement({0, 1.68f, 1.4f}));
  }
  // Stood on the ground: the lowest hoof rim at y = 0.
  Mesh whole = out.body;
  for (const Mesh& l : out.legs) mesh::append(whole, l);
  // The head is left out of the measured mesh, so only body and legs decide the ground. Were the
  // lowest point at -0.01, everything would rise by 0.01.
  const glm::mat4 lift = mesh::placement({0, -mesh::bounds(whole).first.y, 0});
  for (Mesh* m : {&out.body, &out.head, &out.legs[0], &out.legs[1], &out.legs[2], &out.legs[3]})
    mesh::transform(*m, lift);
  // The pivots move with the meshes; left behind, the head and legs would turn about points off by
  // the lift.
  out.neck = Vec3(lift * glm::vec4(out.neck, 1));
  for (Vec3& h : out.hips) h = Vec3(lift * glm::vec4(h, 1));
  return out;
}

Mesh build(Animal a) {
  const Posed p = pose(a);
  Mesh m = p.body;
  mesh::append(m, p.head);
  for (const Mesh& l : p.legs) mesh::append(m, l);
  return m;
}

// Each caller passes its own lambda type and so gets its own instance with its own mutex, matching
// its own cache. `make` runs under that lock, so a mesh is built once even when two threads ask
// together, but `make` must not come back to the same caller, which would lock the mutex twice.
template <class F>
MeshRef cached(std::map<Animal, MeshRef>& cache, Animal a, F make) {
  static std::mutex mu;
  std::lock_guard lock(mu);
  MeshRef& slot = cache[a];
  if (!slot) slot = make();
  return slot;
}

}  // namespace

// The names follow the enum's order, as its value is the index; they also go into the names of the
// meshes.
std::string animalName(Animal a) {
  static const char* names[] = {"lion", "zebra", "elephant", "horse", "bear", "hippo"};
  return names[static_cast<int>(a)];
}

MeshRef animalMesh(Animal a) {
  static std::map<Animal, MeshRef> cache;
  return cached(cache, a, [a] { return share(build(a), animalName(a)); });
}

// The reference stays valid for the rest of the program, because entries are never removed from
// the static map that owns the rigs.
const AnimalRig& animalRig(Animal a) {
  static std::map<Animal, std::shared_ptr<const AnimalRig>> cache;
  static std::mutex mu;
  std::lock_guard lock(mu);
  auto& slot = cache[a];
  if (!slot) {
    Posed p = pose(a);
    auto rig = std::make_shared<AnimalRig>();
    const std::string name = animalName(a);
    Mesh whole = build(a);
    // The top of the bounds is the full height, since pose has put the feet at y = 0.
    rig->height = mesh::bounds(whole).second.y;
    rig->body = share(std::move(p.body), name + "_body");
    rig->neck = p.neck;
    // Moved so that the pivot lies at the origin, where a plain rotation turns the head about its
    // neck; whoever draws it moves it back by rig->neck. A zebra's head point 0.45 above and 0.35
    // ahead of the neck ends up at (0, 0.45, 0.35).
    rig->head = share(mesh::transformed(p.head, mesh::placement(-p.neck)), name + "_head");
    for (size_t i = 0; i < 4; ++i) {
      rig->hips[i] = p.hips[i];
      rig->legs[i] = share(mesh::transformed(p.legs[i], mesh::placement(-p.hips[i])), name + "_leg");
    }
    // Stored only when complete, so a failure on the way leaves the slot empty and the next call
    // tries again.
    slot = rig;
  }
  return *slot;
}

// Shares the cached meshes and leaves neck and hips in the rig's own size; `scale` alone carries
// the wanted height. A rig 2 high asked for at 3 gets 1.5, and a rig without height gets 1 instead
// of a division by zero.
animal::AnimalModel walkerModel(Animal a, float height) {
  const AnimalRig& rig = animalRig(a);
  animal::AnimalModel m;
  m.body = rig.body;
  m.head = rig.head;
  m.neck = rig.neck;
  m.legs = rig.legs;
  m.hips = rig.hips;
  m.scale = rig.height > 0 ? height / rig.height : 1;
  return m;
}

MeshRef cageMesh(Animal a) {
  static std::map<Animal, MeshRef> cache;
  return cached(cache, a, [a] {
    // Half the cage's size, with the origin in its middle: 1.6 wide, 1.4 high and 2.2 long.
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
      b.addMirrored(mesh::tube({half.x, -half.y + 0.08f, z}, {half.x, half.y - 0.06f, z}, 0.018f, 0.018f, 4, bars),
                    glm::mat4(1));
    // Seven bars at each end, from x = -0.6 to 0.6; the limit stops the loop before the corner
    // post at 0.8.
    for (float x = -half.x + 0.2f; x < half.x - 0.1f; x += 0.2f)
      for (float z : {-half.z, half.z})
        b.add(mesh::tube({x, -half.y + 0.08f, z}, {x, half.y - 0.06f, z}, 0.018f, 0.018f, 4, bars));
    // The animal, scaled down to stand inside: calves and cubs travel in these.
    Mesh animal = build(a);
    const auto [lo, hi] = mesh::bounds(animal);
    const Vec3 size = hi - lo;
    // The tightest of the three directions decides, with room of 1.4, 1.2 and 2.05 inside the
    // cage. An animal 1 wide, 2.4 high and 2 long gives 1.4, 0.5 and about 1.03, so it is halved.
    const float s =
        std::min({(2 * half.x - 0.2f) / size.x, (2 * half.y - 0.2f) / size.y, (2 * half.z - 0.15f) / size.z});
    const Vec3 centre = (lo + hi) * 0.5f;
    // Read from right to left: the animal's middle and feet go to the origin, it is scaled there,
    // then set on the floor's upper side, 0.08 above the cage's bottom. Scaling before the first
    // move would shift it off its place.
    b.add(animal, glm::translate(glm::mat4(1), Vec3(0, -half.y + 0.08f, 0)) * glm::scale(glm::mat4(1), Vec3(s)) *
                      glm::translate(glm::mat4(1), Vec3(-centre.x, -lo.y, -centre.z)));
    return share(Mesh(b.mesh()), "cage_" + animalName(a));
  });
}

}  // namespace wh::models
