/*
 * Destroys the whole object that carries this component, not just the component.
 */
#include "shell/DestroyFader.h"

#include "platform/core/GameObject.h"

namespace slime {

void DestroyFader::DestroyFadingObj() {
    platform::destroy(&gameObject());
}

} // namespace slime
