/*
 * Draws the 3D scene with OpenGL in passes that share one set of gathered items, lighting and
 * meshes. `gather` reads the engine once a frame and resets the statistics; `prepare` then plans
 * the main view, uploads its instances and draws the shadow map. The map and inset pictures may be
 * drawn next into textures of their own, since they use separate instance buffers and leave the
 * planned frame intact. `render` draws the main view in the order opaque, sky, water, see-through,
 * and `finish` resolves a multisampled picture into the window. Before `init` succeeds and after
 * `shutdown` there is no GPU state, and these calls return at once.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/Gl.h"
#include "frontend/render/MeshCache.h"
#include "frontend/render/ProjectorLook.h"
#include "frontend/render/RenderSettings.h"
#include "frontend/render/RenderTarget.h"
#include "frontend/render/Shaders.h"
#include "frontend/render/ShadowMap.h"
#include "frontend/render/SurfaceTextures.h"
#include "frontend/render/WaterProgram.h"

namespace wh::frontend {

namespace {

// The GL state every opaque pass (shadow, main view, inset) starts from, whatever the UI left behind.
void opaqueDrawState() {
  glDisable(GL_CULL_FACE);
  // The scissor box limits glClear as well as drawing, so one left on by the UI would leave part
  // of the target uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // glClear(GL_DEPTH_BUFFER_BIT) obeys this mask too: with depth writes off, the clear that
  // follows would keep the old depths.
  glDepthMask(GL_TRUE);
}

constexpr int kCollectEvery = 300;     // frames between sweeps of models nobody holds
constexpr float kTopViewHeight = 400;  // metres above the ground the map is seen from

// Locations are looked up once after linking. A uniform the linker dropped gives -1, which
// glUniform calls silently ignore.
struct LitUniforms {
  GLint viewProjection, eye, toSun, sunColor, skyAmbient, groundAmbient, fogColor, fog, shadowTaps, shadowMatrix,
      shadowTexel, shadowMap, surfaces, projector, projectorColor;
  void find(GLuint p) {
    viewProjection = glGetUniformLocation(p, "uViewProjection");
    eye = glGetUniformLocation(p, "uEye");
    toSun = glGetUniformLocation(p, "uToSun");
    sunColor = glGetUniformLocation(p, "uSunColor");
    skyAmbient = glGetUniformLocation(p, "uSkyAmbient");
    groundAmbient = glGetUniformLocation(p, "uGroundAmbient");
    fogColor = glGetUniformLocation(p, "uFogColor");
    fog = glGetUniformLocation(p, "uFog");
    shadowTaps = glGetUniformLocation(p, "uShadowTaps");
    shadowMatrix = glGetUniformLocation(p, "uShadowMatrix");
    shadowTexel = glGetUniformLocation(p, "uShadowTexel");
    shadowMap = glGetUniformLocation(p, "uShadowMap");
    surfaces = glGetUniformLocation(p, "uSurfaces");
    projector = glGetUniformLocation(p, "uProjector");
    projectorColor = glGetUniformLocation(p, "uProjectorColor");
  }
};

struct SkyUniforms {
  GLint inverseViewProjection, eye, toSun, zenith, horizon, sunColor, sunDisc;
  void find(GLuint p) {
    inverseViewProjection = glGetUniformLocation(p, "uInverseViewProjection");
    eye = glGetUniformLocation(p, "uEye");
    toSun = glGetUniformLocation(p, "uToSun");
    zenith = glGetUniformLocation(p, "uZenith");
    horizon = glGetUniformLocation(p, "uHorizon");
    sunColor = glGetUniformLocation(p, "uSunColor");
    sunDisc = glGetUniformLocation(p, "uSunDisc");
  }
};

void set3(GLint at, const Vec3& v) { glUniform3f(at, v.x, v.y, v.z); }

// The shape's mesh at this world scale: capsules keep round ends by their height over width.
float capsuleAspect(const Vec3& scale) {
  // The narrower of the two horizontal scales counts: a scale of (2, 6, 3) gives 6 / 2 = 3. A zero
  // width would divide by zero, so it falls back to 1.
  const float across = std::min(std::fabs(scale.x), std::fabs(scale.z));
  return across > 0 ? std::fabs(scale.y) / across : 1;
}

}  // namespace

// All the renderer's GL names and the state carried between its calls within a frame. It is built
// by `init` and dropped by `shutdown`.
struct SceneRenderer::Gpu {
  GLuint lit = 0, depth = 0, sky = 0, smooth = 0;
  GLint smoothPicture = -1, smoothTexel = -1;
  LitUniforms litU{};
  GLint depthViewProjection = -1;
  SkyUniforms skyU{};
  GLuint emptyVao = 0;               // the sky's triangle comes from gl_VertexID
  GLuint fragmentQuery[2] = {0, 0};  // the main view's samples, alternating so reading one never waits
  // A query name that was never begun has no result to ask for, so the first frames skip the
  // reading.
  bool queryBegun[2] = {false, false};
  int nextQuery = 0;
  long long lastFragments = 0;
  struct Instances {
    GLuint buffer = 0;
    // Size of the GL buffer's storage in bytes, not in instances; it never shrinks.
    size_t capacity = 0;
  } frameInstances, mapInstances, insetInstances;  // each picture's own, so one leaves another's in place
  MeshCache meshes;
  WaterProgram water;
  double seconds = 0;  // the engine's real time at `gather`, for the waves
  DrawList list;
  // Batches hold offsets into an instance buffer, not instances: `view` and `shadow` index
  // `frameInstances`, `mapView` indexes `mapInstances` and `insetView` indexes `insetInstances`.
  // Draw a pass with its own buffer bound.
  Pass view, shadow, mapView, insetView;
  // The frame planned by `prepare`, drawn by `render`.
  RenderQuality quality = renderQuality(2);
  View frameView;
  glm::mat4 shadowMatrix{1};
  bool shadows = false;
  ShadowMap shadowMap;
  SurfaceTextures surfaces;
  RenderTarget multisampled, picture, topView, inset;
  // Set once the fallback of 4 samples fails as well; nothing clears it, so multisampling is not
  // tried again until a new `init`.
  bool multisampleRefused = false;
  bool offscreen = false;  // this frame draws into `multisampled`
  bool smoothing = false;  // this frame draws into `picture`, smoothed into the window at the end of `render`
  int width = 0, height = 0;

  // Multisampling takes precedence over smoothing, and the window itself is the target when
  // neither is in use.
  void bindFrame() {
    if (offscreen) {
      multisampled.bind();
    } else if (smoothing) {
      picture.bind();
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, width, height);
    }
  }
  int frame = 0;
  Lighting light{};
  ProjectorLook projector;  // gathered with the frame: every view of it shows the same marker
  RenderStats* stats = nullptr;

  // Copies the list's current instances into one picture's buffer and leaves that buffer bound for
  // the draws that follow. Storage at least doubles when it grows: with 1000 bytes held, a need of
  // 1200 allocates 2000 and a need of 5000 allocates 5000.
  void upload(Instances& into) {
    const auto& inst = list.instances();
    const size_t bytes = inst.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, into.buffer);
    if (bytes > into.capacity) into.capacity = std::max(bytes, into.capacity * 2);
    // Fresh storage each time lets the GPU go on reading the previous contents, so the write below
    // need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(into.capacity), nullptr, GL_STREAM_DRAW);  // orphan
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), inst.data());
  }

  void draw(const Batch& b) {
    if (!b.indexCount || !b.instanceCount) return;
    // OpenGL 3.3 has no draw call that takes a first instance, so the instance attributes are
    // pointed at the batch's start instead. The index offset below is in bytes too: a first index
    // of 300 starts at byte 1200.
    MeshCache::pointInstances(*b.mesh, b.firstInstance * sizeof(Instance));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)),
                            b.instanceCount);
    ++stats->drawCalls;
    stats->instances += b.instanceCount;
    stats->vertices += static_cast<long long>(b.indexCount) * b.instanceCount;
  }

  // Makes the lit program current and sets its uniforms for one picture. They stay with the
  // program, so a caller can switch to the sky or water program and come back without setting them
  // again.
  void useLit(const glm::mat4& viewProjection, const Vec3& eye, const RenderQuality& q, float fogStart, float fogEnd,
              const glm::mat4& shadowMatrix, bool shadows, bool mapPicture = false) {
    glUseProgram(lit);
    glUniformMatrix4fv(litU.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    set3(litU.eye, eye);
    set3(litU.toSun, light.toSun);
    set3(litU.sunColor, light.sunColor);
    set3(litU.skyAmbient, light.skyAmbient);
    set3(litU.groundAmbient, light.groundAmbient);
    set3(litU.fogColor, light.horizon);
    glUniform2f(litU.fog, fogStart, fogEnd);
    // Zero taps stands for no shadows, whatever the quality asks for; the texture bound below is
    // then 0.
    glUniform1i(litU.shadowTaps, shadows ? q.shadowTaps : 0);
    glUniformMatrix4fv(litU.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    // The lower bound of 1 avoids dividing by zero before a shadow map has been made. The pair
    // sent is one texel in texture coordinates and in world units: a radius of 64 on a 2048 map
    // gives 1/2048 and 128/2048 = 0.0625.
    const float size = static_cast<float>(std::max(shadowMap.size(), 1));
    glUniform2f(litU.shadowTexel, 1.0f / size, 2 * q.shadowRadius / size);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap.texture() : 0);
    glUniform1i(litU.shadowMap, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces.texture());
    // The two textures are of different kinds, and OpenGL refuses to draw when samplers of
    // different kinds share a unit, so each has its own.
    glUniform1i(litU.surfaces, 1);
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix4fv(litU.projector, 1, GL_FALSE, glm::value_ptr(projector.toPicture));
    const glm::vec4 none{0};
    // A marker meant for the map alone gets a zero colour in the main view and the inset;
    // `renderTopView` is the caller that passes `mapPicture`.
    glUniform4fv(litU.projectorColor, 1, glm::value_ptr(projector.mapOnly && !mapPicture ? none : projector.color));
  }

  // Drawn after the opaque pass, so the depth test spares the shader where the scene already
  // covers the sky.
  void drawSky(const glm::mat4& viewProjection, const Vec3& eye, float sunDisc) {
    glUseProgram(sky);
    glUniformMatrix4fv(skyU.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    set3(skyU.eye, eye);
    set3(skyU.toSun, light.toSun);
    set3(skyU.zenith, light.zenith);
    set3(skyU.horizon, light.horizon);
    set3(skyU.sunColor, light.sunColor);
    glUniform1f(skyU.sunDisc, sunDisc);
    // A fragment at exactly the cleared depth would fail GL_LESS. Both depth settings are put back
    // below because the water and see-through passes do not set the comparison themselves.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
  }

  void drawPass(const Pass& pass) {
    for (const Batch& b : pass.opaque) draw(b);
  }
  // Over the opaque scene and the sky, under everything else see-through (glass seen across a lake).
  void drawWater(const Pass& pass, const WaterView& view) {
    if (pass.water.empty()) return;
    water.use(view, light);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque things still hide the water, but the water writes no
    // depth and cannot hide the glass drawn after it.
    glDepthMask(GL_FALSE);
    for (const Batch& b : pass.water) draw(b);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  void drawSeeThrough(const Pass& pass) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, one see-through surface does not cut out another behind it that is
    // drawn later.
    glDepthMask(GL_FALSE);
    for (const Batch& b : pass.seeThrough) draw(b);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
};

// Both are defined here, where `Gpu` is a complete type, because the unique_ptr needs that to
// delete it.
SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

// Each program is linked only if the one before succeeded, so `error` keeps the message of the
// first failure. The new state is moved into `gpu_` at the very end; on failure the member is left
// as it was.
bool SceneRenderer::init(std::string& error) {
  auto gpu = std::make_unique<Gpu>();
  gpu->lit = linkProgram(shaders::kLitVertex, shaders::kLitFragment, "lit", error);
  if (gpu->lit) gpu->depth = linkProgram(shaders::kDepthVertex, shaders::kDepthFragment, "shadow", error);
  if (gpu->depth) gpu->sky = linkProgram(shaders::kSkyVertex, shaders::kSkyFragment, "sky", error);
  if (gpu->sky) gpu->smooth = linkProgram(shaders::kPictureVertex, shaders::kSmoothFragment, "smoothing", error);
  if (!gpu->smooth || !gpu->water.init(error)) {
    for (GLuint p : {gpu->lit, gpu->depth, gpu->sky, gpu->smooth})
      if (p) glDeleteProgram(p);
    return false;
  }
  gpu->smoothPicture = glGetUniformLocation(gpu->smooth, "uPicture");
  gpu->smoothTexel = glGetUniformLocation(gpu->smooth, "uTexel");
  gpu->litU.find(gpu->lit);
  gpu->depthViewProjection = glGetUniformLocation(gpu->depth, "uViewProjection");
  gpu->skyU.find(gpu->sky);
  glGenVertexArrays(1, &gpu->emptyVao);
  glGenQueries(2, gpu->fragmentQuery);
  gpu->surfaces.start();
  glGenBuffers(1, &gpu->frameInstances.buffer);
  glGenBuffers(1, &gpu->mapInstances.buffer);
  glGenBuffers(1, &gpu->insetInstances.buffer);
  // The pointer stays good because the renderer can be neither copied nor moved.
  gpu->stats = &stats_;
  gpu_ = std::move(gpu);
  return true;
}

void SceneRenderer::gather(const Engine& engine) {
  if (!gpu_) return;
  Gpu& g = *gpu_;
  // Reset here and not in `render`, so the counts add up the shadow, map, inset and main passes of
  // one frame.
  stats_ = {};
  const Camera* camera = activeCamera(engine);
  g.light = lighting(camera ? camera->backgroundColor : View{}.background);
  g.projector = projectorLook(engine);
  g.seconds = engine.time().unscaledTime;  // the water moves on behind a paused game's menus
  // Picks the mesh for each renderer: its own model if it has one, else a built-in shape. A model
  // without indices gives null, so no GPU mesh is made for it.
  g.list.gather(engine, [&g](const Renderer& r, const Vec3& scale) -> const GpuMesh* {
    if (r.mesh) return r.mesh->indices.empty() ? nullptr : &g.meshes.model(r.mesh);
    return &g.meshes.shape(r.shape, capsuleAspect(scale));
  });
  // The ground's detail is computed while the window opens and the first scene loads; a frame that shows a
  // surface waits for it rather than showing plain colours.
  const auto& items = g.list.items();
  g.surfaces.update(std::any_of(items.begin(), items.end(), [](const DrawItem& i) { return i.instance.params.y > 0; }));
  if (++g.frame % kCollectEvery == 0) g.meshes.collect();
}

void SceneRenderer::prepare(const Engine& engine, int width, int height, int qualityLevel) {
  if (!gpu_ || width <= 0 || height <= 0) return;
  Gpu& g = *gpu_;
  const RenderQuality q = renderQuality(qualityLevel);
  g.quality = q;
  g.width = width;
  g.height = height;
  g.frameView = makeView(activeCamera(engine), static_cast<float>(width) / static_cast<float>(height), q.drawDistance);
  const View& view = g.frameView;
  // The view and the shadow pass are both planned before the one upload below, so they share a
  // buffer. Clearing the list or uploading between the two would leave the first pass's offsets
  // pointing at the wrong instances.
  g.list.clearInstances();
  g.list.planView(view.projection * view.view, view.eye, q.drawDistance, g.view);

  // The sun's map covers the ground ahead of the eye, where shadows are seen largest.
  g.shadows = q.shadowMapSize > 0 && g.shadowMap.ensure(q.shadowMapSize);
  g.shadowMatrix = glm::mat4(1);
  g.shadow.clear();
  if (g.shadows) {
    // The camera looks along its own -z; the inverse view turns that into a world direction, and
    // the 0 in w leaves the camera's position out.
    const Vec3 ahead = Vec3(glm::inverse(view.view) * glm::vec4(0, 0, -1, 0));
    Vec3 flat{ahead.x, 0, ahead.z};
    // Looking straight up or down leaves almost no horizontal part, and normalising a zero vector
    // gives NaN. The map is then centred on the eye.
    flat = glm::length(flat) > 1e-3f ? glm::normalize(flat) : Vec3(0);
    // With a shadow radius of 50 the centre lies 30 ahead of the eye. Casters are planned out to
    // 75 around it, so things standing beyond the radius can still throw a shadow into it.
    const Vec3 centre = view.eye + flat * (q.shadowRadius * 0.6f);
    g.shadowMatrix = sunMatrix(g.light.toSun, centre, q.shadowRadius, q.shadowMapSize);
    g.list.planShadow(centre, q.shadowRadius * 1.5f, g.shadow);
    for (const Batch& b : g.shadow.opaque) stats_.shadowCasters += b.instanceCount;
  }
  g.upload(g.frameInstances);

  opaqueDrawState();
  if (g.shadows) {
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowMap.framebuffer());
    glViewport(0, 0, q.shadowMapSize, q.shadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(g.depth);
    glUniformMatrix4fv(g.depthViewProjection, 1, GL_FALSE, glm::value_ptr(g.shadowMatrix));
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so a lit surface does not
    // shadow itself through rounding. It is switched off again afterwards, or the main view's
    // depths would shift as well.
    glPolygonOffset(1.5f, 3.0f);
    g.drawPass(g.shadow);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(0);
}

void SceneRenderer::render() {
  if (!gpu_ || gpu_->width <= 0 || gpu_->height <= 0) return;
  Gpu& g = *gpu_;
  const RenderQuality& q = g.quality;
  const View& view = g.frameView;
  const glm::mat4 viewProjection = view.projection * view.view;
  // The map or inset may have been drawn since `prepare` and left its own buffer bound, while the
  // main view's batches refer to this one.
  glBindBuffer(GL_ARRAY_BUFFER, g.frameInstances.buffer);
  opaqueDrawState();

  // Multisampled into an offscreen target, resolved into the window by `finish`; without multisampling straight in.
  g.offscreen = q.msaaSamples > 0 && !g.multisampleRefused;
  // If the wanted sample count is refused, 4 is tried. If that fails too, the frame goes straight
  // to the window, or through the smoothing picture when the quality allows it.
  if (g.offscreen && !g.multisampled.ensure(g.width, g.height, q.msaaSamples)) {
    g.multisampleRefused = !g.multisampled.ensure(g.width, g.height, 4);
    g.offscreen = !g.multisampleRefused;
  }
  g.smoothing = !g.offscreen && q.smoothEdges && g.picture.ensure(g.width, g.height, 0);
  g.bindFrame();
  glClearColor(g.light.horizon.r, g.light.horizon.g, g.light.horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Last frame's count is ready by now; this frame's is read next frame.
  const int counting = g.nextQuery, counted = 1 - g.nextQuery;
  // The two queries swap roles: with `nextQuery` at 0 this frame counts into query 0 and reads
  // query 1, and the next does the reverse.
  g.nextQuery = counted;
  GLint available = 0;
  if (g.queryBegun[counted]) glGetQueryObjectiv(g.fragmentQuery[counted], GL_QUERY_RESULT_AVAILABLE, &available);
  // A result that is not ready is given up rather than waited for, since that query is begun again
  // next frame; the last known count is reported instead.
  if (available) {
    GLuint64 samples = 0;
    glGetQueryObjectui64v(g.fragmentQuery[counted], GL_QUERY_RESULT, &samples);
    g.lastFragments = static_cast<long long>(samples);
  }
  stats_.fragments = g.lastFragments;
  // Covers the sky, water and see-through passes too, but not the smoothing step. It counts
  // samples, so with 4 per pixel a fully covered pixel adds 4 for each layer that passes.
  glBeginQuery(GL_SAMPLES_PASSED, g.fragmentQuery[counting]);
  g.queryBegun[counting] = true;
  g.useLit(viewProjection, view.eye, q, q.fogStart, q.drawDistance, g.shadowMatrix, g.shadows);
  g.drawPass(g.view);
  g.drawSky(viewProjection, view.eye, 1);
  g.drawWater(g.view, {viewProjection, view.eye, q.fogStart, q.drawDistance, g.seconds, q.waterRipples, g.shadowMatrix,
                       g.shadows ? g.shadowMap.texture() : 0u});
  // The sky and perhaps the water have made other programs current; the uniforms set by `useLit`
  // still hold.
  glUseProgram(g.lit);
  g.drawSeeThrough(g.view);
  glEndQuery(GL_SAMPLES_PASSED);

  glDisable(GL_DEPTH_TEST);
  if (g.smoothing) {
    // The UI lands on the window after this, crisp.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, g.width, g.height);
    glUseProgram(g.smooth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.picture.texture());
    glUniform1i(g.smoothPicture, 0);
    glUniform2f(g.smoothTexel, 1.0f / static_cast<float>(g.width), 1.0f / static_cast<float>(g.height));
    glBindVertexArray(g.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glBindVertexArray(0);
  glUseProgram(0);
  stats_.models = static_cast<int>(g.meshes.modelCount());
}

unsigned SceneRenderer::renderTopView(const TopView& top, int width, int height) {
  // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
  if (!gpu_ || width <= 0 || height <= 0 || !(top.width > 0) || !(top.height > 0)) return 0;
  Gpu& g = *gpu_;
  if (!g.topView.ensure(width, height, 0)) return 0;
  // Screen up is the heading's forward and screen right its right, as the map's icons are placed.
  const float h = glm::radians(top.heading);
  // Heading 0 gives right = +x and up = +z; heading 90 gives right = -z and up = +x.
  const Vec3 right{std::cos(h), 0, -std::sin(h)}, up{std::sin(h), 0, std::cos(h)};
  const Vec3 eye{top.centre.x, kTopViewHeight, top.centre.y};
  glm::mat4 view(1);
  // glm stores columns first, so this fills the rows: screen x from `right`, screen y from `up`,
  // and depth from world y alone.
  for (int c = 0; c < 3; ++c) {
    view[c][0] = right[c];
    view[c][1] = up[c];
    view[c][2] = c == 1 ? 1.0f : 0.0f;
  }
  view[3] = glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), -eye.y, 1);
  // Ground at y = 0 lands at depth 400. The planes at 1 and 600 take in heights from 399 down to
  // -200; anything outside is clipped.
  const glm::mat4 projection =
      glm::ortho(-top.width / 2, top.width / 2, -top.height / 2, top.height / 2, 1.0f, kTopViewHeight + 200);
  const glm::mat4 viewProjection = projection * view;

  g.list.clearInstances();
  // The huge distance keeps the draw-distance limit from dropping anything, and the fog below
  // starts at 1e8 for the same reason: from 400 metres up, it would otherwise tint the map.
  g.list.planView(viewProjection, eye, 1e9f, g.mapView);
  g.upload(g.mapInstances);
  g.topView.bind();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(g.light.horizon.r, g.light.horizon.g, g.light.horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const RenderQuality flat = renderQuality(0);
  g.useLit(viewProjection, eye, flat, 1e8f, 2e8f, glm::mat4(1), false, true);
  g.drawPass(g.mapView);
  g.drawWater(g.mapView, {viewProjection, eye, 1e8f, 2e8f, g.seconds, false});
  glUseProgram(g.lit);
  g.drawSeeThrough(g.mapView);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
  return g.topView.texture();
}

unsigned SceneRenderer::renderCameraView(const Camera& camera, int width, int height) {
  if (!gpu_ || width <= 0 || height <= 0) return 0;
  Gpu& g = *gpu_;
  if (!g.inset.ensure(width, height, 0)) return 0;
  // The quality chosen by the last `prepare`, or level 2 before the first one. Light and items
  // come from `gather`, so that must have run this frame.
  const RenderQuality& q = g.quality;
  const View view = makeView(&camera, static_cast<float>(width) / static_cast<float>(height), q.drawDistance);
  const glm::mat4 viewProjection = view.projection * view.view;
  g.list.clearInstances();
  g.list.planView(viewProjection, view.eye, q.drawDistance, g.insetView);
  g.upload(g.insetInstances);
  g.inset.bind();
  opaqueDrawState();
  glClearColor(g.light.horizon.r, g.light.horizon.g, g.light.horizon.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // No shadows here: the sun's map was fitted around the main camera, not this one.
  g.useLit(viewProjection, view.eye, q, q.fogStart, q.drawDistance, glm::mat4(1), false);
  g.drawPass(g.insetView);
  g.drawSky(viewProjection, view.eye, 1);
  g.drawWater(g.insetView, {viewProjection, view.eye, q.fogStart, q.drawDistance, g.seconds, q.waterRipples});
  glUseProgram(g.lit);
  g.drawSeeThrough(g.insetView);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
  return g.inset.texture();
}

void SceneRenderer::finish() {
  if (!gpu_ || !gpu_->offscreen) return;
  // `render` leaves the multisampled target bound, so the UI drawn since is part of what is
  // resolved to framebuffer 0, the window. Clearing the flag makes a second call do nothing.
  gpu_->multisampled.resolveTo(0);
  gpu_->offscreen = false;
}

void SceneRenderer::shutdown() {
  if (!gpu_) return;
  Gpu& g = *gpu_;
  g.meshes.clear();
  g.shadowMap.release();
  g.surfaces.release();
  g.multisampled.release();
  g.picture.release();
  g.topView.release();
  g.inset.release();
  glDeleteBuffers(1, &g.frameInstances.buffer);
  glDeleteBuffers(1, &g.mapInstances.buffer);
  glDeleteBuffers(1, &g.insetInstances.buffer);
  glDeleteVertexArrays(1, &g.emptyVao);
  glDeleteQueries(2, g.fragmentQuery);
  glDeleteProgram(g.lit);
  glDeleteProgram(g.depth);
  glDeleteProgram(g.sky);
  glDeleteProgram(g.smooth);
  g.water.release();
  // With the pointer empty the other methods return early, and a second `shutdown` is harmless.
  gpu_.reset();
}

}  // namespace wh::frontend
