/*
 * Turns one camera's list of mesh draws into instanced GL draws. DrawOpaque does all the
 * preparation: Collect culls the draws into lists, AddBatches turns the sorted lists into instance
 * data and batch records, and Upload sends every instance in one buffer. DrawBatches then walks
 * ranges of the batch list, while DrawTransparent later draws the range that DrawOpaque stored, so
 * it has to follow for the same camera before the next DrawOpaque. Prepare borrows the same
 * programs and instance buffer to paint pictures, and so must not come between those two calls.
 */
#include "engine/render/MeshPass.h"

#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <tuple>

namespace lf {
namespace {

// The longest of the three basis columns, so a bounding radius times this still encloses an
// unevenly stretched mesh, provided the transform has no shear. Squared lengths are compared and
// one root is taken: columns of length 1, 3 and 2 give 3.
float LargestScale(const Mat4& m) {
    return std::sqrt(std::max(
        {glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])), glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// Instance attributes start after the mesh's own five: the placement, tint, parameters, pose and flags.
constexpr GLuint FirstInstanceLocation = 5;
// The Vec4 slots of Instance: 3 rows, 1 tint, 1 params, 4 pose and 1 flags, which take locations 5
// to 14. A change to Instance has to keep this count and order in step.
constexpr GLuint InstanceVectors = 10;

// Points the bound vertex array's instance attributes at the instance buffer from instance `first` on.
void BindInstances(uint32_t first, size_t instanceSize) {
    const auto stride = GLsizei(instanceSize);
    // The batch's start goes into the pointers because OpenGL ES 3.0 instanced draws take no base
    // instance. At 40 floats (160 bytes) per instance, first = 3 gives base 480, and k = 2 then
    // points at 512. Each pointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so
    // the instance buffer must be bound before the call.
    const size_t base = size_t(first) * instanceSize;
    for (GLuint k = 0; k < InstanceVectors; ++k) {
        const GLuint location = FirstInstanceLocation + k;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + k * 4 * sizeof(float)));
        glVertexAttribDivisor(location, 1);
    }
}

// Each of the eight joint angles becomes a cosine and sine pair, worked out once per figure. The
// order in `angles` fixes the slots: armLeft, the third, lands in out[4] and out[5]. An angle of 0
// gives 1, 0, so an all-zero pose array does not mean a figure at rest.
void WritePose(const FigurePose& pose, float (&out)[16], float& bounce, float& recoil) {
    const FigureJoints j = EvaluateClip(pose);
    const float angles[] = {j.legLeft, j.legRight, j.armLeft, j.armRight, j.head, j.body, j.roll, j.fall};
    for (size_t i = 0; i < std::size(angles); ++i) {
        out[2 * i] = std::cos(angles[i]);
        out[2 * i + 1] = std::sin(angles[i]);
    }
    bounce = j.bounce;
    recoil = j.recoil;
}

}  // namespace

MeshPass::MeshPass() {
    // The bits must agree with Program(): 1 for a figure, 2 for an outline, 4 for dissolving.
    // Variant 5 is thus the surface of a dissolving figure.
    for (int variant = 0; variant < int(std::size(_programs)); ++variant) {
        std::string defines;
        if (variant & 1) defines += "#define FIGURE\n";
        if (variant & 2) defines += "#define OUTLINE\n";
        if (variant & 4) defines += "#define DISSOLVE\n";
        _programs[variant] = GlProgram(shaders::MeshVertex, shaders::MeshFragment, defines);
    }
    _blobProgram = GlProgram(shaders::BlobVertex, shaders::BlobFragment);
    glGenBuffers(1, &_instanceBuffer);
    _blobSquares.Attribute(1, 4, GL_FLOAT, false, 0);
}

MeshPass::~MeshPass() { glDeleteBuffers(1, &_instanceBuffer); }

