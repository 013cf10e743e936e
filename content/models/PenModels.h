#pragma once
// The pieces of pens and zoos: gates that read as gates, the zoo's gateway with its sign board, feeding troughs,
// and the flat arrows that mark a way on the ground.
#include "engine/Mesh.h"

namespace wh::models {

/// A framed gate leaf of bars with a diagonal brace, `width` x `height`, centred on the origin, 0.12 m thick.
MeshRef gateLeafMesh(float width, float height);
/// A fence `length` long (along Z, centred on the origin) and `height` tall standing on y = -height / 2: posts
/// every 2.5 m and rails between them, the taller ones close enough to hold a zoo animal.
MeshRef fenceMesh(float length, float height);
/// A transport cage's back door, `width` x `height`, centred on the origin: a steel frame and bars to see through.
MeshRef cageDoorMesh(float width, float height);
/// A gate post `height` tall, standing on the origin, with a cap.
MeshRef gatePostMesh(float height);
/// A zoo gateway: two pillars `width` apart, a beam over the way and a sign board on it reading "ZOO" from both
/// sides; the way runs along Z.
MeshRef zooGatewayMesh(float width, float height);
/// A feeding trough 1.6 m long (along X) on two trestles, hay in it.
MeshRef troughMesh();
/// A flat arrow 1 m wide and `length` long lying on y = 0, pointing along +Z.
MeshRef groundArrowMesh(float length);

}  // namespace wh::models
