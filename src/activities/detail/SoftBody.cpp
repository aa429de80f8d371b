#include "activities/detail/SoftBody.h"

namespace slime::detail {

void SoftBody::build(const platform::Mesh& mesh) {
    count_ = mesh.vertexCount();
    builtEmpty_ = count_ == 0;
    rest_.resize(static_cast<std::size_t>(count_));
    pos_.resize(static_cast<std::size_t>(count_));
    vel_.resize(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) {
        rest_.set(static_cast<std::size_t>(i), mesh.vertices()[static_cast<std::size_t>(i)]);
        pos_.set(static_cast<std::size_t>(i), mesh.vertices()[static_cast<std::size_t>(i)]);
    }
}
void SoftBody::springStep(float, const SpringParams&) {}
void SoftBody::springVertex(int, float, const SpringParams&) {}
void SoftBody::drift(float) {}
void SoftBody::push(platform::Vector3, float, float, float) {}
void SoftBody::pushVertex(int, platform::Vector3, float, float, float) {}
void SoftBody::write(platform::Mesh&) {}
void SoftBody::computeNormals(platform::Vector3*) {}

} // namespace slime::detail
