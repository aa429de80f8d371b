/*
 * Gives the loading screens their common steps as free functions that keep no state of their own.
 * The bar's Image is looked up anew on each call, while the tweened value and the frame index
 * belong to the caller and are changed through references. A missing bar costs an error line and
 * that step, not the loading: reads fall back to 0 and writes are skipped.
 */
#include "shell/LoaderSteps.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/routine/Operations.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "shell/ClickFeedback.h"

#include <sstream>
#include <string>

namespace slime {
namespace {

// Returns nullptr for a missing object as well as for an object without an Image, so callers need
// only one test.
platform::Image* barImage(const platform::Ref<platform::GameObject>& fillbar, std::string_view field) {
    platform::GameObject* bar = platform::required(fillbar, field);
    if (bar == nullptr) {
        return nullptr;
    }
    auto* image = bar->getComponent<platform::Image>();
    if (image == nullptr) {
        platform::Log::error("Missing reference: " + std::string(field) + " has no Image");
    }
    return image;
}

// The shortest form that reads back as the same number, as the engine's log prints a float: "0", "0.25".
std::string formatValue(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

float barFill(const platform::Ref<platform::GameObject>& fillbar, std::string_view field) {
    platform::Image* image = barImage(fillbar, field);
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void setBarFill(const platform::Ref<platform::GameObject>& fillbar, std::string_view field, float amount) {
    if (platform::Image* image = barImage(fillbar, field)) {
        image->setFillAmount(amount);
    }
}

platform::TweenHandle startBarTween(platform::Component& owner, float& value, float seconds,
                                    std::function<void()> onUpdate, std::function<void()> onComplete) {
    platform::Log::info(formatValue(value));
    // The tween writes through this pointer for its whole run, so value must live as long as
    // owner, as a member of it does.
    float* target = &value;
    return platform::Tween::value(value, 1.0f, seconds, [target](float v) { *target = v; })
        .setTarget(&owner)
        .onUpdate(std::move(onUpdate))
        .onComplete(std::move(onComplete));
}

bool stepTextFrame(const std::vector<platform::Ref<platform::GameObject>>& frames, std::string_view field, int& i) {
    const int count = static_cast<int>(frames.size());
    // With 11 frames, i = 9 hides frame 9 and shows frame 10; i = 10 hides frame 10, becomes 11
    // and returns false with none shown.
    if (i >= 0 && i < count) {
        if (platform::GameObject* frame = platform::required(frames[i], field)) {
            frame->setActive(false);
        }
    }
    ++i;
    if (i < 0 || i >= count) {
        platform::Log::error(std::string(field) + " has no frame " + std::to_string(i) + "; the text stops there");
        return false;
    }
    // An empty slot in the list loses only its own picture: the step still counts and returns
    // true.
    if (platform::GameObject* frame = platform::required(frames[i], field)) {
        frame->setActive(true);
    }
    return true;
}

void showLoaderInterstitial() {
    if (AdsManager* ads = adsManager()) {
        ads->ShowInterstitial({}, {}, {}, "");
    }
}

bool callNamedOperation(const platform::Ref<platform::GameObject>& object, std::string_view field,
                        std::string_view name) {
    platform::GameObject* o = platform::required(object, field);
    if (o == nullptr) {
        return false;
    }
    // A snapshot: the operation may add components to the object.
    std::vector<platform::Ref<platform::Component>> components;
    for (const auto& c : o->components()) {
        components.emplace_back(c.get());
    }
    for (const platform::Ref<platform::Component>& ref : components) {
        platform::Component* c = ref.get();
        const platform::OperationTable* table = c != nullptr ? c->operations() : nullptr;
        const platform::Operation* op = table != nullptr ? table->find(name) : nullptr;
        // A component that lists the name with arguments is passed over, and the search goes on to
        // the next one.
        if (op == nullptr || op->arity != 0) {
            continue;
        }
        std::vector<std::any> none;
        platform::OperationResult result = op->call(*c, none);
        // A routine handed back by the call is started on the component it was called on; without
        // a valid one there is nothing further to start.
        if (result.routine.valid()) {
            c->startRoutine(std::move(result.routine));
        }
        return true;
    }
    platform::Log::error("Missing reference: " + std::string(field) + " has no component with " + std::string(name));
    return false;
}

} // namespace slime
