#include "frontend/SceneRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "frontend/Meshes.h"

namespace wh::frontend {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aTintGlow;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec2 vTintGlow;
void main() {
  vColor = aColor;
  vTintGlow = aTintGlow;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// Shapes are lit from both sides: the normal is turned toward the eye, so flat shapes and mirrored scales need no
// special winding.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec2 vTintGlow;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uEye;
uniform int uEmissive;
out vec4 fragColor;
void main() {
  float shade = 1.0;
  vec4 base = mix(vColor, vColor * uColor, vTintGlow.x);
  if (uEmissive == 0 && vTintGlow.y < 0.5) {
    vec3 n = length(vNormal) > 1e-8 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    shade = 0.35 + 0.65 * max(dot(n, -uLightDirection), 0.0);
  }
  fragColor = vec4(base.rgb * shade, base.a);
}
)";

// The sun: down and away from a viewer behind the scene, slightly from the left.
const Vec3 kLightDirection = glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
const Color kDefaultColor{0.8f, 0.8f, 0.8f, 1};

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei count = 0;
};

struct Item {
  const GpuMesh* mesh;
  glm::mat4 model;
  glm::mat3 normalMatrix;
  Color color;
  bool emissive;
  float distance;  // from the eye, for sorting see-through items
};

GLuint compile(GLenum type, const char* source, std::string& error) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Transforms normals with the cofactor matrix: the inverse transpose up to scale, defined for flat scales too.
glm::mat3 cofactor(const glm::mat3& m) { return {glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])}; }

}  // namespace

struct SceneRenderer::Gpu {
  GLuint program = 0;
  GLint model = -1, viewProjection = -1, normalMatrix = -1, color = -1, light = -1, eye = -1, emissive = -1;
  std::map<int, GpuMesh> meshes;  // by shape, and by rounded aspect for capsules
  std::map<const Mesh*, std::pair<MeshRef, GpuMesh>> models;  // model meshes, held while cached

  // Shapes carry no colours: white, fully tinted by the material.
  static void shapeDefaults() {
    glDisableVertexAttribArray(2);
    glDisableVertexAttribArray(3);
    glVertexAttrib4f(2, 1, 1, 1, 1);
    glVertexAttrib2f(3, 1, 0);
  }

  const GpuMesh& meshFor(const MeshRef& mesh) {
    auto it = models.find(mesh.get());
    if (it != models.end()) return it->second.second;
    std::vector<float> data;
    data.reserve(mesh->vertices.size() * 12);
    for (const MeshVertex& v : mesh->vertices)
      data.insert(data.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.color.r,
                               v.color.g, v.color.b, v.color.a, v.tint, v.emissive});
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[] = {3, 3, 4, 2};
    for (GLuint a = 0, offset = 0; a < 4; offset += static_cast<GLuint>(sizes[a]), ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
    }
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(mesh->indices.size());
    return models.emplace(mesh.get(), std::pair{mesh, m}).first->second.second;
  }

  const GpuMesh& meshFor(Shape shape, float capsuleAspect) {
    int key = static_cast<int>(shape);
    if (shape == Shape::Capsule) {
      capsuleAspect = std::isfinite(capsuleAspect) ? std::clamp(std::round(capsuleAspect * 8) / 8, 1.0f, 16.0f) : 1;
      key = 1000 + static_cast<int>(capsuleAspect * 8);
    }
    auto it = meshes.find(key);
    if (it != meshes.end()) return it->second;
    const MeshData data = buildShape(shape, capsuleAspect);
    GpuMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    shapeDefaults();
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(data.indices.size());
    return meshes.emplace(key, m).first->second;
  }

  void draw(const Item& item) const {
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
    glUniform4f(color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1i(emissive, item.emissive ? 1 : 0);
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
  }
};

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::init(std::string& error) {
  auto gpu = std::make_unique<Gpu>();
  const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
  if (!vs) return false;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  gpu->program = glCreateProgram();
  glAttachShader(gpu->program, vs);
  glAttachShader(gpu->program, fs);
  glLinkProgram(gpu->program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(gpu->program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "shader program does not link";
    glDeleteProgram(gpu->program);
    return false;
  }
  const GLuint p = gpu->program;
  gpu->model = glGetUniformLocation(p, "uModel");
  gpu->viewProjection = glGetUniformLocation(p, "uViewProjection");
  gpu->normalMatrix = glGetUniformLocation(p, "uNormalMatrix");
  gpu->color = glGetUniformLocation(p, "uColor");
  gpu->light = glGetUniformLocation(p, "uLightDirection");
  gpu->eye = glGetUniformLocation(p, "uEye");
  gpu->emissive = glGetUniformLocation(p, "uEmissive");
  gpu_ = std::move(gpu);
  return true;
}

void SceneRenderer::render(const Engine& engine, int width, int height) {
  if (!gpu_ || width <= 0 || height <= 0) return;
  const View view = makeView(activeCamera(engine), static_cast<float>(width) / static_cast<float>(height));

  std::vector<Item> opaque, seeThrough;
  for (Object* o : engine.liveObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Renderer* r : o->getComponents<Renderer>()) {
      if (!r->enabled() || !r->visible) continue;
      const Transform& t = o->transform();
      const Vec3 scale = r->mesh ? t.lossyScale() : t.lossyScale() * r->size;
      const glm::mat4 model = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation()) *
                              glm::scale(glm::mat4(1), scale);
      const float across = std::min(std::fabs(scale.x), std::fabs(scale.z));
      const float aspect = across > 0 ? std::fabs(scale.y) / across : 1;
      const MaterialRef& mat = r->material ? r->material : (r->materials.empty() ? nullptr : r->materials.front());
      Item item{r->mesh ? &gpu_->meshFor(r->mesh) : &gpu_->meshFor(r->shape, aspect), model, cofactor(glm::mat3(model)), mat ? mat->color : kDefaultColor,
                mat && mat->emission, glm::length(t.position() - view.eye)};
      (item.color.a < 0.999f ? seeThrough : opaque).push_back(item);
    }
  }
  std::sort(seeThrough.begin(), seeThrough.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

  glViewport(0, 0, width, height);
  glClearColor(view.background.r, view.background.g, view.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);

  glUseProgram(gpu_->program);
  const glm::mat4 viewProjection = view.projection * view.view;
  glUniformMatrix4fv(gpu_->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(gpu_->light, kLightDirection.x, kLightDirection.y, kLightDirection.z);
  glUniform3f(gpu_->eye, view.eye.x, view.eye.y, view.eye.z);
  for (const Item& item : opaque) gpu_->draw(item);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : seeThrough) gpu_->draw(item);

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  glUseProgram(0);
}

void SceneRenderer::shutdown() {
  if (!gpu_) return;
  for (auto& [key, held] : gpu_->models) {
    glDeleteVertexArrays(1, &held.second.vao);
    glDeleteBuffers(1, &held.second.vbo);
    glDeleteBuffers(1, &held.second.ebo);
  }
  for (auto& [key, m] : gpu_->meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  glDeleteProgram(gpu_->program);
  gpu_.reset();
}

}  // namespace wh::frontend