void MeshPass::Collect(const CameraContext& context, std::span<const MeshDraw> meshes) {
    _opaque.clear();
    _transparent.clear();
    _outlined.clear();
    _blobs.clear();
    _flat.Clear();
    const RenderSettings& settings = *context.settings;
    // Past the fog's end an opaque fogged mesh takes the fog's colour whole. Where the camera clears to that
    // colour, such a mesh cannot be told from the empty air behind it and is left out.
    const FogSettings& fog = settings.fog;
    const Color clearColor = context.camera->clearColor;
    const bool fogHidesFar = fog.enabled && fog.end > fog.start &&
                             (uint8_t(context.camera->clear) & uint8_t(ClearFlags::Color)) &&
                             clearColor.r == fog.color.r && clearColor.g == fog.color.g && clearColor.b == fog.color.b;
    for (const MeshDraw& draw : meshes) {
        if (!draw.mesh || !draw.material || !context.Sees(draw.layer)) continue;
        const Vec3 origin(draw.transform[3]);
        const float distance = glm::distance(origin, context.position);
        // Detail goes by the distance to the object's origin, while culling, fog and sort depth
        // below use the centre of the chosen mesh's bounds.
        const Mesh* mesh = draw.farMesh && distance > settings.lodDistance ? draw.farMesh : draw.mesh;
        const float scale = LargestScale(draw.transform);
        const Vec3 center(draw.transform * Vec4(mesh->LocalBounds().center, 1.0f));
        // Posed figures reach beyond their rest pose; a margin keeps a swinging arm from vanishing at the edge.
        const float radius = mesh->LocalBounds().radius * scale * (mesh->isFigure ? 1.5f : 1.0f);
        // Tested apart from the mesh and before it, since a blob can be in view while its mesh is
        // not. A mesh dropped further down therefore keeps its shadow. The small lift in y keeps
        // the blob out of the plane of a floor at the origin's height.
        if (draw.shadow && context.SphereVisible(origin, draw.shadowRadius * scale)) {
            _blobs.emplace_back(origin.x, origin.y + 0.015f, origin.z, draw.shadowRadius * scale);
        }
        if (!context.SphereVisible(center, radius)) continue;
        // The nearest point of the bounds has to be past the fog's end, not just the centre. With
        // the end at 60 and the centre at 70, a radius of 5 is left out (65) but a radius of 12 is
        // drawn (58).
        if (fogHidesFar && draw.material->fog && !draw.material->Transparent() &&
            glm::distance(center, context.position) - radius > fog.end) {
            continue;
        }
        // An outline needs the surface's own depth, which a picture has not.
        const float flatFrom =
            std::max(settings.flatDistance, draw.outline && settings.outlines ? settings.outlineDistance : 0.0f);
        // With flatDistance 30 and outlineDistance 40, an outlined mesh stays a mesh up to 40 and
        // one without an outline only up to 30. If Find has no picture, the mesh goes on as an
        // ordinary one.
        if (draw.flatWhenFar && distance > flatFrom) {
            if (const FlatPictures::Picture* picture = _flat.Find(*mesh, *draw.material, draw.pose)) {
                _flat.Add(draw, *picture, scale);
                continue;
            }
        }
        const bool outlined = draw.outline && settings.outlines && distance < settings.outlineDistance;
        const Visible visible{&draw, mesh, distance, context.Depth(center), outlined};
        if (draw.material->Transparent()) {
            _transparent.push_back(visible);
            continue;
        }
        _opaque.push_back(visible);
        // With outline keys on, the flag travels in the instance data alone. Otherwise the mesh is
        // listed a second time and drawn again as an outline. Transparent meshes have already left
        // the loop and get no second entry.
        if (outlined && !context.outlineKeys) _outlined.push_back(visible);
    }
}

// An instance at the origin, untinted and unposed.
MeshPass::Instance MeshPass::Unplaced() {
    Instance instance{};
    // Elements 0, 5 and 10 are the diagonal of a 3 by 4 matrix stored row by row. The pose stays
    // all zero, so a figure needs WritePose afterwards.
    instance.rows[0] = instance.rows[5] = instance.rows[10] = 1;
    std::fill(std::begin(instance.tint), std::end(instance.tint), 1.0f);
    return instance;
}

