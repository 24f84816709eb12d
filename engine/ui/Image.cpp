/*
 * Looks up sprites by name and reports their natural size to layout, as 0 when there is none.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetSprite(std::string_view spriteName) {
    sprite = Sprite::Find(spriteName);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    // With both anchors at one point, sizeDelta is the whole size instead of a difference from the
    // anchored span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite->size());
}

float Image::preferredWidth() const {
    return sprite ? sprite->size().x : 0.0f;
}
float Image::preferredHeight() const {
    return sprite ? sprite->size().y : 0.0f;
}

} // namespace engine
