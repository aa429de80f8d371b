#include "activities/simulator/UISplash.h"

#include "activities/simulator/Global.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"

namespace slime {

UISplash::UISplash() : m_fSlpashTime(Global::SPLASH_TIME) {}

void UISplash::start() {
    Global::loadData();
    m_nIntro = 0;
}

void UISplash::update() {
    if (m_fSlpashTime < 0.0f || (m_cover != nullptr && m_cover->activeInHierarchy())) {
        return;
    }
    m_fSlpashTime -= platform::Time::fixedDeltaTime();
    if (m_fSlpashTime < 0.0f) {
        onNext();
    }
}

void UISplash::onNext() {
    // The Next button can come after the timer closed the intro (the same frame): close once.
    const bool open = m_nIntro != 4;
    m_nIntro = 4;
    m_fSlpashTime = -1.0f;
    platform::Prefs::setInt("splash", 1);
    platform::Prefs::save();
    gameObject().setActive(false);
    if (open && onClosed) {
        onClosed();
    }
}

} // namespace slime