void MeshPass::Prepare(const RenderFrame& frame, GpuResources& gpu) {
    const RenderSettings& settings = frame.settings;
    auto paint = [&](const Mesh& mesh, const Material& material, const FigurePose& pose, const Mat4& viewProjection,
                     Vec3 sunDirection) {
        const GlProgram& program = _programs[mesh.isFigure ? 1 : 0];
        program.Use();
        program.Set("uViewProjection", viewProjection);
        program.Set("uFog", Vec4(0.0f));
        program.Set("uSunDirection", sunDirection);
        const Color sun = settings.sunColor;
        program.Set("uSunColor", Vec3(sun.r, sun.g, sun.b) * settings.sunIntensity);
        program.Set("uAmbient", Vec3(settings.ambient.r, settings.ambient.g, settings.ambient.b));
        // A stand-alone batch of one instance that lets SetBatchUniforms serve here too; it never
        // enters _batches.
        const Batch batch{&mesh, &material, 0, 1, false, false, 0};
        SetBatchUniforms(false, program, batch);
        if (material.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        const GpuMesh& uploaded = gpu.Mesh(mesh);
        glBindVertexArray(uploaded.vertexArray);
        Instance instance = Unplaced();
        if (mesh.isFigure) WritePose(pose, instance.pose, instance.params[2], instance.params[3]);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Replaces the whole content of the shared buffer, which Upload fills again before a
        // camera's batches are drawn.
        glBufferData(GL_ARRAY_BUFFER, sizeof instance, &instance, GL_STREAM_DRAW);
        BindInstances(0, sizeof(Instance));
        RenderStats uncounted;  // pictures are taken once, not every frame
        DrawIndexed(uncounted, GL_TRIANGLES, uploaded.indexCount, nullptr);
        glBindVertexArray(0);
    };
    _flat.Prepare(frame, paint);
}

void MeshPass::AddBatches(const std::vector<Visible>& items, bool outline) {
    for (const Visible& item : items) {
        const MeshDraw& draw = *item.draw;
        Instance instance;
        // glm stores matrices by column, so after the transpose the first 12 floats are the top
        // three rows. The translation ends up in rows[3], rows[7] and rows[11].
        const Mat4 rows = glm::transpose(draw.transform);
        std::memcpy(instance.rows, glm::value_ptr(rows), sizeof instance.rows);
        const Color tint = draw.properties.tint;
        const float tintValues[] = {tint.r, tint.g, tint.b, tint.a};
        std::memcpy(instance.tint, tintValues, sizeof tintValues);
        float bounce = 0, recoil = 0;
        if (item.mesh->isFigure) {
            WritePose(draw.pose, instance.pose, bounce, recoil);
        } else {
            std::fill(std::begin(instance.pose), std::end(instance.pose), 0.0f);
        }
        const float params[] = {draw.properties.progress, draw.properties.emission, bounce, recoil};
        std::memcpy(instance.params, params, sizeof params);
        const float flags[] = {item.outlined ? 1.0f : 0.0f, 0, 0, 0};
        std::memcpy(instance.flags, flags, sizeof flags);
        if (!_batches.empty()) {
            Batch& last = _batches.back();
            // Only neighbours in the list can share a batch, so transparent items in the order A,
            // A, B, A make three batches and keep their depth order. The last condition demands
            // that the batch's instances end where the new one goes: DrawOpaque sorts batch
            // records without moving instances, so the last record need not own the last
            // instances.
            if (last.mesh == item.mesh && last.material == draw.material && last.outline == outline &&
                last.dissolving == Dissolving(item) && last.firstInstance + uint32_t(last.count) == _instances.size()) {
                ++last.count;
                last.nearest = std::min(last.nearest, item.depth);
                _instances.push_back(instance);
                continue;
            }
        }
        _batches.push_back(
            {item.mesh, draw.material, uint32_t(_instances.size()), 1, outline, Dissolving(item), item.depth});
        _instances.push_back(instance);
    }
}

void MeshPass::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // One upload serves both the opaque and the transparent draws, so it has to come after the
    // last AddBatches.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(Instance)), _instances.data(), GL_STREAM_DRAW);
}

void MeshPass::SetBatchUniforms(bool outlineKeys, const GlProgram& program, const Batch& batch) const {
    const Material& material = *batch.material;
    program.Set("uMaterialColor", material.color);
    program.Set("uMaterial", Vec4(material.useVertexColor ? 1.0f : 0.0f, material.lit ? 1.0f : 0.0f, material.emission,
                                  material.fog ? 1.0f : 0.0f));
    // Transparent materials write no keys; DrawTransparent also masks alpha while keys are in use.
    program.Set("uOutlineKeys", outlineKeys && !material.Transparent() ? 1.0f : 0.0f);
    if (batch.mesh->isFigure) program.Set("uPivots", std::span<const Vec3>(batch.mesh->bonePivots));
}

