/*
 * Draws a warning strip along the bottom of the screen. The store is asked again at each draw, so
 * the strip appears and disappears with the reason.
 */
#include "app/store_notice.hpp"

#include <string>

#include "engine/storage/pref_store.hpp"

namespace app {

void StoreNotice::drawScreen(engine::Painter& painter) {
    const std::string& reason = store_.cannotSaveReason();
    if (reason.empty()) {
        return;
    }
    const float w = static_cast<float>(painter.width());
    const float h = static_cast<float>(painter.height());
    const float bar = 40.0f;
    engine::ImageDraw strip;
    strip.rect = {0.0f, h - bar, w, bar};
    strip.color = {0.1f, 0.1f, 0.12f, 0.85f};
    painter.drawImage(strip);
    engine::TextStyle style;
    style.size = 18;
    style.color = {1.0f, 0.85f, 0.4f, 1.0f};
    style.wrap = true;
    // The text box is inset by 12 on both sides: a width of 800 leaves 776.
    painter.drawText("进度无法保存 / Progress cannot be saved: " + reason,
                     {12.0f, h - bar, w - 24.0f, bar}, style);
}

}  // namespace app
