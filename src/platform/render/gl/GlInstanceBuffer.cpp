/*
 * Gathers one entry of two matrices per drawn object in a CPU vector, copies the vector to a
 * single GL buffer, and aims the instance attributes of the bound vertex array into that buffer. A
 * pass calls clear(), add() per object, upload(), then point() before each draw. The index that
 * add() returns is the one point() takes, so draws have to count through entries in the order they
 * were added.
 */
#include "platform/render/gl/GlInstanceBuffer.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::gl {
namespace {

// 16 + 9 floats without padding make an entry 100 bytes, the stride between instances.
static_assert(sizeof(InstanceData) == 25 * sizeof(float));

const void* offsetOf(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

} // namespace

void normalMatrixOf(const Matrix4x4& m, float out[9]) {
    const auto a = [&m](int r, int c) { return m.at(r, c); };
    float cof[3][3];
    cof[0][0] = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    cof[0][1] = -(a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0));
    cof[0][2] = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    cof[1][0] = -(a(0, 1) * a(2, 2) - a(0, 2) * a(2, 1));
    cof[1][1] = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    cof[1][2] = -(a(0, 0) * a(2, 1) - a(0, 1) * a(2, 0));
    cof[2][0] = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    cof[2][1] = -(a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0));
    cof[2][2] = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
    // A flattened object has a determinant near 0, so its bare cofactors are kept instead of
    // dividing by it. Otherwise a scale of (2, 1, 1) has cofactors 1, 2, 2 and determinant 2,
    // giving a diagonal of 0.5, 1, 1.
    const float scale = std::fabs(det) > 1e-20f ? 1.0f / det : 1.0f;
    // The cofactor matrix over the determinant is the inverse transpose; store it column by column.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            out[c * 3 + r] = cof[r][c] * scale;
        }
    }
}

GlInstanceBuffer::GlInstanceBuffer() {
    glGenBuffers(1, &buffer_);
}

GlInstanceBuffer::~GlInstanceBuffer() {
    glDeleteBuffers(1, &buffer_);
}

int GlInstanceBuffer::add(const Matrix4x4& model) {
    InstanceData& entry = data_.emplace_back();
    std::memcpy(entry.model, model.m, sizeof(entry.model));
    normalMatrixOf(model, entry.normal);
    return static_cast<int>(data_.size()) - 1;
}

void GlInstanceBuffer::upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh store every pass: the driver need not wait for the last pass's draws to finish reading.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(InstanceData)), data_.data(),
                 GL_STREAM_DRAW);
}

void GlInstanceBuffer::point(int first) const {
    // glVertexAttribPointer records whichever array buffer is bound, so this binding has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    // Entry 3 starts at byte 300; its normal matrix follows the 64 model bytes, at 364.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModelColumn0 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              offsetOf(base + offsetof(InstanceData, model) + column * 4 * sizeof(float)));
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttribPointer(kNormalColumn0 + column, 3, GL_FLOAT, GL_FALSE, stride,
                              offsetOf(base + offsetof(InstanceData, normal) + column * 3 * sizeof(float)));
    }
}

void GlInstanceBuffer::declare() {
    // One run of locations covers both matrices, so a location lying between them would become
    // per-instance too.
    for (GLuint location = kModelColumn0; location < kNormalColumn0 + 3; ++location) {
        glVertexAttribDivisor(location, 1);
        glEnableVertexAttribArray(location);
    }
}

} // namespace platform::gl