void MeshPass::DrawBatches(const CameraContext& context, size_t from, size_t to, GpuResources& gpu,
                           RenderStats& stats) {
    const RenderSettings& settings = *context.settings;
    // Starts empty on every call, so the first batch always sets the per-camera uniforms. They are
    // then repeated only when the program changes, whereas the material's uniforms are set for
    // each batch.
    const GlProgram* current = nullptr;
    for (size_t b = from; b < to; ++b) {
        const Batch& batch = _batches[b];
        const Material& material = *batch.material;
        const GlProgram& program = Program(batch);
        if (&program != current) {
            current = &program;
            program.Use();
            context.Apply(program);
            program.Set("uSunDirection", glm::normalize(settings.sunDirection));
            const Color sun = settings.sunColor;
            program.Set("uSunColor", Vec3(sun.r, sun.g, sun.b) * settings.sunIntensity);
            program.Set("uAmbient", Vec3(settings.ambient.r, settings.ambient.g, settings.ambient.b));
            program.Set("uOutlineColor", settings.outlineColor);
            program.Set("uOutlineWidth", settings.outlineWidth);
            program.Set("uKeyRange", settings.outlineDistance + OutlineKeyMargin);
        }
        SetBatchUniforms(context.outlineKeys, program, batch);
        if (batch.outline) {
            // Outlines show only back faces, even for a double-sided material, so the hull does
            // not cover the front of the surface it surrounds.
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
        } else if (material.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        SetBlend(batch.outline ? BlendMode::Opaque : material.blend);
        const GpuMesh& mesh = gpu.Mesh(*batch.mesh);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Needed for every batch, even when the mesh repeats: its vertex array still holds the
        // offsets of the previous batch.
        BindInstances(batch.firstInstance, sizeof(Instance));
        DrawIndexed(stats, GL_TRIANGLES, mesh.indexCount, nullptr, batch.count);
        // An outlined object was already counted with its opaque surface.
        if (!batch.outline) stats.meshes += batch.count;
    }
    glBindVertexArray(0);
    glCullFace(GL_BACK);
}

void MeshPass::DrawOpaque(const CameraContext& context, std::span<const MeshDraw> meshes, GpuResources& gpu,
                          RenderStats& stats) {
    Collect(context, meshes);
    // Near to far within each batch and from batch to batch, so that what stands behind a figure fails the depth
    // test before it is shaded: on the CPU's rasteriser every shaded pixel counts.
    auto byBatch = [](const Visible& a, const Visible& b) {
        return std::tuple(a.draw->material, a.mesh, Dissolving(a), a.depth) <
               std::tuple(b.draw->material, b.mesh, Dissolving(b), b.depth);
    };
    auto nearFirst = [](const Batch& a, const Batch& b) {
        return std::tie(a.nearest, a.firstInstance) < std::tie(b.nearest, b.firstInstance);
    };
    // Comparing material and mesh by address brings equal ones together, which AddBatches relies
    // on to join them; depth then orders the instances inside a batch.
    std::sort(_opaque.begin(), _opaque.end(), byBatch);
    std::sort(_outlined.begin(), _outlined.end(), byBatch);
    std::sort(_transparent.begin(), _transparent.end(), [](const Visible& a, const Visible& b) {
        // Farther first, as blending needs; at equal depth the material with the lower queue is
        // drawn first.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.draw->material->queue < b.draw->material->queue;
    });
    _instances.clear();
    _batches.clear();
    AddBatches(_opaque, false);
    const size_t opaqueEnd = _batches.size();
    // Must happen before the outlines are appended, so that opaqueEnd stays the border between the
    // two kinds.
    std::sort(_batches.begin(), _batches.end(), nearFirst);
    AddBatches(_outlined, true);
    const size_t outlineEnd = _batches.size();
    std::sort(_batches.begin() + long(opaqueEnd), _batches.end(), nearFirst);
    // These batches are not sorted again: their order is already the back-to-front order of the
    // items.
    AddBatches(_transparent, false);
    Upload();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    DrawBatches(context, 0, opaqueEnd, gpu, stats);
    _flat.Draw(context, stats);
    // Outlines come after the surfaces and pictures, whose depth hides the parts of the hull that
    // lie behind them.
    DrawBatches(context, opaqueEnd, outlineEnd, gpu, stats);
    DrawShadows(context, stats);
    // Indices into _batches, valid until the next DrawOpaque. The batches keep plain pointers to
    // meshes and materials, which must live until DrawTransparent has run.
    _transparentBatches = {outlineEnd, _batches.size()};
}

void MeshPass::DrawTransparent(const CameraContext& context, std::span<const MeshDraw>, GpuResources& gpu,
                               RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    // Transparent surfaces are tested against the opaque depth but leave none, so one cannot hide
    // another.
    glDepthMask(GL_FALSE);
    // Keeps the alpha that the opaque pass wrote from being blended over.
    if (context.outlineKeys) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    DrawBatches(context, _transparentBatches.first, _transparentBatches.second, gpu, stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear obeys the write masks, so a mask left off here would also stop a later depth clear.
    glDepthMask(GL_TRUE);
    SetBlend(BlendMode::Opaque);
}

void MeshPass::DrawShadows(const CameraContext& context, RenderStats& stats) {
    if (_blobs.empty() || context.settings->shadowOpacity <= 0) return;
    _blobProgram.Use();
    context.Apply(_blobProgram);
    _blobProgram.Set("uOpacity", context.settings->shadowOpacity);
    _blobSquares.Upload(_blobs);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (context.outlineKeys) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the blobs towards the viewer in depth, so they pass the test against the ground they
    // lie on even at a shallow angle.
    glPolygonOffset(-1, -2);
    SetBlend(BlendMode::Alpha);
    _blobSquares.Draw(stats, 0, _blobs.size());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    SetBlend(BlendMode::Opaque);
}

}  // namespace lf
