#include "activities/Tesk_MultiTouch.h"

namespace slime {

float Tesk_MultiTouch::getRandomNumber(float s, float) {
    return s;
}
void Tesk_MultiTouch::update() {}
void Tesk_MultiTouch::spinAt(platform::Vector2) {}

} // namespace slime
