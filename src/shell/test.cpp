#include "shell/test.h"

#include "platform/core/StaticReset.h"

namespace slime {

platform::MaterialPtr test::scenematerial;
int test::scenenumber = 0;

PLATFORM_STATIC_RESET(slime_test_scenepair) {
    test::scenematerial.reset();
    test::scenenumber = 0;
}

void test::setcolliderdeactived() {}
void test::setcollideractive() {}
void test::cameracaller() {}
void test::camerarecaller() {}
void test::handmover() {}
void test::hand2mover() {}
void test::secondscene() {}
void test::second2scene() {}
void test::slimecontroller() {}
void test::AdChecker() {}
bool test::IsPointerOverUIObject() const {
    return false;
}
platform::Routine test::co_KnifeReached() {
    co_return;
}
void test::nailpolishrecaller() {}
void test::nailpolish2recaller() {}
void test::nailpolish3recaller() {}
void test::mascararecaller() {}
void test::spraybottlerecaller() {}
void test::facewashrecaller() {}
void test::facewash2recaller() {}
void test::facewash3recaller() {}
void test::recaller() {}
void test::starrecaller() {}
void test::unicornboxrecaller() {}
void test::cube3recaller() {}
void test::cube1recaller() {}
void test::makeupkit2recaller() {}
void test::foundation1recaller() {}
void test::foundation2recaller() {}
void test::squareboxrecaller() {}
void test::disabler() {}
void test::needledisabler() {}
platform::Routine test::waiting() {
    co_return;
}
platform::Routine test::nailpolish4waiting() {
    co_return;
}
platform::Routine test::nailpolish3waiting() {
    co_return;
}
platform::Routine test::mascarawaiting() {
    co_return;
}
platform::Routine test::spraybottlewaiting() {
    co_return;
}
platform::Routine test::facewashwaiting() {
    co_return;
}
platform::Routine test::facewash2waiting() {
    co_return;
}
platform::Routine test::facewash3waiting() {
    co_return;
}
platform::Routine test::heartdiamond() {
    co_return;
}
platform::Routine test::stardiamond() {
    co_return;
}
platform::Routine test::unicornstar() {
    co_return;
}
platform::Routine test::makeupcubes3() {
    co_return;
}
platform::Routine test::makeup1cube() {
    co_return;
}
platform::Routine test::makeup2cube() {
    co_return;
}
platform::Routine test::foundation1cube() {
    co_return;
}
platform::Routine test::foundation2cube() {
    co_return;
}
platform::Routine test::squarecube() {
    co_return;
}
platform::Routine test::needlewaiting() {
    co_return;
}
platform::Routine test::delayer(platform::Ref<platform::GameObject> /*activeobject*/) {
    co_return;
}
platform::Routine test::handrecaller() {
    co_return;
}
platform::Routine test::secondscenecaller() {
    co_return;
}
platform::Routine test::ParticleDelayer() {
    co_return;
}
platform::Routine test::colordelayer() {
    co_return;
}
bool test::selectPourItem(platform::GameObject& /*hit*/) {
    return false;
}
bool test::selectBoxItem(platform::GameObject& /*hit*/) {
    return false;
}
bool test::pickPiece(platform::GameObject& /*hit*/, platform::Collider& /*collider*/) {
    return false;
}
void test::pressSlime(platform::GameObject& /*hit*/) {}

} // namespace slime
